#include "tests/imaging/TestBitmaps.h"

#include "imaging/Capture.h"
#include "imaging/DirectBits.h"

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
    case CaptureKind::kTopDownSection: return MakeBitmap32(picture);
    case CaptureKind::kGrab:
      CaptureRegion(::GetDesktopWindow(), 0, 0, width - 1, height - 1, &bitmap, false);
      break;
    case CaptureKind::kSection24: {
      uint8_t* rows = nullptr;
      ptrdiff_t stride = 0;
      bitmap = CreateSection(width, height, 24, &rows, &stride);
      break;
    }
    case CaptureKind::kOwnTopDown: {
      uint8_t* rows = nullptr;
      ptrdiff_t stride = 0;
      bitmap = CreateSection(width, -height, 32, &rows, &stride);
      break;
    }
  }
  if (bitmap != nullptr) WritePicture(bitmap, picture);
  return bitmap;
}

const char* CaptureKindName(CaptureKind kind) {
  switch (kind) {
    case CaptureKind::kDeviceBitmap: return "DeviceBitmap";
    case CaptureKind::kTopDownSection: return "TopDownSection";
    case CaptureKind::kGrab: return "Grab";
    case CaptureKind::kSection24: return "Section24";
    case CaptureKind::kOwnTopDown: return "OwnTopDown";
  }
  return "?";
}
