#include "imaging/CTransBmp.h"

#include "framework/CMemoryDC.h"
#include "framework/CScopedSelect.h"

namespace {

constexpr DWORD kSrcInvert = 0x00660046;  // SRCINVERT
constexpr DWORD kSrcAnd = 0x008800C6;     // SRCAND

}  // namespace

void CTransBmp::GetSize(int* width, int* height) const {
  BITMAP bm = {};
  const bool ok = GetBitmap(&bm) != 0;
  if (width != nullptr) *width = ok ? bm.bmWidth : 0;
  if (height != nullptr) *height = ok ? bm.bmHeight : 0;
}

HBITMAP CTransBmp::CreateMask(HDC dc) {
  CMemoryDC maskDc(dc);
  CMemoryDC pictureDc(dc);
  int w = 0, h = 0;
  GetSize(&w, &h);
  HBITMAP mask = ::CreateBitmap(w, h, 1, 1, nullptr);
  if (maskDc.GetSafeHdc() != nullptr && pictureDc.GetSafeHdc() != nullptr && mask != nullptr) {
    CScopedSelect maskSelected(maskDc, mask);
    CScopedSelect pictureSelected(pictureDc, GetSafeHandle());
    // Colour to monochrome goes by the picture context's background colour,
    // white in a new context: exactly white pixels become 1, all others 0.
    ::BitBlt(maskDc, 0, 0, w, h, pictureDc, 0, 0, SRCCOPY);
  }
  return mask;
}

namespace {

// Both draws build the result in an off-screen work area and write the
// destination once, so the XOR steps never show. The work area ends as the
// destination where the mask is 1 (white) and as the picture elsewhere.
void DrawThroughMask(HDC dc, HBITMAP picture, HBITMAP mask, int w, int h, int x, int y, int width,
                     int height, bool stretch) {
  CMemoryDC work(dc);
  CBitmap workBitmap;
  workBitmap.Attach(::CreateCompatibleBitmap(dc, width, height));
  CMemoryDC pic(dc);
  CMemoryDC msk(dc);
  if (mask == nullptr || work.GetSafeHdc() == nullptr || workBitmap.GetSafeHandle() == nullptr ||
      pic.GetSafeHdc() == nullptr || msk.GetSafeHdc() == nullptr)
    return;
  CScopedSelect workSelected(work, workBitmap);
  ::BitBlt(work, 0, 0, width, height, dc, x, y, SRCCOPY);
  CScopedSelect picSelected(pic, picture);
  CScopedSelect mskSelected(msk, mask);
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
}

}  // namespace

void CTransBmp::Draw(HDC dc, int x, int y) {
  if (dc == nullptr || GetSafeHandle() == nullptr) return;
  int w = 0, h = 0;
  GetSize(&w, &h);
  HBITMAP mask = CreateMask(dc);
  DrawThroughMask(dc, GetSafeHandle(), mask, w, h, x, y, w, h, false);
  if (mask != nullptr) ::DeleteObject(mask);
}

void CTransBmp::DrawStretched(HDC dc, int x, int y, int width, int height) {
  if (dc == nullptr || GetSafeHandle() == nullptr) return;
  int w = 0, h = 0;
  GetSize(&w, &h);
  HBITMAP mask = CreateMask(dc);
  DrawThroughMask(dc, GetSafeHandle(), mask, w, h, x, y, width, height, true);
  if (mask != nullptr) ::DeleteObject(mask);
}

void CTransBmp::Draw(CDC* dc, int x, int y) {
  Draw(dc != nullptr ? dc->GetSafeHdc() : nullptr, x, y);
}

void CTransBmp::DrawStretched(CDC* dc, int x, int y, int width, int height) {
  DrawStretched(dc != nullptr ? dc->GetSafeHdc() : nullptr, x, y, width, height);
}
