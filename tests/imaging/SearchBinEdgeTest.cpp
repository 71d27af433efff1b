// The template search first counts the image's colours in bins of 16 levels per channel and
// gives up at once when a template pixel's range holds no pixel of the image. A range that
// ends or starts exactly on a bin's edge must still count the pixels there.
#include <gtest/gtest.h>

#include <string>

#include "tests/imaging/TestBitmaps.h"
#include "imaging/ImageSearch.h"

namespace {

class Tolerance {
public:
  explicit Tolerance(int t) { g_colorTolerance = t; }
  ~Tolerance() { g_colorTolerance = 0; }
};

COLORREF WithChannel(int channel, int value, int others) {
  return channel == 0   ? RGB(others, others, value)   // blue
         : channel == 1 ? RGB(others, value, others)   // green
                        : RGB(value, others, others);  // red
}

}  // namespace

TEST(FindTemplateBins, RangesEndingOnABinEdgeStillFindTheirPixels) {
  struct Case {
    int templ, tolerance, pixel;
    bool found;
  };
  const Case cases[] = {
      {10, 6, 16, true},   {10, 6, 17, false},  // 4..16 ends on the first level of a bin
      {21, 6, 15, true},   {21, 6, 14, false},  // 15..27 starts on the last level of a bin
      {31, 0, 31, true},   {32, 0, 32, true},    {31, 0, 32, false}, {47, 1, 48, true},
      {48, 1, 47, true},   {250, 10, 255, true}, {5, 10, 0, true},  // ranges cut at the ends of
                                                                    // 0..255
      {255, 0, 255, true}, {0, 0, 0, true},
  };
  const CaptureKind kinds[] = {CaptureKind::kTopDownSection, CaptureKind::kSection24};
  for (CaptureKind kind : kinds) {
    for (const Case& c : cases) {
      // One channel at the edge, the others in the middle; then all three at once.
      for (int channel = 0; channel <= 3; ++channel) {
        const COLORREF pixel =
            channel == 3 ? RGB(c.pixel, c.pixel, c.pixel) : WithChannel(channel, c.pixel, 128);
        const COLORREF templColour =
            channel == 3 ? RGB(c.templ, c.templ, c.templ) : WithChannel(channel, c.templ, 128);
        Picture image = Filled(8, 6, RGB(200, 90, 60));
        Paste(&image, Filled(2, 2, pixel), 5, 3);
        GdiHolder imageBitmap(MakeCapture(kind, image));
        GdiHolder templBitmap(MakeBitmap32(Filled(2, 2, templColour)));
        Tolerance tolerance(c.tolerance);
        POINT centre = {-7, -7};
        const bool found = FindTemplate(imageBitmap.bitmap(), templBitmap.bitmap(), &centre);
        const std::string what = std::string(CaptureKindName(kind)) + " channel " +
                                 std::to_string(channel) + ": template " + std::to_string(c.templ) +
                                 " tolerance " + std::to_string(c.tolerance) + ", pixel " +
                                 std::to_string(c.pixel);
        ASSERT_EQ(c.found, found) << what;
        if (found) {
          EXPECT_EQ(6, centre.x) << what;
          EXPECT_EQ(4, centre.y) << what;
        }
      }
    }
  }
}
