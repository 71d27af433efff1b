// Region geometry: the twelve rectangles derived from the anchor.
#include <gtest/gtest.h>

#include "screen/GameScreen.h"

namespace {
// Compares all four edges and tags each failure with the region index.
void ExpectRect(const RECT& r, int left, int top, int right, int bottom, int i) {
  EXPECT_EQ(left, r.left) << "region " << i;
  EXPECT_EQ(top, r.top) << "region " << i;
  EXPECT_EQ(right, r.right) << "region " << i;
  EXPECT_EQ(bottom, r.bottom) << "region " << i;
}
}  // namespace

// With the anchor at (300, 420), every region is a fixed offset from it. For example, the
// yellow-side box runs from 591 to 607. The unused regions 7 and 11 stay at (0, 10, 0, 10)
// whatever the anchor, and regions 0 and the results button share one box.
TEST(GameScreenRegions, DerivedFromTheAnchor) {
  GameScreen screen;
  const int x = 300, y = 420;
  screen.SetAnchor(x, y);
  screen.SetupRegions();
  struct Case {
    int i, left, top, right, bottom;
  } cases[] = {
      {kFlagUnused0, x - 130, y + 324, x - 84, y + 365},
      {kFlagGameOverMark, x + 220, y - 111, x + 250, y - 85},
      {kFlagNoButton, x + 178, y + 87, x + 228, y + 120},
      {kFlagPlayAgainButton, x + 9, y + 69, x + 88, y + 104},
      {kFlagYesButton, x + 137, y + 87, x + 185, y + 119},
      {kFlagStartGameButton, x + 98, y + 132, x + 198, y + 170},
      {kFlagResultsButton, x - 130, y + 324, x - 84, y + 365},
      {kFlagUnused7, 0, 10, 0, 10},
      {kFlagYellowSide, x + 291, y + 76, x + 307, y + 92},
      {kFlagOpponentToMove, x + 50, y + 75, x + 70, y + 95},
      {kFlagBoardFrozen, x + 393, y - 286, x + 407, y - 272},
      {kFlagUnused11, 0, 10, 0, 10},
  };
  for (const Case& c : cases) ExpectRect(screen.Region(c.i), c.left, c.top, c.right, c.bottom, c.i);
}

// A window alone does not make the screen valid: both anchor coordinates must also be non-zero.
// With anchor (1, 1), the play-again box x+9..x+88 becomes 10..89.
TEST(GameScreenRegions, PopupAnchorAndValidity) {
  GameScreen screen;
  EXPECT_FALSE(screen.HasWindow());
  EXPECT_FALSE(screen.IsValid());
  EXPECT_FALSE(screen.IsForeground());
  HWND someWindow = GetDesktopWindow();
  screen.SetGameWindow(someWindow);
  EXPECT_TRUE(screen.HasWindow());
  EXPECT_FALSE(screen.IsValid());  // anchor (0, 0): not located
  screen.SetAnchor(5, 0);
  EXPECT_FALSE(screen.IsValid());  // both coordinates must be non-zero
  screen.SetAnchor(1, 1);
  EXPECT_TRUE(screen.IsValid());
  screen.SetupRegions();
  // The pop-up buttons' search boxes for anchor (1, 1).
  ExpectRect(screen.Region(kFlagPlayAgainButton), 10, 70, 89, 105, kFlagPlayAgainButton);
  ExpectRect(screen.Region(kFlagStartGameButton), 99, 133, 199, 171, kFlagStartGameButton);
}
