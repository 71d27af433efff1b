/*
 * Checks MainWindowSizeForDpi for a 227 x 328 skin. The average of the two axes decides, 96 keeps
 * the window as it is, and the width is always 233. The height is 387 up to 120, 396 up to 144,
 * and 455 above that.
 */
#include <gtest/gtest.h>

#include "app/DpiRule.h"

namespace {

TEST(DpiRuleTest, WindowSizeForEachResolution) {
  struct Case {
    int dpiX, dpiY;
    bool resize;
    int width, height;
  };
  // The skin is 227 x 328.
  const Case cases[] = {
      {96, 96, false, 0, 0},      {96, 97, false, 0, 0},  // averages to 96
      {97, 97, true, 233, 387},   {120, 120, true, 233, 387}, {121, 121, true, 233, 396},
      {144, 144, true, 233, 396}, {145, 145, true, 233, 455}, {192, 192, true, 233, 455},
      {120, 122, true, 233, 396},  // the average decides, not either axis
  };
  for (const Case& c : cases) {
    DpiWindowSize size = MainWindowSizeForDpi(c.dpiX, c.dpiY, 227, 328);
    EXPECT_EQ(size.resize, c.resize) << c.dpiX << " x " << c.dpiY;
    // Width and height are compared only when a resize is expected.
    if (c.resize) {
      EXPECT_EQ(size.width, c.width) << c.dpiX << " x " << c.dpiY;
      EXPECT_EQ(size.height, c.height) << c.dpiX << " x " << c.dpiY;
    }
  }
}

}  // namespace
