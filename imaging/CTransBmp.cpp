#include "imaging/CTransBmp.h"

namespace {

constexpr DWORD kSrcInvert = 0x00660046;  // SRCINVERT
constexpr DWORD kSrcAnd = 0x008800C6;     // SRCAND

}  // namespace

void CTransBmp::GetSize(int* width, int* height) const {
  BITMAP bm = {};
  const bool ok = GetBitmap(&bm) != 0;
  if (width != nullptr)
    *width = ok ? bm.bmWidth : 0;
  if (height != nullptr)
    *height = ok ? bm.bmHeight : 0;
}

HBITMAP CTransBmp::CreateMask(HDC dc) {
  HDC a = ::CreateCompatibleDC(dc);
  HDC b = ::CreateCompatibleDC(dc);
  int w = 0, h = 0;
  GetSize(&w, &h);
  HBITMAP mask = ::CreateBitmap(w, h, 1, 1, nullptr);
  if (a != nullptr && b != nullptr && mask != nullptr) {
    HGDIOBJ oldA = ::SelectObject(a, mask);
    HGDIOBJ oldB = ::SelectObject(b, m_hObject);
    // Colour to monochrome goes by b's background colour, white in a new
    // context: exactly white pixels become 1, all others 0.
    ::BitBlt(a, 0, 0, w, h, b, 0, 0, SRCCOPY);
    ::SelectObject(a, oldA);
    ::SelectObject(b, oldB);
  }
  if (a != nullptr)
    ::DeleteDC(a);
  if (b != nullptr)
    ::DeleteDC(b);
  return mask;
}

namespace {

// Both draws build the result in an off-screen work area and write the
// destination once, so the XOR steps never show. The work area ends as the
// destination where the mask is 1 (white) and as the picture elsewhere.
void DrawThroughMask(HDC dc, HBITMAP picture, HBITMAP mask, int w, int h, int x, int y, int width,
                     int height, bool stretch) {
  HDC work = ::CreateCompatibleDC(dc);
  HBITMAP workBitmap = ::CreateCompatibleBitmap(dc, width, height);
  HDC pic = ::CreateCompatibleDC(dc);
  HDC msk = ::CreateCompatibleDC(dc);
  if (mask != nullptr && work != nullptr && workBitmap != nullptr && pic != nullptr && msk != nullptr) {
    HGDIOBJ oldWork = ::SelectObject(work, workBitmap);
    ::BitBlt(work, 0, 0, width, height, dc, x, y, SRCCOPY);
    HGDIOBJ oldPic = ::SelectObject(pic, picture);
    HGDIOBJ oldMsk = ::SelectObject(msk, mask);
    // Mask bits 1 arrive as white, 0 as black.
    ::SetBkColor(work, RGB(255, 255, 255));
    ::SetTextColor(work, RGB(0, 0, 0));
    if (stretch) {
      ::SetStretchBltMode(work, HALFTONE);
      ::StretchBlt(work, 0, 0, width, height, pic, 0, 0, w, h, kSrcInvert);
      ::StretchBlt(work, 0, 0, width, height, msk, 0, 0, w, h, kSrcAnd);
      ::StretchBlt(work, 0, 0, width, height, pic, 0, 0, w, h, kSrcInvert);
    } else {
      ::BitBlt(work, 0, 0, w, h, pic, 0, 0, kSrcInvert);
      ::BitBlt(work, 0, 0, w, h, msk, 0, 0, kSrcAnd);
      ::BitBlt(work, 0, 0, w, h, pic, 0, 0, kSrcInvert);
    }
    ::BitBlt(dc, x, y, width, height, work, 0, 0, SRCCOPY);
    ::SelectObject(work, oldWork);
    ::SelectObject(pic, oldPic);
    ::SelectObject(msk, oldMsk);
  }
  if (workBitmap != nullptr)
    ::DeleteObject(workBitmap);
  if (work != nullptr)
    ::DeleteDC(work);
  if (pic != nullptr)
    ::DeleteDC(pic);
  if (msk != nullptr)
    ::DeleteDC(msk);
}

}  // namespace

void CTransBmp::Draw(HDC dc, int x, int y) {
  if (dc == nullptr || m_hObject == nullptr)
    return;
  int w = 0, h = 0;
  GetSize(&w, &h);
  HBITMAP mask = CreateMask(dc);
  DrawThroughMask(dc, static_cast<HBITMAP>(m_hObject), mask, w, h, x, y, w, h, false);
  if (mask != nullptr)
    ::DeleteObject(mask);
}

void CTransBmp::DrawStretched(HDC dc, int x, int y, int width, int height) {
  if (dc == nullptr || m_hObject == nullptr)
    return;
  int w = 0, h = 0;
  GetSize(&w, &h);
  HBITMAP mask = CreateMask(dc);
  DrawThroughMask(dc, static_cast<HBITMAP>(m_hObject), mask, w, h, x, y, width, height, true);
  if (mask != nullptr)
    ::DeleteObject(mask);
}

void CTransBmp::Draw(CDC* dc, int x, int y) {
  Draw(dc != nullptr ? dc->m_hDC : nullptr, x, y);
}

void CTransBmp::DrawStretched(CDC* dc, int x, int y, int width, int height) {
  DrawStretched(dc != nullptr ? dc->m_hDC : nullptr, x, y, width, height);
}
