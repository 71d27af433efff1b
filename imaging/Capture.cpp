#include "Capture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "DirectBits.h"
#include "framework/CMemoryDC.h"
#include "framework/CScopedSelect.h"

HBITMAP g_windowCapture = nullptr;
HPEN g_greenPen = nullptr;
HPEN g_redPen = nullptr;

namespace {

// Width or height of an inclusive span; 0 when empty or too large for GDI.
int SpanLength(int from, int to) {
  int64_t length = int64_t(to) - from + 1;
  return (length <= 0 || length > INT32_MAX) ? 0 : static_cast<int>(length);
}

// Fills a bottom-up section of w x h with the source's pixels from (x1, y1)
// on, grey where they lie outside the source.
void CopyIntoSection(const DirectBits& source, int x1, int y1, int w, int h, uint8_t* rows, ptrdiff_t stride) {
  const int bpp = source.bytesPerPixel;
  const uint8_t grey[4] = {GetBValue(kCropOutsideColor), GetGValue(kCropOutsideColor), GetRValue(kCropOutsideColor), 0};
  const int64_t ix1 = std::max<int64_t>(x1, 0);
  const int64_t ix2 = std::min<int64_t>(int64_t(x1) + w, source.width);  // past the end
  for (int y = 0; y < h; ++y) {
    uint8_t* to = rows + (h - 1 - y) * stride;
    const int64_t sy = int64_t(y1) + y;
    const bool rowInside = sy >= 0 && sy < source.height && ix1 < ix2;
    const int64_t insideFrom = rowInside ? ix1 - x1 : w;  // crop columns copied: insideFrom .. insideTo - 1
    const int64_t insideTo = rowInside ? ix2 - x1 : w;
    for (int64_t x = 0; x < insideFrom; ++x)
      std::memcpy(to + x * bpp, grey, static_cast<size_t>(bpp));
    if (rowInside)
      std::memcpy(to + insideFrom * bpp, source.top + sy * source.step + ix1 * bpp,
                  static_cast<size_t>((insideTo - insideFrom) * bpp));
    for (int64_t x = insideTo; x < w; ++x)
      std::memcpy(to + x * bpp, grey, static_cast<size_t>(bpp));
  }
}

}  // namespace

void CaptureRegion(HWND window, int x1, int y1, int x2, int y2, HBITMAP* out, bool outline) {
  if (out == nullptr)
    return;
  if (window == ::GetDesktopWindow())
    CaptureFromWindowDC(window, x1, y1, x2, y2, out, outline);
  else
    CropBitmap(g_windowCapture, x1, y1, x2, y2, out);
}

bool CaptureFromWindowDC(HWND window, int x1, int y1, int x2, int y2, HBITMAP* out, bool outline) {
  if (out == nullptr)
    return false;
  *out = nullptr;
  int w = SpanLength(x1, x2);
  int h = SpanLength(y1, y2);
  HDC dc = ::GetWindowDC(window);
  if (dc == nullptr)
    return false;
  bool copied = false;
  if (w > 0 && h > 0) {
    CMemoryDC memory(dc);
    // On a true-colour screen the grab is a section of the screen's depth: the
    // same pixels as a compatible bitmap, but every crop and count that follows
    // can read them without a device context.
    const int depth = ::GetDeviceCaps(dc, BITSPIXEL) * ::GetDeviceCaps(dc, PLANES);
    uint8_t* rows = nullptr;
    ptrdiff_t stride = 0;
    if (depth == 24 || depth == 32)
      *out = CreateSection(w, h, depth, &rows, &stride);
    if (*out == nullptr)
      *out = ::CreateCompatibleBitmap(dc, w, h);
    if (memory.GetSafeHdc() != nullptr && *out != nullptr) {
      CScopedSelect selected(memory, *out);
      copied = ::BitBlt(memory, 0, 0, w, h, dc, x1, y1, SRCCOPY) != FALSE;
    }
  }
  if (outline)
    DrawRectOutline(dc, x1, y1, x2, y2, g_greenPen);
  ::ReleaseDC(window, dc);
  return copied;
}

// What a crop holds:
// - The crop always has the rectangle's size, and its pixel (0, 0) is the
//   source's (x1, y1), so a point found in it plus (x1, y1) is a source point.
// - Where the rectangle leaves the source (a pop-up taken as the game window,
//   a search sector at the window's edge), the crop is filled with
//   kCropOutsideColor, a mid grey (0x808080). It is neither black (which would
//   pass the dark-band test and read as the dark small-count digits) nor any
//   board, marker, button or text colour the screen reader looks for, so the
//   outside reads as "nothing there". Only the part inside the source is copied:
//   nothing is read past the source's edges.
// - A null source (no capture yet) or one that cannot be selected gives a crop
//   entirely of that grey, in the screen's format.
// - The crop has the source's format. A grab made by CaptureFromWindowDC is a
//   section and its crops are sections of its depth, cut from its memory.
// - An empty rectangle (x2 < x1 or y2 < y1) gives a null bitmap: an empty image
//   in which every search finds nothing.
bool CropBitmap(HBITMAP source, int x1, int y1, int x2, int y2, HBITMAP* out) {
  if (out == nullptr)
    return true;
  *out = nullptr;
  int w = SpanLength(x1, x2);
  int h = SpanLength(y1, y2);
  if (w == 0 || h == 0)
    return true;

  // Selected into a context, a section would also give the crop a section of
  // its depth; ours are cut from memory, which costs no context.
  DirectBits direct;
  if (GetDirectBits(source, &direct)) {
    uint8_t* rows = nullptr;
    ptrdiff_t stride = 0;
    HBITMAP bitmap = CreateSection(w, h, 8 * direct.bytesPerPixel, &rows, &stride);
    if (bitmap != nullptr) {
      CopyIntoSection(direct, x1, y1, w, h, rows, stride);
      *out = bitmap;
      return true;
    }
  }

  BITMAP bm = {};
  CMemoryDC src(nullptr);
  const bool readable = src.GetSafeHdc() != nullptr && source != nullptr &&
                        ::GetObjectA(source, sizeof(bm), &bm) != 0;
  CScopedSelect sourceSelected(src, readable ? source : nullptr);
  bool haveSource = sourceSelected.IsSelected();

  HBITMAP bitmap = nullptr;
  if (haveSource) {
    // Selected into src, the source gives the new bitmap its format.
    bitmap = ::CreateCompatibleBitmap(src, w, h);
  } else {
    HDC screen = ::GetDC(nullptr);
    if (screen != nullptr) {
      bitmap = ::CreateCompatibleBitmap(screen, w, h);
      ::ReleaseDC(nullptr, screen);
    }
  }
  if (bitmap != nullptr) {
    CMemoryDC dst(src, bitmap);
    if (dst.IsSelected()) {
      // Intersection of the rectangle with the source, in source coordinates.
      int64_t ix1 = x1 > 0 ? x1 : 0;
      int64_t iy1 = y1 > 0 ? y1 : 0;
      int64_t ix2 = haveSource ? (int64_t(x2) < bm.bmWidth - 1 ? x2 : bm.bmWidth - 1) : -1;
      int64_t iy2 = haveSource ? (int64_t(y2) < bm.bmHeight - 1 ? y2 : bm.bmHeight - 1) : -1;
      bool covered = haveSource && ix1 == x1 && iy1 == y1 && ix2 == x2 && iy2 == y2;
      if (!covered) {
        HBRUSH brush = ::CreateSolidBrush(kCropOutsideColor);
        RECT all = {0, 0, w, h};
        ::FillRect(dst, &all, brush);
        ::DeleteObject(brush);
      }
      if (haveSource && ix1 <= ix2 && iy1 <= iy2) {
        ::BitBlt(dst, static_cast<int>(ix1 - x1), static_cast<int>(iy1 - y1), static_cast<int>(ix2 - ix1 + 1),
                 static_cast<int>(iy2 - iy1 + 1), src, static_cast<int>(ix1), static_cast<int>(iy1), SRCCOPY);
      }
    }
  }
  *out = bitmap;
  return true;
}

HBITMAP LoadResourceBitmap(uint16_t id) {
  return ::LoadBitmapA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
}

bool GetBitmapSize(HBITMAP bitmap, int* width, int* height) {
  BITMAP bm = {};
  bool ok = bitmap != nullptr && ::GetObjectA(bitmap, sizeof(bm), &bm) != 0;
  if (width != nullptr)
    *width = ok ? bm.bmWidth : 0;
  if (height != nullptr)
    *height = ok ? bm.bmHeight : 0;
  return ok;
}

void DrawRectOutline(HDC dc, int x1, int y1, int x2, int y2, HPEN pen) {
  CScopedSelect selected(dc, pen);
  POINT points[5] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
  ::Polyline(dc, points, 5);
}
