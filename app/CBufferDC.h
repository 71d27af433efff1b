#pragma once
// A paint context that draws into a memory bitmap of the client area and copies it to the
// window in one step when it ends, so a paint never flickers.
#include "framework/CPaintDC.h"

class CBufferDC : public CPaintDC {
  DECLARE_DYNAMIC(CBufferDC)

public:
  explicit CBufferDC(CWnd* window);
  ~CBufferDC() override;

  // Copies the buffer to the window.
  void Flush();
  BOOL RestoreDC(int savedDC) override;

  bool HasBuffer() const { return m_bitmap != nullptr; }

private:
  HDC m_paintDC = nullptr;
  HDC m_attribDC = nullptr;
  HDC m_memoryDC = nullptr;
  HBITMAP m_bitmap = nullptr;
  HGDIOBJ m_previousBitmap = nullptr;
  RECT m_clientRect = {};
  BOOL m_reselect = FALSE;  // nothing sets it
};
