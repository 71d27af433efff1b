#include "tests/imaging/TestBitmaps.h"

#include <cstring>

#include "imaging/Capture.h"
#include "imaging/DirectBits.h"

namespace {

void Paint(HBITMAP bitmap, const Picture& picture) {
  const int height = static_cast<int>(picture.size());
  const int width = static_cast<int>(picture[0].size());
  std::vector<uint32_t> pixels;
  for (const auto& row : picture)
    for (COLORREF c : row)
      pixels.push_back((uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c));
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  HDC screen = ::GetDC(nullptr);
  ::SetDIBits(screen, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
  ::ReleaseDC(nullptr, screen);
}

}  // namespace

HBITMAP MakeCapture(CaptureKind kind, const Picture& picture) {
  const int height = static_cast<int>(picture.size());
  const int width = static_cast<int>(picture[0].size());
  HBITMAP bitmap = nullptr;
  switch (kind) {
    case CaptureKind::kDeviceBitmap: {
      HDC screen = ::GetDC(nullptr);
      bitmap = ::CreateCompatibleBitmap(screen, width, height);
      ::ReleaseDC(nullptr, screen);
      break;
    }
    case CaptureKind::kTopDownSection:
      return MakeBitmap32(picture);
    case CaptureKind::kGrab:
      CaptureRegion(::GetDesktopWindow(), 0, 0, width - 1, height - 1, &bitmap, false);
      break;
    case CaptureKind::kSection24: {
      uint8_t* rows = nullptr;
      ptrdiff_t stride = 0;
      bitmap = CreateSection(width, height, 24, &rows, &stride);
      break;
    }
  }
  if (bitmap != nullptr)
    Paint(bitmap, picture);
  return bitmap;
}

const char* CaptureKindName(CaptureKind kind) {
  switch (kind) {
    case CaptureKind::kDeviceBitmap: return "DeviceBitmap";
    case CaptureKind::kTopDownSection: return "TopDownSection";
    case CaptureKind::kGrab: return "Grab";
    case CaptureKind::kSection24: return "Section24";
  }
  return "?";
}
