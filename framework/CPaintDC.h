#pragma once
// BeginPaint/EndPaint for the lifetime of the object; the paint context is
// both the output and the attribute context. A derived class that draws into
// a buffer may swap the output and attribute contexts (CDC::SetOutputDC,
// SetAttribDC) while it lives; it must put back GetPaintStruct().hdc before
// this destructor runs, which ends painting with the original paint struct.
#include "framework/CDC.h"

class CWnd;

class CPaintDC : public CDC {
  DECLARE_DYNAMIC(CPaintDC)

public:
  explicit CPaintDC(CWnd* window);
  ~CPaintDC() override;

  const PAINTSTRUCT& GetPaintStruct() const { return m_ps; }
  // The window being painted; null when painting could not begin.
  HWND GetPaintedWindow() const { return m_hWnd; }

private:
  HWND m_hWnd = nullptr;
  PAINTSTRUCT m_ps = {};
};
