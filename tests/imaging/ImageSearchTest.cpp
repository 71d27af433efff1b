/*
 * Checks the image searches: template matching, colour counting, single-pixel finds, binarising
 * and hashing. Bitmaps built by the helpers go to FindTemplate and the related functions. Results
 * are compared with fixed cases and with ReferenceFind, a plain search over the same pixels. The
 * global g_colorTolerance sets how far each channel may differ, and the global g_windowCapture
 * provides the window capture, so the screen searches run against every capture kind through a
 * parameterised fixture. The randomised tests use fixed seeds, so every run sees the same inputs.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <random>
#include <string>

#include "imaging/Capture.h"
#include "imaging/ImageSearch.h"
#include "tests/imaging/TestBitmaps.h"

namespace {

// Sets g_colorTolerance for one scope and puts 0 back, as the callers do.
class Tolerance {
public:
  explicit Tolerance(int t) { g_colorTolerance = t; }
  // Putting 0 back keeps one test's tolerance from carrying into the next.
  ~Tolerance() { g_colorTolerance = 0; }
};

// Each channel must lie within t on its own, so a negative t matches nothing.
bool Near(COLORREF a, COLORREF b, int t) {
  return std::abs(int(GetRValue(a)) - int(GetRValue(b))) <= t &&
         std::abs(int(GetGValue(a)) - int(GetGValue(b))) <= t &&
         std::abs(int(GetBValue(a)) - int(GetBValue(b))) <= t;
}

// The search as plainly written: the first top-left position, top row first,
// whose every pixel matches.
bool ReferenceFind(const Picture& image, const Picture& templ, int t, POINT* centre) {
  const int W = int(image[0].size()), H = int(image.size());
  const int tw = int(templ[0].size()), th = int(templ.size());
  // Positions are tried row by row, left to right, so the first hit is the topmost and then the
  // leftmost.
  for (int y = 0; y + th <= H; ++y)
    for (int x = 0; x + tw <= W; ++x) {
      bool match = true;
      for (int j = 0; j < th && match; ++j)
        for (int i = 0; i < tw && match; ++i) match = Near(image[y + j][x + i], templ[j][i], t);
      if (match) {
        // The centre uses integer halving: a 10 x 7 template at (5, 3) gives (10, 6).
        centre->x = x + tw / 2;
        centre->y = y + th / 2;
        return true;
      }
    }
  return false;
}

Picture Pattern(int width, int height, unsigned seed) {
  // A fixed seed gives the same pattern on every run.
  std::mt19937 random(seed);
  Picture p = Filled(width, height, 0);
  for (auto& row : p)
    for (auto& c : row) c = RGB(random() % 256, random() % 256, random() % 256);
  return p;
}

POINT Find(const Picture& image, const Picture& templ, bool* found) {
  GdiHolder a(MakeBitmap32(image));
  GdiHolder b(MakeBitmap32(templ));
  // The -7 start shows whether a failed search left the centre untouched.
  POINT centre = {-7, -7};
  *found = FindTemplate(a.bitmap(), b.bitmap(), &centre);
  return centre;
}

TEST(FindTemplate, GivesTheCentreOfTheFirstMatchTopRowFirst) {
  const Picture templ = Pattern(10, 7, 1);
  struct Case {
    std::vector<POINT> placed;
    POINT centre;
  } cases[] = {
      {{{5, 3}}, {10, 6}},          {{{20, 9}, {4, 12}}, {25, 12}},  // the higher row wins
      {{{20, 9}, {4, 9}}, {9, 12}},                                  // same row: the left one
      {{{0, 0}}, {5, 3}},           {{{30, 23}}, {35, 26}},  // touching the bottom-right corner
  };
  // Placements at (20, 9) and (4, 12) give (25, 12), because row 9 is searched before row 12. The
  // last case fills the image exactly: 30 + 10 = 40 and 23 + 7 = 30.
  for (const Case& c : cases) {
    Picture image = Filled(40, 30, RGB(50, 60, 70));
    for (POINT p : c.placed) Paste(&image, templ, p.x, p.y);
    bool found = false;
    POINT centre = Find(image, templ, &found);
    EXPECT_TRUE(found);
    EXPECT_EQ(centre.x, c.centre.x);
    EXPECT_EQ(centre.y, c.centre.y);
  }
}

TEST(FindTemplate, SizeLimits) {
  const Picture image = Pattern(12, 9, 2);
  bool found = false;
  POINT centre = Find(image, image, &found);  // one candidate
  EXPECT_TRUE(found);
  // 12 / 2 = 6 and 9 / 2 = 4 by integer division.
  EXPECT_EQ(centre.x, 6);
  EXPECT_EQ(centre.y, 4);

  Picture wider = Filled(13, 9, 0);
  Paste(&wider, image, 0, 0);
  // A template one pixel wider than the image has no position to try.
  centre = Find(image, wider, &found);
  EXPECT_FALSE(found);
  EXPECT_EQ(centre.x, -7);  // untouched

  // No template (a missing resource): never found, not even in a plain image.
  GdiHolder a(MakeBitmap32(Filled(5, 5, 0)));
  centre = {-7, -7};
  EXPECT_FALSE(FindTemplate(a.bitmap(), nullptr, &centre));
  EXPECT_EQ(centre.x, -7);
  GdiHolder b(MakeBitmap32(Filled(1, 1, 0)));
  // A missing image is likewise never searched.
  EXPECT_FALSE(FindTemplate(nullptr, b.bitmap(), &centre));
}

TEST(FindTemplate, ToleranceBoundsEachChannel) {
  const COLORREF base = RGB(100, 150, 200);
  Picture templ = Filled(3, 3, base);
  struct Case {
    int t;
    COLORREF pixel;
    bool found;
  } cases[] = {
      {15, RGB(115, 135, 215), true},  {15, RGB(85, 165, 185), true},
      {15, RGB(116, 150, 200), false}, {15, RGB(100, 134, 200), false},
      {15, RGB(100, 150, 216), false}, {0, base, true},
      {0, RGB(100, 150, 201), false},  {-1, base, false},
      {255, RGB(0, 255, 0), true},
  };
  // At 15, a difference of exactly 15 on a channel passes and 16 fails. A tolerance of -1 refuses
  // even an exact copy, and 255 accepts any colour.
  for (const Case& c : cases) {
    Tolerance tolerance(c.t);
    Picture image = Filled(6, 6, c.pixel);
    bool found = false;
    Find(image, templ, &found);
    EXPECT_EQ(found, c.found) << c.t << " " << std::hex << c.pixel;
  }
}

TEST(FindTemplate, AgreesWithThePlainSearch) {
  // Few colours and near copies make many partial matches.
  std::mt19937 random(7);
  // Each close pair differs by 10 per channel, so the two match each other at tolerance 15 or 30
  // but not at 0.
  const COLORREF colours[] = {RGB(0, 0, 0), RGB(10, 10, 10), RGB(200, 40, 40), RGB(210, 50, 30)};
  for (int round = 0; round < 300; ++round) {
    const int W = 4 + int(random() % 30), H = 4 + int(random() % 20);
    const int tw = 1 + int(random() % 5), th = 1 + int(random() % 5);
    Picture image = Filled(W, H, 0);
    for (auto& row : image)
      for (auto& c : row) c = colours[random() % 4];
    Picture templ = Filled(tw, th, 0);
    // Half the rounds cut the template from the image, so a match exists unless the one changed
    // pixel removes it.
    if (tw <= W && th <= H && random() % 2) {  // cut from the image, maybe changed
      const int x = int(random() % (W - tw + 1)), y = int(random() % (H - th + 1));
      for (int j = 0; j < th; ++j)
        for (int i = 0; i < tw; ++i) templ[j][i] = image[y + j][x + i];
      if (random() % 2) templ[random() % th][random() % tw] = colours[random() % 4];
    } else {
      for (auto& row : templ)
        for (auto& c : row) c = colours[random() % 4];
    }
    // The tolerance is 0, 15 or 30.
    const int t = int(random() % 3) * 15;
    Tolerance tolerance(t);
    POINT expected = {-7, -7};
    const bool expectFound = tw <= W && th <= H && ReferenceFind(image, templ, t, &expected);
    bool found = false;
    const POINT centre = Find(image, templ, &found);
    ASSERT_EQ(found, expectFound) << "round " << round;
    if (found) {
      ASSERT_EQ(centre.x, expected.x) << "round " << round;
      ASSERT_EQ(centre.y, expected.y) << "round " << round;
    }
  }
}

TEST(FindTemplate, PaletteImagesMatchExactlyWithoutTolerance) {
  const std::vector<COLORREF> palette = {RGB(0, 0, 0), RGB(255, 0, 0), RGB(250, 0, 0),
                                         RGB(0, 0, 255)};
  Picture image = Filled(8, 6, RGB(0, 0, 0));
  image[4][5] = RGB(255, 0, 0);
  image[4][6] = RGB(0, 0, 255);
  image[1][1] = RGB(250, 0, 0);
  image[1][2] = RGB(0, 0, 255);
  Picture templ = {{RGB(255, 0, 0), RGB(0, 0, 255)}};
  GdiHolder a(MakeBitmap8(image, palette));
  GdiHolder b(MakeBitmap32(templ));
  Tolerance tolerance(35);  // not used on a palette image
  POINT centre = {};
  // At tolerance 35 the pair at (1, 1) starting with red 250 would match, but a palette image is
  // compared exactly. Only (5, 4) matches, with centre (5 + 2 / 2, 4 + 1 / 2) = (6, 4).
  ASSERT_TRUE(FindTemplate(a.bitmap(), b.bitmap(), &centre));
  EXPECT_EQ(centre.x, 6);
  EXPECT_EQ(centre.y, 4);
}

// The screen searches on each kind of capture.
class WindowCaptureTest : public ::testing::TestWithParam<CaptureKind> {
protected:
  void Use(const Picture& picture) {
    // The screen searches read this global rather than capturing the window.
    g_windowCapture = MakeCapture(GetParam(), picture);
    ASSERT_NE(g_windowCapture, nullptr);
  }
  void TearDown() override {
    ::DeleteObject(g_windowCapture);
    g_windowCapture = nullptr;
  }
  // An arbitrary non-null window handle; the searches below work on the installed capture.
  HWND const game = reinterpret_cast<HWND>(0x4321);
};

TEST_P(WindowCaptureTest, FindTemplateOnScreenGivesWindowCoordinates) {
  const Picture templ = Pattern(10, 7, 3);
  Picture capture = Filled(300, 260, RGB(9, 9, 9));
  Paste(&capture, templ, 105, 203);
  Use(capture);
  GdiHolder t(MakeBitmap32(templ));
  POINT out = {-1, -1};
  // The template at (105, 203) lies inside the sector. Its centre (105 + 5, 203 + 3) is reported
  // in window coordinates, not relative to the sector.
  EXPECT_TRUE(FindTemplateOnScreen(game, t.bitmap(), &out, 100, 200, 150, 240, false, false));
  EXPECT_EQ(out.x, 110);
  EXPECT_EQ(out.y, 206);
  out = {-1, -1};
  // The sector ends at 100, before the template starts at 105.
  EXPECT_FALSE(FindTemplateOnScreen(game, t.bitmap(), &out, 0, 0, 100, 100, false, false));
  EXPECT_EQ(out.x, -1);
  // A sector reaching past the capture's edges still finds what lies inside.
  EXPECT_TRUE(FindTemplateOnScreen(game, t.bitmap(), &out, 50, 150, 400, 400, false, false));
  EXPECT_EQ(out.x, 110);
  EXPECT_EQ(out.y, 206);
  // No bitmap resource 6 in this program: nothing is found.
  EXPECT_FALSE(FindBitmapOnScreen(game, 6, &out, 0, 0, 299, 259, false, false));
}

TEST_P(WindowCaptureTest, CountColorInRegionCountsWithinTolerance) {
  Picture capture = Filled(20, 10, RGB(255, 255, 255));
  capture[2][3] = RGB(0, 0, 0);
  capture[2][4] = RGB(5, 5, 5);
  capture[3][3] = RGB(0, 6, 0);
  capture[8][18] = RGB(1, 2, 3);
  Use(capture);
  // Within 5 of black are (0, 0, 0), (5, 5, 5) and (1, 2, 3). (0, 6, 0) needs a tolerance of 6.
  EXPECT_EQ(CountColorInRegion(game, RGB(0, 0, 0), 0, 0, 19, 9, 5), 3);
  EXPECT_EQ(CountColorInRegion(game, RGB(0, 0, 0), 0, 0, 19, 9, 6), 4);
  // Corners are inclusive, so the 2 x 2 block from (3, 2) to (4, 3) holds one exact black.
  EXPECT_EQ(CountColorInRegion(game, RGB(0, 0, 0), 3, 2, 4, 3, 0), 1);
  // A negative tolerance counts nothing.
  EXPECT_EQ(CountColorInRegion(game, RGB(0, 0, 0), 0, 0, 19, 9, -1), 0);
  // Outside the capture nothing near black or white is counted.
  EXPECT_EQ(CountColorInRegion(game, RGB(0, 0, 0), 15, 5, 40, 30, 5), 1);
  // Only (18, 9) and (19, 9) of this region lie inside the capture.
  EXPECT_EQ(CountColorInRegion(game, RGB(255, 255, 255), 18, 9, 25, 12, 20), 2);
  // A null bitmap counts nothing.
  EXPECT_EQ(CountColorPixels(nullptr, RGB(0, 0, 0), 255), 0);
}

TEST_P(WindowCaptureTest, ScreenSearchAgreesWithThePlainSearchOnTheCrop) {
  std::mt19937 random(11);
  const COLORREF colours[] = {RGB(0, 0, 0), RGB(12, 12, 12), RGB(128, 128, 128), RGB(200, 40, 40)};
  Picture capture = Filled(48, 36, 0);
  for (auto& row : capture)
    for (auto& c : row) c = colours[random() % 4];
  Use(capture);
  for (int round = 0; round < 150; ++round) {
    const int tw = 1 + int(random() % 4), th = 1 + int(random() % 4);
    Picture templ = Filled(tw, th, 0);
    for (auto& row : templ)
      for (auto& c : row) c = colours[random() % 4];
    // Sectors inside the capture and across its edges (grey outside).
    const int x1 = int(random() % 60) - 6, y1 = int(random() % 46) - 5;
    const int x2 = x1 + int(random() % 20), y2 = y1 + int(random() % 16);
    // This is the crop the search should see, so the expected centre is shifted back by (x1, y1)
    // below.
    Picture crop = Filled(x2 - x1 + 1, y2 - y1 + 1, kCropOutsideColor);
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (x >= 0 && y >= 0 && x < 48 && y < 36) crop[y - y1][x - x1] = capture[y][x];
    // The tolerance is 0 or 12.
    const int t = int(random() % 2) * 12;
    Tolerance tolerance(t);
    POINT expected = {-7, -7};
    const bool expectFound =
        tw <= x2 - x1 + 1 && th <= y2 - y1 + 1 && ReferenceFind(crop, templ, t, &expected);
    GdiHolder b(MakeBitmap32(templ));
    POINT out = {-7, -7};
    const bool found = FindTemplateOnScreen(game, b.bitmap(), &out, x1, y1, x2, y2, false, false);
    ASSERT_EQ(found, expectFound) << "round " << round;
    if (found) {
      ASSERT_EQ(out.x, expected.x + x1) << "round " << round;
      ASSERT_EQ(out.y, expected.y + y1) << "round " << round;
    }
    const COLORREF colour = colours[random() % 4];
    int count = 0;
    for (const auto& row : crop)
      for (COLORREF c : row) count += Near(c, colour, t) ? 1 : 0;
    // The count covers the whole crop, grey outside pixels included.
    ASSERT_EQ(CountColorInRegion(game, colour, x1, y1, x2, y2, t), count) << "round " << round;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, WindowCaptureTest,
                         ::testing::Values(CaptureKind::kDeviceBitmap, CaptureKind::kTopDownSection,
                                           CaptureKind::kGrab, CaptureKind::kSection24,
                                           CaptureKind::kOwnTopDown),
                         [](const ::testing::TestParamInfo<CaptureKind>& param) {
                           return std::string(CaptureKindName(param.param));
                         });

TEST(CountColorPixels, PaletteImagesUseTheTolerance) {
  const std::vector<COLORREF> palette = {RGB(0, 0, 0), RGB(4, 4, 4), RGB(9, 0, 0)};
  Picture image = Filled(4, 2, RGB(0, 0, 0));
  image[0][1] = RGB(4, 4, 4);
  image[1][1] = RGB(9, 0, 0);
  GdiHolder bitmap(MakeBitmap8(image, palette));
  // The six black pixels and (4, 4, 4) lie within 5 of black; (9, 0, 0) does not.
  EXPECT_EQ(CountColorPixels(bitmap.bitmap(), RGB(0, 0, 0), 5), 7);
}

TEST(FindColorPixel, ScanAndPickModes) {
  // A glyph: hits at (3, 1), (7, 1), (5, 2), (3, 4), (7, 4) and (1, 5).
  Picture image = Filled(10, 7, RGB(255, 255, 255));
  for (auto xy : {std::make_pair(3, 1), std::make_pair(7, 1), std::make_pair(5, 2),
                  std::make_pair(3, 4), std::make_pair(7, 4), std::make_pair(1, 5)})
    image[xy.second][xy.first] = RGB(0, 0, 0);
  GdiHolder bitmap(MakeBitmap32(image));
  struct Case {
    int x1, y1, x2, y2, scan, pick;
    bool inclusive, found;
    POINT out;
  } cases[] = {
      {0, 0, 10, 7, 1, 0, false, true, {3, 1}},  // leftmost of the first row
      {0, 0, 10, 5, 1, 1, false, true, {3, 4}},  // leftmost of the last row (row 5 excluded)
      {0, 0, 10, 6, 1, 1, false, true, {1, 5}},
      {0, 0, 9, 4, 1, 1, true, true, {3, 4}},    // inclusive takes row 4
      {0, 0, 10, 7, 0, 0, false, true, {1, 5}},  // smallest x
      {0, 0, 10, 7, 0, 1, false, true, {7, 1}},  // largest x, topmost of that column
      {4, 0, 7, 7, 0, 0, false, true, {5, 2}},
      {8, 0, 10, 7, 1, 0, false, false, {-1, -1}},         // no hit: (-1, -1)
      {0, 0, 10, 7, 2, 0, false, false, {-1, -1}},         // unknown mode scans nothing
      {0, 0, 50, 50, 1, 1, false, true, {1, 5}},           // clipped to the bitmap
      {0, 0, INT_MAX, INT_MAX, 1, 1, true, true, {1, 5}},  // inclusive: the end must not wrap
      {0, 0, INT_MAX, INT_MAX, 0, 1, true, true, {7, 1}},
  };
  // x2 and y2 are exclusive unless inclusive is set. Scan 1 goes row by row: pick 0 takes the
  // first hit, and pick 1 the leftmost hit of the last row that has one. Scan 0 goes by column:
  // pick 0 takes the smallest x, and pick 1 the largest x, topmost in that column. With columns
  // 4..6 the hits at x 7 drop out, leaving (5, 2).
  for (const Case& c : cases) {
    // A search that finds nothing in a readable region writes (-1, -1), so the -9 start shows that
    // every case wrote out.
    POINT out = {-9, -9};
    EXPECT_EQ(FindColorPixel(bitmap.bitmap(), RGB(0, 0, 0), &out, c.x1, c.y1, c.x2, c.y2, c.scan,
                             c.pick, c.inclusive),
              c.found);
    EXPECT_EQ(out.x, c.out.x) << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2 << " " << c.scan
                              << c.pick;
    EXPECT_EQ(out.y, c.out.y) << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2 << " " << c.scan
                              << c.pick;
  }
  // Starting at or past the right or bottom edge, or an unreadable bitmap:
  // false, *out untouched.
  POINT out = {-9, -9};
  EXPECT_FALSE(FindColorPixel(bitmap.bitmap(), RGB(0, 0, 0), &out, 10, 0, 12, 7, 1, 0, false));
  EXPECT_FALSE(FindColorPixel(bitmap.bitmap(), RGB(0, 0, 0), &out, 0, 7, 10, 9, 1, 0, false));
  EXPECT_FALSE(FindColorPixel(nullptr, RGB(0, 0, 0), &out, 0, 0, 10, 7, 1, 0, false));
  EXPECT_EQ(out.x, -9);
  EXPECT_EQ(out.y, -9);
  // The shared tolerance applies.
  Tolerance tolerance(10);
  // (10, 10, 10) is within 10 of black on each channel, so the first black hit, (3, 1), is found.
  EXPECT_TRUE(FindColorPixel(bitmap.bitmap(), RGB(10, 10, 10), &out, 0, 0, 10, 7, 1, 0, false));
  EXPECT_EQ(out.x, 3);
}

TEST(BinarizeBitmap, WritesTwoColoursAndReplacesTheSourceWhenAskedTo) {
  Picture image = Filled(4, 3, RGB(200, 200, 200));
  image[1][2] = RGB(20, 30, 40);
  image[2][0] = RGB(25, 25, 45);
  HBITMAP source = MakeBitmap32(image);
  // Passing the source's own handle as the output makes BinarizeBitmap delete the source and hand
  // back the new bitmap.
  HBITMAP out = source;  // replace the source
  EXPECT_TRUE(BinarizeBitmap(source, RGB(20, 30, 40), RGB(255, 255, 255), &out, 5));
  EXPECT_FALSE(IsLiveObject(source));
  ASSERT_NE(out, nullptr);
  Picture expected = Filled(4, 3, RGB(255, 255, 255));
  expected[1][2] = RGB(20, 30, 40);
  // (25, 25, 45) differs from keep by 5 on each channel, inside tolerance 5.
  expected[2][0] = RGB(20, 30, 40);
  EXPECT_EQ(ReadPicture(out), expected);

  // Nothing near keep: false, but an all-other bitmap; a separate output
  // leaves the source alone.
  HBITMAP second = nullptr;
  EXPECT_FALSE(BinarizeBitmap(out, RGB(0, 0, 255), RGB(1, 2, 3), &second, 0));
  EXPECT_TRUE(IsLiveObject(out));
  // second still received a bitmap filled with the other colour even though the call returned
  // false.
  EXPECT_EQ(ReadPicture(second), Filled(4, 3, RGB(1, 2, 3)));
  ::DeleteObject(second);
  ::DeleteObject(out);

  HBITMAP none = reinterpret_cast<HBITMAP>(0x1);
  EXPECT_FALSE(BinarizeBitmap(nullptr, 0, 0, &none, 0));
  // A null source sets the output to nullptr.
  EXPECT_EQ(none, nullptr);
}

TEST(BinarizeBitmap, PaletteImagesGiveTheRequestedColours) {
  // The palette of a screen of 8 bits or fewer need not hold keep or other.
  const struct {
    std::vector<COLORREF> palette;
    COLORREF keep, other;
    int tolerance;
  } cases[] = {
      {{RGB(0, 0, 0), RGB(255, 255, 255), RGB(200, 0, 0)}, RGB(210, 0, 0), RGB(250, 250, 250), 10},
      {{RGB(0, 0, 0), RGB(200, 0, 0)}, RGB(190, 20, 0), RGB(255, 255, 255), 20},
  };
  for (const auto& c : cases) {
    Picture image = Filled(3, 2, RGB(0, 0, 0));
    image[0][1] = RGB(200, 0, 0);
    GdiHolder source(MakeBitmap8(image, c.palette));
    HBITMAP out = nullptr;
    // (200, 0, 0) is within 10 of (210, 0, 0) in the first case and within 20 of (190, 20, 0) in
    // the second.
    EXPECT_TRUE(BinarizeBitmap(source.bitmap(), c.keep, c.other, &out, c.tolerance));
    Picture expected = Filled(3, 2, c.other);
    expected[0][1] = c.keep;
    EXPECT_EQ(ReadPicture(out), expected) << std::hex << c.keep;
    ::DeleteObject(out);
  }
}

TEST(HashBitmap, KnownValues) {
  uint32_t crc = 0xFFFFFFFF;
  // Crc32Step returns 0 for each byte and updates the running value in place.
  for (uint8_t byte : {'a', 'b', 'c'}) EXPECT_EQ(Crc32Step(byte, &crc), 0);
  EXPECT_EQ(crc, 0xA6FFBCB0u);

  GdiHolder black(MakeBitmap32(Filled(1, 1, RGB(0, 0, 0))));
  uint32_t hash = 0;
  EXPECT_TRUE(HashBitmap(black.bitmap(), &hash));
  EXPECT_EQ(hash, 0x6C9A2460u);

  // Rows top-down, padding not hashed: equals feeding the bytes by hand.
  Picture image = Filled(5, 2, RGB(1, 2, 3));
  image[0][4] = RGB(7, 8, 9);
  GdiHolder bitmap(MakeBitmap32(image));
  uint32_t expected = 0xFFFFFFFF;
  for (const auto& row : image)
    for (COLORREF c : row)
      for (uint8_t byte : {GetBValue(c), GetGValue(c), GetRValue(c)}) Crc32Step(byte, &expected);
  EXPECT_TRUE(HashBitmap(bitmap.bitmap(), &hash));
  EXPECT_EQ(hash, expected);

  GdiHolder indexed(MakeBitmap8(Filled(2, 2, RGB(0, 0, 0)), {RGB(0, 0, 0)}));
  EXPECT_TRUE(HashBitmap(indexed.bitmap(), &hash));
  // A palette image returns true but adds no bytes, leaving the seed value.
  EXPECT_EQ(hash, 0xFFFFFFFFu);

  hash = 0;
  EXPECT_FALSE(HashBitmap(nullptr, &hash));
  // On failure the hash is still set, to the seed 0xFFFFFFFF.
  EXPECT_EQ(hash, 0xFFFFFFFFu);
}

TEST(ImageSearch, AHandleThatIsNoBitmapReadsAsEmpty) {
  // A pen is a live GDI object that is not a bitmap.
  HPEN pen = ::CreatePen(PS_SOLID, 1, 0);
  HBITMAP notBitmap = reinterpret_cast<HBITMAP>(pen);
  GdiHolder templ(MakeBitmap32(Filled(1, 1, 0)));
  POINT p = {};
  EXPECT_FALSE(FindTemplate(notBitmap, templ.bitmap(), &p));
  EXPECT_EQ(CountColorPixels(notBitmap, 0, 255), 0);
  uint32_t hash = 0;
  EXPECT_FALSE(HashBitmap(notBitmap, &hash));
  ::DeleteObject(pen);
}

}  // namespace
