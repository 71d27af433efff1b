/*
 * Converts between Picture rows of COLORREF and GDI bitmaps. MakeDibSection builds a top-down DIB
 * section and hands back its first row and stride. MakeBitmap32 and MakeBitmap8 write pixels
 * straight into that memory. ReadPicture and WritePicture go through GetDIBits and SetDIBits in
 * the 32-bit top-down format from TopDown32, so a bitmap of any depth reads back as rows with row
 * 0 at the top.
 */
#include "tests/common/TestPicture.h"

Picture Filled(int width, int height, COLORREF color) {
  return Picture(static_cast<size_t>(height),
                 std::vector<COLORREF>(static_cast<size_t>(width), color));
}

// There is no clipping, so picture must fit inside target at (x, y).
void Paste(Picture* target, const Picture& picture, int x, int y) {
  for (size_t j = 0; j < picture.size(); ++j)
    for (size_t i = 0; i < picture[j].size(); ++i) (*target)[y + j][x + i] = picture[j][i];
}

HBITMAP MakeDibSection(int width, int height, int bitsPerPixel, uint8_t** rows, int* stride,
                       const std::vector<COLORREF>& palette) {
  // This reserves room for the header plus a full 256-entry colour table, all zeroed, so entries
  // past the palette's size stay black.
  std::vector<uint8_t> infoBytes(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD), 0);
  auto* info = reinterpret_cast<BITMAPINFO*>(infoBytes.data());
  info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info->bmiHeader.biWidth = width;
  info->bmiHeader.biHeight = -height;  // top-down
  info->bmiHeader.biPlanes = 1;
  info->bmiHeader.biBitCount = static_cast<WORD>(bitsPerPixel);
  info->bmiHeader.biCompression = BI_RGB;
  if (bitsPerPixel == 8) {
    info->bmiHeader.biClrUsed = 256;
    for (size_t i = 0; i < palette.size() && i < 256; ++i) {
      info->bmiColors[i].rgbRed = GetRValue(palette[i]);
      info->bmiColors[i].rgbGreen = GetGValue(palette[i]);
      info->bmiColors[i].rgbBlue = GetBValue(palette[i]);
    }
  }
  void* bits = nullptr;
  // The stride is a row padded to whole 4-byte words. For width 5 at 8 bits it is (40 + 31) / 32 *
  // 4 = 8 bytes; at 32 bits it is always width * 4.
  HBITMAP bitmap = ::CreateDIBSection(nullptr, info, DIB_RGB_COLORS, &bits, nullptr, 0);
  *rows = static_cast<uint8_t*>(bits);
  *stride = ((width * bitsPerPixel + 31) / 32) * 4;
  return bitmap;
}

HBITMAP MakeBitmap32(const Picture& picture) {
  const int height = static_cast<int>(picture.size());
  const int width = height > 0 ? static_cast<int>(picture[0].size()) : 0;
  uint8_t* pixels = nullptr;
  int stride = 0;
  HBITMAP bitmap = MakeDibSection(width, height, 32, &pixels, &stride);
  if (bitmap == nullptr) return nullptr;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      COLORREF c = picture[y][x];
      // A 32-bit DIB stores blue, green, red, then an unused byte. That is the reverse of
      // COLORREF, which keeps red in its lowest byte.
      uint8_t* p = pixels + static_cast<size_t>(y) * stride + x * 4;
      p[0] = GetBValue(c);
      p[1] = GetGValue(c);
      p[2] = GetRValue(c);
      p[3] = 0;
    }
  ::GdiFlush();
  return bitmap;
}

HBITMAP MakeBitmap8(const Picture& picture, const std::vector<COLORREF>& palette) {
  const int height = static_cast<int>(picture.size());
  const int width = height > 0 ? static_cast<int>(picture[0].size()) : 0;
  uint8_t* pixels = nullptr;
  int stride = 0;
  HBITMAP bitmap = MakeDibSection(width, height, 8, &pixels, &stride, palette);
  if (bitmap == nullptr) return nullptr;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t index = 0;
      // This is a linear search, so a colour missing from the palette becomes index 0 and a
      // repeated colour maps to its first index.
      for (size_t i = 0; i < palette.size(); ++i)
        if (palette[i] == picture[y][x]) {
          index = static_cast<uint8_t>(i);
          break;
        }
      pixels[static_cast<size_t>(y) * stride + x] = index;
    }
  ::GdiFlush();
  return bitmap;
}

namespace {

// Pixels as GetDIBits and SetDIBits take them: 32 bits, top row first.
BITMAPINFO TopDown32(int width, int height) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

}  // namespace

Picture ReadPicture(HBITMAP bitmap) {
  BITMAP bm = {};
  // A null or unreadable handle gives an empty Picture, as does a short read further down.
  if (bitmap == nullptr || ::GetObjectA(bitmap, sizeof(bm), &bm) == 0) return {};
  // Taking the absolute value also covers a height that is reported as negative.
  const int width = bm.bmWidth, height = bm.bmHeight < 0 ? -bm.bmHeight : bm.bmHeight;
  BITMAPINFO info = TopDown32(width, height);
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  HDC dc = ::GetDC(nullptr);
  int lines =
      ::GetDIBits(dc, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
  ::ReleaseDC(nullptr, dc);
  // A read of fewer lines than the height discards everything rather than returning part of a
  // picture.
  if (lines != height) return {};
  Picture picture = Filled(width, height, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
      // Following the blue, green, red byte order, p[2] is red and p[0] is blue.
      picture[y][x] = RGB(p[2], p[1], p[0]);
    }
  return picture;
}

void WritePicture(HBITMAP bitmap, const Picture& picture) {
  const int height = static_cast<int>(picture.size());
  const int width = height > 0 ? static_cast<int>(picture[0].size()) : 0;
  // Each pixel is packed as 0x00RRGGBB, which in little-endian memory is blue, green, red, 0, the
  // layout that TopDown32 describes. Every row is taken to be as wide as row 0.
  std::vector<uint32_t> pixels;
  for (const auto& row : picture)
    for (COLORREF c : row)
      pixels.push_back((uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) |
                       GetBValue(c));
  BITMAPINFO info = TopDown32(width, height);
  HDC screen = ::GetDC(nullptr);
  ::SetDIBits(screen, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
  ::ReleaseDC(nullptr, screen);
}
