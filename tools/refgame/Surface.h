#pragma once
// A window's picture in a memory bitmap: filled from a Frame, painted to the window in one blit.
#include <windows.h>

#include "tools/refgame/Frame.h"

namespace refgame {

class Surface {
public:
  Surface() = default;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  ~Surface();

  // Copies the frame's pixels and draws its labels. False when no bitmap could be made.
  bool Update(const Frame& frame);
  // Paints the part of the picture that starts at (srcX, srcY) to (0, 0) of `dc`.
  void Paint(HDC dc, int srcX, int srcY, int width, int height) const;

private:
  void Release();

  HDC m_dc = nullptr;
  HBITMAP m_bitmap = nullptr;
  HGDIOBJ m_oldBitmap = nullptr;
  HFONT m_font = nullptr;
  HGDIOBJ m_oldFont = nullptr;
  uint32_t* m_bits = nullptr;
  int m_width = 0, m_height = 0;
};

}  // namespace refgame
