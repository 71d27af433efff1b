// Grabs a window of this test from the X screen through the desktop path of
// CaptureRegion and finds a template painted into it.
#include <gtest/gtest.h>

#include "TestBitmaps.h"
#include "imaging/Capture.h"
#include "imaging/ImageSearch.h"

namespace {

const COLORREF kBackground = RGB(40, 80, 120);
const int kWidth = 160, kHeight = 120;
const int kTemplateX = 37, kTemplateY = 51;

HBITMAP g_templateBitmap = nullptr;

Picture TemplatePicture() {
  Picture p = Filled(12, 12, 0);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x)
      p[y][x] = RGB(20 * x, 255 - 20 * y, (x * y * 7) % 256);
  return p;
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(window, &ps);
    HBRUSH brush = ::CreateSolidBrush(kBackground);
    RECT all = {0, 0, kWidth, kHeight};
    ::FillRect(dc, &all, brush);
    ::DeleteObject(brush);
    HDC memory = ::CreateCompatibleDC(dc);
    HGDIOBJ old = ::SelectObject(memory, g_templateBitmap);
    ::BitBlt(dc, kTemplateX, kTemplateY, 12, 12, memory, 0, 0, SRCCOPY);
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
    ::EndPaint(window, &ps);
    return 0;
  }
  return ::DefWindowProcA(window, message, wParam, lParam);
}

void Pump(DWORD milliseconds) {
  const DWORD start = ::GetTickCount();
  while (::GetTickCount() - start < milliseconds) {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
    ::Sleep(10);
  }
}

TEST(ScreenCapture, FindsATemplateInAWindowGrabbedFromTheDesktop) {
  const Picture templ = TemplatePicture();
  g_templateBitmap = MakeBitmap32(templ);
  ASSERT_NE(g_templateBitmap, nullptr);

  WNDCLASSA wc = {};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = ::GetModuleHandleA(nullptr);
  wc.lpszClassName = "GlimmoxImagingScreenTest";
  ASSERT_NE(::RegisterClassA(&wc), 0);
  const int left = 213, top = 171;
  HWND window = ::CreateWindowExA(WS_EX_TOPMOST, wc.lpszClassName, "capture", WS_POPUP | WS_VISIBLE, left, top,
                                  kWidth, kHeight, nullptr, nullptr, wc.hInstance, nullptr);
  ASSERT_NE(window, nullptr);
  ::UpdateWindow(window);

  // The X server shows the window a little after it is drawn: retry the grab.
  HWND desktop = ::GetDesktopWindow();
  POINT centre = {-1, -1};
  Picture grabbed;
  bool found = false;
  for (int attempt = 0; attempt < 50 && !found; ++attempt) {
    Pump(100);
    HBITMAP capture = nullptr;
    CaptureRegion(desktop, left, top, left + kWidth - 1, top + kHeight - 1, &capture, false);
    ASSERT_NE(capture, nullptr);
    found = FindTemplate(capture, g_templateBitmap, &centre);
    grabbed = ReadPicture(capture);
    ::DeleteObject(capture);
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(centre.x, kTemplateX + 6);
  EXPECT_EQ(centre.y, kTemplateY + 6);
  ASSERT_EQ(grabbed.size(), size_t(kHeight));
  ASSERT_EQ(grabbed[0].size(), size_t(kWidth));
  EXPECT_EQ(grabbed[0][0], kBackground);
  EXPECT_EQ(grabbed[kHeight - 1][kWidth - 1], kBackground);

  // The screen variant reports the centre in desktop coordinates.
  POINT out = {-1, -1};
  EXPECT_TRUE(FindTemplateOnScreen(desktop, g_templateBitmap, &out, left - 20, top - 20, left + 100, top + 100,
                                   false, false));
  EXPECT_EQ(out.x, left + kTemplateX + 6);
  EXPECT_EQ(out.y, top + kTemplateY + 6);

  // A 1 x 1 grab holds that one screen pixel.
  HBITMAP one = nullptr;
  CaptureRegion(desktop, left + 10, top + 20, left + 10, top + 20, &one, false);
  EXPECT_EQ(ReadPicture(one), Filled(1, 1, kBackground));
  ::DeleteObject(one);

  ::DestroyWindow(window);
  ::UnregisterClassA(wc.lpszClassName, wc.hInstance);
  ::DeleteObject(g_templateBitmap);
  g_templateBitmap = nullptr;
}

}  // namespace
