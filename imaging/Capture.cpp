#include "imaging/Capture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "framework/CMemoryDC.h"
#include "framework/CScopedSelect.h"
#include "imaging/DirectBits.h"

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
void CopyIntoSection(const DirectBits& source, int x1, int y1, int w, int h, uint8_t* rows,
                     ptrdiff_t stride) {
  const int bpp = source.bytesPerPixel;
  const uint8_t grey[4] = {GetBValue(kCropOutsideColor), GetGValue(kCropOutsideColor),
                           GetRValue(kCropOutsideColor), 0};
  const int64_t ix1 = std::max<int64_t>(x1, 0);
  const int64_t ix2 = std::min<int64_t>(int64_t(x1) + w, source.width);  // past the end
  for (int y = 0; y < h; ++y) {
    uint8_t* to = rows + (h - 1 - y) * stride;
    const int64_t sy = int64_t(y1) + y;
    const bool rowInside = sy >= 0 && sy < source.height && ix1 < ix2;
    const int64_t insideFrom =
        rowInside ? ix1 - x1 : w;  // crop columns copied: insideFrom .. insideTo - 1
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

// The full capture of a screen of 24 or 32 bits is a section of plain pixels, which a
// part of it matches exactly; on other screens it is not.
bool ScreenIsTrueColour() {
  HDC screen = ::GetDC(nullptr);
  if (screen == nullptr) return false;
  const int depth = ::GetDeviceCaps(screen, BITSPIXEL) * ::GetDeviceCaps(screen, PLANES);
  ::ReleaseDC(nullptr, screen);
  return depth == 24 || depth == 32;
}

// All monitors, in the desktop's coordinates; both ends included.
RECT VirtualScreen() {
  const int x = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int y = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
  RECT screen = {x, y, x + ::GetSystemMetrics(SM_CXVIRTUALSCREEN) - 1,
                 y + ::GetSystemMetrics(SM_CYVIRTUALSCREEN) - 1};
  return screen;
}

// A grab of the screen rectangle, of its full size. Only the part on the screen is copied
// (a copy that reaches past the screen may give no pixel at all); the rest holds
// kCropOutsideColor, as a crop outside its source does.
void CaptureScreenRect(int x1, int y1, int x2, int y2, HBITMAP* out) {
  HWND desktop = ::GetDesktopWindow();
  const RECT screen = VirtualScreen();
  const int ix1 = std::max<int>(x1, screen.left);
  const int iy1 = std::max<int>(y1, screen.top);
  const int ix2 = std::min<int>(x2, screen.right);
  const int iy2 = std::min<int>(y2, screen.bottom);
  if (ix1 == x1 && iy1 == y1 && ix2 == x2 && iy2 == y2) {
    CaptureRegion(desktop, x1, y1, x2, y2, out, false);
    return;
  }
  HBITMAP onScreen = nullptr;
  if (ix1 <= ix2 && iy1 <= iy2) CaptureRegion(desktop, ix1, iy1, ix2, iy2, &onScreen, false);
  CropBitmap(onScreen, x1 - ix1, y1 - iy1, x2 - ix1, y2 - iy1, out);
  if (onScreen != nullptr) ::DeleteObject(onScreen);
}

}  // namespace

void CaptureWindow(HWND window, HBITMAP* bitmap) {
  RECT rect = {0, 0, 0, 0};
  ::GetWindowRect(window, &rect);  // a window closed meanwhile captures one pixel
  if (*bitmap != nullptr) ::DeleteObject(*bitmap);
  *bitmap = nullptr;
  CaptureScreenRect(rect.left, rect.top, rect.right, rect.bottom, bitmap);
}

void CaptureWindowPart(HWND window, const RECT& part, HBITMAP* bitmap) {
  if (!ScreenIsTrueColour()) {
    CaptureWindow(window, bitmap);
    return;
  }
  RECT rect = {0, 0, 0, 0};
  ::GetWindowRect(window, &rect);
  const int width = rect.right - rect.left + 1;
  const int height = rect.bottom - rect.top + 1;
  if (*bitmap != nullptr) ::DeleteObject(*bitmap);
  *bitmap = nullptr;

  // A section of this layer's own kind, so the searches read it in place.
  uint8_t* bits = nullptr;
  ptrdiff_t stride = 0;
  HBITMAP capture = CreateSection(width, height, 32, &bits, &stride);
  if (capture == nullptr) {
    CaptureWindow(window, bitmap);
    return;
  }
  // What the caller never looks at holds the colour of a crop outside the capture.
  uint32_t* pixel = reinterpret_cast<uint32_t*>(bits);
  const uint32_t fill = (GetRValue(kCropOutsideColor) << 16) | (GetGValue(kCropOutsideColor) << 8) |
                        GetBValue(kCropOutsideColor);
  for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i) pixel[i] = fill;

  // Only what lies in the window and on the screen.
  const RECT onScreen = VirtualScreen();
  const int left = std::max<int>({part.left, 0, onScreen.left - rect.left});
  const int top = std::max<int>({part.top, 0, onScreen.top - rect.top});
  const int right = std::min<int>({part.right, width - 1, onScreen.right - rect.left});
  const int bottom = std::min<int>({part.bottom, height - 1, onScreen.bottom - rect.top});
  if (right >= left && bottom >= top) {
    HWND desktop = ::GetDesktopWindow();
    HDC screen = ::GetWindowDC(desktop);
    HDC memory = ::CreateCompatibleDC(screen);
    if (screen != nullptr && memory != nullptr) {
      HGDIOBJ old = ::SelectObject(memory, capture);
      ::BitBlt(memory, left, top, right - left + 1, bottom - top + 1, screen, rect.left + left,
               rect.top + top, SRCCOPY);
      ::SelectObject(memory, old);
    }
    if (memory != nullptr) ::DeleteDC(memory);
    if (screen != nullptr) ::ReleaseDC(desktop, screen);
  }
  *bitmap = capture;
}

void CaptureRegion(HWND window, int x1, int y1, int x2, int y2, HBITMAP* out, bool outline) {
  if (out == nullptr) return;
  if (window == ::GetDesktopWindow())
    CaptureFromWindowDC(window, x1, y1, x2, y2, out, outline);
  else
    CropBitmap(g_windowCapture, x1, y1, x2, y2, out);
}

bool CaptureFromWindowDC(HWND window, int x1, int y1, int x2, int y2, HBITMAP* out, bool outline) {
  if (out == nullptr) return false;
  *out = nullptr;
  int w = SpanLength(x1, x2);
  int h = SpanLength(y1, y2);
  HDC dc = ::GetWindowDC(window);
  if (dc == nullptr) return false;
  bool copied = false;
  if (w > 0 && h > 0) {
    CMemoryDC memory(dc);
    // On a true-colour screen the grab is a section of the screen's depth: the
    // same pixels as a compatible bitmap, but every crop and count that follows
    // can read them without a device context.
    const int depth = ::GetDeviceCaps(dc, BITSPIXEL) * ::GetDeviceCaps(dc, PLANES);
    uint8_t* rows = nullptr;
    ptrdiff_t stride = 0;
    if (depth == 24 || depth == 32) *out = CreateSection(w, h, depth, &rows, &stride);
    if (*out == nullptr) *out = ::CreateCompatibleBitmap(dc, w, h);
    if (memory.GetSafeHdc() != nullptr && *out != nullptr) {
      CScopedSelect selected(memory, *out);
      copied = ::BitBlt(memory, 0, 0, w, h, dc, x1, y1, SRCCOPY) != FALSE;
    }
  }
  if (outline) DrawRectOutline(dc, x1, y1, x2, y2, g_greenPen);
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
  if (out == nullptr) return true;
  *out = nullptr;
  int w = SpanLength(x1, x2);
  int h = SpanLength(y1, y2);
  if (w == 0 || h == 0) return true;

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
        ::BitBlt(dst, static_cast<int>(ix1 - x1), static_cast<int>(iy1 - y1),
                 static_cast<int>(ix2 - ix1 + 1), static_cast<int>(iy2 - iy1 + 1), src,
                 static_cast<int>(ix1), static_cast<int>(iy1), SRCCOPY);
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
  if (width != nullptr) *width = ok ? bm.bmWidth : 0;
  if (height != nullptr) *height = ok ? bm.bmHeight : 0;
  return ok;
}

void DrawRectOutline(HDC dc, int x1, int y1, int x2, int y2, HPEN pen) {
  CScopedSelect selected(dc, pen);
  POINT points[5] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
  ::Polyline(dc, points, 5);
}
