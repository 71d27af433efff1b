/*
 * Makes DIB sections tagged through their resolution fields, and gives direct pixel access only to
 * sections carrying that tag. CreateSection writes both marks, the vertical one recording whether
 * the requested height was negative. GetDirectBits reads the marks back to learn the row order,
 * checks the format and stride, and fills a DirectBits whose top is picture row 0.
 */
#include "imaging/DirectBits.h"

namespace {

// Resolution fields of the sections made here: no real picture has them. The vertical
// one also tells the row order, which the platform does not report for a section.
constexpr LONG kMarkX = 0x474C4D58;
constexpr LONG kMarkY = 0x42555031;         // bottom-up
constexpr LONG kMarkYTopDown = 0x54445031;  // top-down: asked for with a negative height

}  // namespace

bool GetDirectBits(HBITMAP bitmap, DirectBits* bits) {
  DIBSECTION section = {};
  if (bitmap == nullptr ||
      ::GetObjectA(bitmap, sizeof(section), &section) != static_cast<int>(sizeof(section)))
    return false;
  const BITMAPINFOHEADER& h = section.dsBmih;
  const bool topDown = h.biYPelsPerMeter == kMarkYTopDown;
  if (section.dsBm.bmBits == nullptr || h.biXPelsPerMeter != kMarkX ||
      (h.biYPelsPerMeter != kMarkY && !topDown) || h.biPlanes != 1 ||
      (h.biBitCount != 24 && h.biBitCount != 32) || h.biCompression != BI_RGB)
    return false;
  const int width = section.dsBm.bmWidth;
  // The height is used as a magnitude, whatever sign the object reports.
  const int height = section.dsBm.bmHeight < 0 ? -section.dsBm.bmHeight : section.dsBm.bmHeight;
  const ptrdiff_t stride = section.dsBm.bmWidthBytes;
  // The stride must cover a full row of pixels, so reads through DirectBits stay inside each row.
  if (width <= 0 || height <= 0 || stride < ptrdiff_t(width) * (h.biBitCount / 8)) return false;
  ::GdiFlush();
  // GDI may batch drawing into the section, hence the flush just above, so that the rows read are
  // current.
  const uint8_t* base = static_cast<const uint8_t*>(section.dsBm.bmBits);
  bits->width = width;
  bits->height = height;
  bits->bytesPerPixel = h.biBitCount / 8;
  // Bottom-up memory holds the top picture row last: for height 3 and stride 12, top is base + 24
  // and step is -12.
  bits->top = topDown ? base : base + (height - 1) * stride;
  bits->step = topDown ? stride : -stride;
  return true;
}

HBITMAP CreateSection(int width, int height, int bitsPerPixel, uint8_t** rows, ptrdiff_t* stride) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = static_cast<WORD>(bitsPerPixel);
  info.bmiHeader.biCompression = BI_RGB;
  info.bmiHeader.biXPelsPerMeter = kMarkX;
  info.bmiHeader.biYPelsPerMeter = height < 0 ? kMarkYTopDown : kMarkY;
  void* bits = nullptr;
  HBITMAP section = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  // A section without bits is deleted so its handle does not leak.
  if (section == nullptr || bits == nullptr) {
    if (section != nullptr) ::DeleteObject(section);
    return nullptr;
  }
  *rows = static_cast<uint8_t*>(bits);
  *stride = ((ptrdiff_t(width) * bitsPerPixel + 31) / 32) * 4;
  // The stride handed back is the row size padded to four bytes: width 5 at 24 bits gives ((120 +
  // 31) / 32) * 4 = 16.
  return section;
}
