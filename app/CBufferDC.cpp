/*
 * Buffers painting: the constructor begins painting and then points both output and attribute
 * contexts at a memory context holding a bitmap the size of the client area. The destructor copies
 * that bitmap to the window, puts the paint context back and frees the memory objects. If either
 * memory object cannot be made, drawing stays on the window unbuffered, and Flush and the
 * destructor do nothing.
 */
#include "app/CBufferDC.h"

#include "framework/CWnd.h"

IMPLEMENT_DYNAMIC(CBufferDC, CPaintDC)

CBufferDC::CBufferDC(CWnd* window) : CPaintDC(window) {
  if (GetPaintedWindow() == nullptr || GetSafeHdc() == nullptr) return;
  m_paintDC = GetSafeHdc();
  m_attribDC = GetAttribDC();
  ::GetClientRect(GetPaintedWindow(), &m_clientRect);
  // GetClientRect sets left and top to 0, so a 220 x 180 client gives a 220 x 180 bitmap, copied
  // to the window at 0,0.
  const int width = m_clientRect.right - m_clientRect.left;
  const int height = m_clientRect.bottom - m_clientRect.top;
  m_memoryDC = ::CreateCompatibleDC(m_paintDC);
  m_bitmap = ::CreateCompatibleBitmap(m_paintDC, width, height);
  if (m_memoryDC == nullptr || m_bitmap == nullptr) {
    // Unbuffered: drawing goes straight to the window.
    if (m_bitmap != nullptr) ::DeleteObject(m_bitmap);
    if (m_memoryDC != nullptr) ::DeleteDC(m_memoryDC);
    m_bitmap = nullptr;
    m_memoryDC = nullptr;
    return;
  }
  // The old bitmap is kept so the destructor can select it back; a bitmap still selected into a
  // context is not deleted.
  m_previousBitmap = ::SelectObject(m_memoryDC, m_bitmap);
  SetOutputDC(m_memoryDC);
  SetAttribDC(m_memoryDC);
}

CBufferDC::~CBufferDC() {
  // Unbuffered: nothing to copy and nothing was redirected.
  if (m_memoryDC == nullptr) return;
  Flush();
  ::SelectObject(m_memoryDC, m_previousBitmap);
  ::DeleteObject(m_bitmap);
  // ~CPaintDC ends painting with the window's own context.
  SetOutputDC(m_paintDC);
  SetAttribDC(m_attribDC);
  ::DeleteDC(m_memoryDC);
}

void CBufferDC::Flush() {
  if (m_memoryDC == nullptr) return;
  ::BitBlt(m_paintDC, m_clientRect.left, m_clientRect.top, m_clientRect.right - m_clientRect.left,
           m_clientRect.bottom - m_clientRect.top, m_memoryDC, 0, 0, SRCCOPY);
}

BOOL CBufferDC::RestoreDC(int savedDC) {
  BOOL result = CPaintDC::RestoreDC(savedDC);
  if (m_reselect && m_bitmap != nullptr) SelectObject(m_bitmap);
  return result;
}
