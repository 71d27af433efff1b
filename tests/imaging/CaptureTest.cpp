/*
 * Checks the capture cropping and the small bitmap helpers. A parameterised fixture installs a 40
 * x 30 gradient as the global g_windowCapture in each capture format. Crops taken through
 * CaptureRegion or CropBitmap are then compared with a crop built by hand, in which pixels outside
 * the capture take kCropOutsideColor. Further tests check the 0x80 grey against the colours the
 * readers look for, resource loading, reading a bitmap's size and drawing rectangle outlines.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "imaging/Capture.h"
#include "tests/imaging/TestBitmaps.h"

namespace {

// A 40 x 30 capture whose every pixel has its own colour.
Picture Gradient(int width, int height) {
  Picture picture = Filled(width, height, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture[y][x] = RGB(x * 5, y * 7, 100 + x + y);
  return picture;
}

// Every way a capture can be made gives the same crops.
class CaptureTest : public ::testing::TestWithParam<CaptureKind> {
protected:
  void SetUp() override {
    m_picture = Gradient(40, 30);
    // CaptureRegion and CropBitmap read this global, so each test installs it here and TearDown
    // deletes and clears it.
    g_windowCapture = MakeCapture(GetParam(), m_picture);
    ASSERT_NE(g_windowCapture, nullptr);
    // The capture must read back exactly before any crop made from it is judged.
    ASSERT_EQ(ReadPicture(g_windowCapture), m_picture);
  }
  void TearDown() override {
    ::DeleteObject(g_windowCapture);
    g_windowCapture = nullptr;
  }
  // Expected crop: the source where it lies inside, grey elsewhere.
  Picture Expected(int x1, int y1, int x2, int y2) const {
    // Corners are inclusive, so (5, 3)-(17, 9) gives 13 x 7 pixels.
    Picture out = Filled(x2 - x1 + 1, y2 - y1 + 1, kCropOutsideColor);
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (x >= 0 && y >= 0 && x < 40 && y < 30) out[y - y1][x - x1] = m_picture[y][x];
    return out;
  }
  Picture m_picture;
};

TEST_P(CaptureTest, CropOfTheGameWindowCopiesTheRectangleOfTheCapture) {
  struct Case {
    int x1, y1, x2, y2;
  } cases[] = {
      {10, 20, 10, 20},  // one pixel
      {0, 0, 39, 29},    // the whole capture
      {5, 3, 17, 9},     // inside
      {-5, -3, 4, 2},    // over the top-left corner
      {30, 25, 45, 35},  // over the bottom-right corner
      {-10, 5, 50, 6},   // wider than the capture
      {50, 50, 55, 52},  // wholly outside
      {-8, -8, -2, -1},  // wholly outside, negative
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2);
    GdiHolder crop;
    // Any window but the desktop crops the capture; the handle is not used.
    CaptureRegion(reinterpret_cast<HWND>(0x1234), c.x1, c.y1, c.x2, c.y2,
                  reinterpret_cast<HBITMAP*>(crop.out()), false);
    ASSERT_NE(crop.bitmap(), nullptr);
    EXPECT_EQ(ReadPicture(crop.bitmap()), Expected(c.x1, c.y1, c.x2, c.y2));
  }
}

TEST_P(CaptureTest, CropKeepsTheSourceFormat) {
  HBITMAP crop = nullptr;
  // The corners 1..4 are inclusive, which gives the width of 4 checked below.
  EXPECT_TRUE(CropBitmap(g_windowCapture, 1, 1, 4, 4, &crop));
  BITMAP source = {}, bm = {};
  ASSERT_NE(::GetObjectA(g_windowCapture, sizeof(source), &source), 0);
  ASSERT_NE(::GetObjectA(crop, sizeof(bm), &bm), 0);
  EXPECT_EQ(bm.bmBitsPixel, source.bmBitsPixel);
  EXPECT_EQ(bm.bmWidth, 4);
  ::DeleteObject(crop);
}

TEST_P(CaptureTest, CropOfNoCaptureIsAllGrey) {
  ::DeleteObject(g_windowCapture);
  g_windowCapture = nullptr;
  GdiHolder crop;
  // With no global capture, every pixel lies outside. The crop is 12 - 3 + 1 = 10 wide and 8 - 4 +
  // 1 = 5 high.
  CaptureRegion(nullptr, 3, 4, 12, 8, reinterpret_cast<HBITMAP*>(crop.out()), false);
  ASSERT_NE(crop.bitmap(), nullptr);
  EXPECT_EQ(ReadPicture(crop.bitmap()), Filled(10, 5, kCropOutsideColor));
}

TEST_P(CaptureTest, EmptyOrImpossibleRectanglesGiveNoBitmap) {
  // The output starts non-null so the test proves CropBitmap writes nullptr. CropBitmap still
  // returns true for each of these rectangles.
  HBITMAP crop = reinterpret_cast<HBITMAP>(0x1);
  // x2 = 4 lies left of x1 = 5, so the rectangle is empty.
  EXPECT_TRUE(CropBitmap(g_windowCapture, 5, 5, 4, 9, &crop));
  EXPECT_EQ(crop, nullptr);
  // Spans that overflow, or a picture no memory holds: nothing, and no crash.
  EXPECT_TRUE(CropBitmap(g_windowCapture, INT32_MIN, 0, INT32_MAX, 3, &crop));
  EXPECT_EQ(crop, nullptr);
  // A crop of 400001 x 400001 pixels is refused as too large.
  EXPECT_TRUE(CropBitmap(g_windowCapture, -200000, -200000, 200000, 200000, &crop));
  EXPECT_EQ(crop, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CaptureTest,
                         ::testing::Values(CaptureKind::kDeviceBitmap, CaptureKind::kTopDownSection,
                                           CaptureKind::kGrab, CaptureKind::kSection24,
                                           CaptureKind::kOwnTopDown),
                         [](const ::testing::TestParamInfo<CaptureKind>& param) {
                           // Each instance is named after its capture kind, so a failure shows
                           // which format broke.
                           return std::string(CaptureKindName(param.param));
                         });

TEST(Capture, GreyMatchesNoneOfTheReadersColours) {
  // Board, marker, dark band, orange mark and the near-black digits, with the
  // largest tolerance each is read at.
  const struct {
    COLORREF color;
    int tolerance;
  } read[] = {{0x13FF27, 20}, {0x0EFFFF, 20}, {0xFFFFFF, 20}, {0xB1534E, 15},
              {0x212121, 5},  {0x000000, 5},  {0x0096FF, 35}};
  for (const auto& r : read) {
    // The grey is 0x80 on every channel. It would match only if all three channels lay within that
    // colour's tolerance.
    const bool matches = std::abs(int(GetRValue(r.color)) - 0x80) <= r.tolerance &&
                         std::abs(int(GetGValue(r.color)) - 0x80) <= r.tolerance &&
                         std::abs(int(GetBValue(r.color)) - 0x80) <= r.tolerance;
    EXPECT_FALSE(matches) << std::hex << r.color;
  }
}

TEST(Capture, LoadResourceBitmapWithoutSuchResourceIsNull) {
  // The test program holds no bitmap resource 6.
  EXPECT_EQ(LoadResourceBitmap(6), nullptr);
}

TEST(Capture, GetBitmapSizeReadsTheBitmap) {
  GdiHolder bitmap(MakeBitmap32(Filled(7, 3, 0)));
  int w = -1, h = -1;
  EXPECT_TRUE(GetBitmapSize(bitmap.bitmap(), &w, &h));
  EXPECT_EQ(w, 7);
  EXPECT_EQ(h, 3);
  // A null bitmap returns false and sets both outputs to 0.
  EXPECT_FALSE(GetBitmapSize(nullptr, &w, &h));
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
}

TEST(Capture, DrawRectOutlineDrawsTheClosedBorder) {
  HDC dc = ::CreateCompatibleDC(nullptr);
  GdiHolder bitmap(MakeBitmap32(Filled(8, 8, RGB(255, 255, 255))));
  HGDIOBJ old = ::SelectObject(dc, bitmap.bitmap());
  HPEN pen = ::CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  // Corners (1, 1) and (5, 4) are both drawn, so the outline includes its right and bottom edges.
  DrawRectOutline(dc, 1, 1, 5, 4, pen);
  ::SelectObject(dc, old);
  ::DeleteObject(pen);
  ::DeleteDC(dc);
  const Picture p = ReadPicture(bitmap.bitmap());
  for (auto xy : {std::make_pair(1, 1), std::make_pair(5, 1), std::make_pair(5, 4),
                  std::make_pair(1, 4), std::make_pair(3, 1), std::make_pair(1, 3)})
    EXPECT_EQ(p[xy.second][xy.first], RGB(255, 0, 0)) << xy.first << "," << xy.second;
  // (3, 2) lies inside the outline and stays white.
  EXPECT_EQ(p[2][3], RGB(255, 255, 255));
  EXPECT_EQ(p[0][0], RGB(255, 255, 255));
}

}  // namespace
