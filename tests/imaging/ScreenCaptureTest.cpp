// Grabs a window of this test from the X screen through the desktop path of
// CaptureRegion and finds a template painted into it.
#include <gtest/gtest.h>

#include "imaging/Capture.h"
#include "imaging/ImageSearch.h"
#include "tests/common/TestWindow.h"
#include "tests/imaging/TestBitmaps.h"

namespace {

const COLORREF kBackground = RGB(40, 80, 120);
const int kWidth = 160, kHeight = 120;
const int kTemplateX = 37, kTemplateY = 51;

Picture TemplatePicture() {
  Picture p = Filled(12, 12, 0);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) p[y][x] = RGB(20 * x, 255 - 20 * y, (x * y * 7) % 256);
  return p;
}

TEST(ScreenCapture, FindsATemplateInAWindowGrabbedFromTheDesktop) {
  const Picture templ = TemplatePicture();
  GdiHolder templateBitmap(MakeBitmap32(templ));
  ASSERT_NE(templateBitmap.bitmap(), nullptr);

  Picture page = Filled(kWidth, kHeight, kBackground);
  Paste(&page, templ, kTemplateX, kTemplateY);
  GdiHolder pageBitmap(MakeBitmap32(page));
  const int left = 213, top = 171;
  TestWindow window("GlimmoxImagingScreenTest", "capture", left, top, kWidth, kHeight, 0,
                    WS_EX_TOPMOST);
  ASSERT_NE(window.hwnd(), nullptr);
  window.ShowBitmap(pageBitmap.bitmap());

  // The X server shows the window a little after it is drawn: retry the grab.
  HWND desktop = ::GetDesktopWindow();
  POINT centre = {-1, -1};
  Picture grabbed;
  bool found = false;
  for (int attempt = 0; attempt < 50 && !found; ++attempt) {
    PumpTestMessages(100);
    HBITMAP capture = nullptr;
    CaptureRegion(desktop, left, top, left + kWidth - 1, top + kHeight - 1, &capture, false);
    ASSERT_NE(capture, nullptr);
    found = FindTemplate(capture, templateBitmap.bitmap(), &centre);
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
  EXPECT_TRUE(FindTemplateOnScreen(desktop, templateBitmap.bitmap(), &out, left - 20, top - 20,
                                   left + 100, top + 100, false, false));
  EXPECT_EQ(out.x, left + kTemplateX + 6);
  EXPECT_EQ(out.y, top + kTemplateY + 6);

  // A 1 x 1 grab holds that one screen pixel.
  HBITMAP one = nullptr;
  CaptureRegion(desktop, left + 10, top + 20, left + 10, top + 20, &one, false);
  EXPECT_EQ(ReadPicture(one), Filled(1, 1, kBackground));
  ::DeleteObject(one);
}

TEST(ScreenCapture, AWindowPastTheScreensEdgeKeepsItsCoordinates) {
  // Only the part on the screen is grabbed; the rest holds the colour of a crop outside its
  // source, and pixel (0, 0) stays the window's outer top-left corner.
  const Picture templ = TemplatePicture();
  Picture page = Filled(kWidth, kHeight, kBackground);
  Paste(&page, templ, kTemplateX, kTemplateY);
  GdiHolder pageBitmap(MakeBitmap32(page));
  const int left = -5, top = -3;
  TestWindow window("GlimmoxImagingScreenTest", "capture", left, top, kWidth, kHeight, 0,
                    WS_EX_TOPMOST);
  ASSERT_NE(window.hwnd(), nullptr);
  window.ShowBitmap(pageBitmap.bitmap());
  RECT rect;
  ::GetWindowRect(window.hwnd(), &rect);
  ASSERT_EQ(rect.left, left);
  ASSERT_EQ(rect.top, top);

  Picture whole, part;
  for (int attempt = 0; attempt < 50; ++attempt) {
    PumpTestMessages(100);
    HBITMAP capture = nullptr;
    CaptureWindow(window.hwnd(), &capture);
    whole = ReadPicture(capture);
    CaptureWindowPart(window.hwnd(), RECT{0, 0, 40, 30}, &capture);
    part = ReadPicture(capture);
    ::DeleteObject(capture);
    if (whole.size() > 3 && whole[3][5] == kBackground) break;
  }
  ASSERT_EQ(whole.size(), size_t(kHeight + 1));  // right column and bottom row included
  ASSERT_EQ(whole[0].size(), size_t(kWidth + 1));
  EXPECT_EQ(whole[2][4], kCropOutsideColor);  // screen pixel (-1, -1)
  EXPECT_EQ(whole[3][4], kCropOutsideColor);
  EXPECT_EQ(whole[2][5], kCropOutsideColor);
  EXPECT_EQ(whole[3][5], kBackground);  // screen pixel (0, 0)
  EXPECT_EQ(whole[kTemplateY + 3][kTemplateX + 3], templ[3][3]);
  EXPECT_EQ(whole[kHeight - 1][kWidth - 1], kBackground);

  ASSERT_EQ(part.size(), whole.size());
  ASSERT_EQ(part[0].size(), whole[0].size());
  EXPECT_EQ(part[2][4], kCropOutsideColor);
  EXPECT_EQ(part[3][5], kBackground);
  EXPECT_EQ(part[30][40], kBackground);
  EXPECT_EQ(part[31][40], kCropOutsideColor);  // outside the part
}

}  // namespace
