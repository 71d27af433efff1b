/*
 * Attach and Detach set and clear the output and attribute contexts together; drawing goes to the
 * output context, GetDeviceCaps reads the attribute one. The destructor runs DeleteDC, so a
 * context still attached then is deleted.
 */
#include "framework/CDC.h"

#include "framework/CBitmap.h"
#include "framework/CString.h"

const CRuntimeClass CDC::classCDC = {"CDC", nullptr};

CDC::~CDC() { DeleteDC(); }

bool CDC::Attach(HDC dc) {
  // Never replaces a held context; Detach first to switch.
  if (dc == nullptr || m_hDC != nullptr) return false;
  m_hDC = dc;
  m_hAttribDC = dc;
  return true;
}

HDC CDC::Detach() {
  HDC dc = m_hDC;
  m_hDC = nullptr;
  m_hAttribDC = nullptr;
  return dc;
}

bool CDC::CreateCompatibleDC(CDC* dc) {
  if (m_hDC != nullptr) return false;
  // A null dc makes a memory context compatible with the screen.
  return Attach(::CreateCompatibleDC(dc ? dc->m_hDC : nullptr));
}

bool CDC::DeleteDC() {
  if (m_hDC == nullptr) return false;
  // Detach runs before the delete, so the object is empty even when ::DeleteDC fails.
  return ::DeleteDC(Detach()) != FALSE;
}

HBITMAP CDC::SelectObject(CBitmap* bitmap) {
  // A null bitmap passes a null handle to ::SelectObject.
  return static_cast<HBITMAP>(::SelectObject(m_hDC, bitmap ? bitmap->GetSafeHandle() : nullptr));
}

HGDIOBJ CDC::SelectObject(CGdiObject* object) {
  return ::SelectObject(m_hDC, object ? object->GetSafeHandle() : nullptr);
}

bool CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop) {
  return ::BitBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, xSrc, ySrc, rop) !=
         FALSE;
}

bool CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc,
                     int srcWidth, int srcHeight, DWORD rop) {
  return ::StretchBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, xSrc, ySrc,
                      srcWidth, srcHeight, rop) != FALSE;
}

void CDC::FillSolidRect(int x, int y, int width, int height, COLORREF color) {
  // Paints the rectangle with the background colour through an opaque ExtTextOut with no text,
  // then restores the previous background colour.
  COLORREF old = ::SetBkColor(m_hDC, color);
  RECT rect = {x, y, x + width, y + height};
  ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
  ::SetBkColor(m_hDC, old);
}

int CDC::DrawText(const CString& text, RECT* rect, UINT format) {
  return ::DrawTextA(m_hDC, text, text.GetLength(), rect, format);
}
