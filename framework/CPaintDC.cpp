/*
 * Begins painting the window in the constructor and ends it in the destructor, detaching the
 * context rather than deleting it.
 */
#include "framework/CPaintDC.h"

#include "framework/CWnd.h"

IMPLEMENT_DYNAMIC(CPaintDC, CDC)

CPaintDC::CPaintDC(CWnd* window) {
  HWND hwnd = window ? window->GetSafeHwnd() : nullptr;
  if (hwnd == nullptr) return;
  if (Attach(::BeginPaint(hwnd, &m_ps))) m_hWnd = hwnd;
}

CPaintDC::~CPaintDC() {
  if (m_hWnd != nullptr) {
    ::EndPaint(m_hWnd, &m_ps);
    Detach();  // ended, not deleted
  }
}
