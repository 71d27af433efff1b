// The look just before a press: a list read from the screen a moment ago is played only while
// the screen still shows what it was chosen for.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "screen/GameScreen.h"
#include "screen/ScreenState.h"
#include "tests/common/TestWindow.h"
#include "tests/refgame/PaintedScreen.h"

using namespace edges;
using namespace refgame;

namespace {

const int kWindowX = 30, kWindowY = 20;

const char* const kBoardText =
    "..........\n"
    "..........\n"
    "....G.....\n"
    "..........\n"
    "..........\n"
    "..........\n"
    "..........\n"
    "..........\n"
    "..........\n"
    "..........\n";
// The same board after the opponent took the cell at row 5, column 6.
const char* const kTakenBoardText =
    "..........\n"
    "..........\n"
    "....G.....\n"
    "..........\n"
    "..........\n"
    "......Y...\n"
    "..........\n"
    "..........\n"
    "..........\n"
    "..........\n";

class PressCheck : public ::testing::Test {
protected:
  PressCheck()
      : picture(kFrameWidth, kFrameHeight, 0),
        window("GlimmoxPressCheck", "press check", kWindowX, kWindowY, kFrameWidth, kFrameHeight,
               0, WS_EX_NOACTIVATE | WS_EX_TOPMOST) {}
  void SetUp() override {
    ResetScreenReading();
    screen.SetGameWindow(window.hwnd());
    screen.SetAnchor(kAnchor.x, kAnchor.y);
    screen.SetupRegions();
  }
  void TearDown() override {
    screen.SetGameWindow(nullptr);
    g_hint.x.store(-1);
    g_hint.y.store(-1);
    ResetScreenReading();
  }

  void Show(const Scene& scene) {
    DrawFrame(PaintFrame(scene), &picture);
    window.ShowBitmap(picture.bitmap());
    PumpTestMessages(30);
  }

  FakeCapture picture;
  TestWindow window;
  GameScreen screen;
};

}  // namespace

TEST_F(PressCheck, TheGameOverMarkMustStillShow) {
  Scene over = BoardScene(kBoardText);
  over.marks[kFlagGameOverMark] = true;
  Show(over);
  EXPECT_TRUE(screen.StillShows(kFlagGameOverMark));

  // The game has gone on to its results screen by itself.
  Show(ResultsScene(IDB_RESULTS_STRIP_998));
  EXPECT_FALSE(screen.StillShows(kFlagGameOverMark));
  Show(BoardScene(kBoardText));  // or the mark is simply gone
  EXPECT_FALSE(screen.StillShows(kFlagGameOverMark));
}

TEST_F(PressCheck, TheHintCellMustStillBeFree) {
  // Row 5, column 6: the cell centres lie 38 + 32 x column right of and 305 - 32 x row above
  // the anchor.
  g_hint.x.store(kAnchor.x + 38 + 32 * 6);
  g_hint.y.store(kAnchor.y - 305 + 32 * 5);
  Show(BoardScene(kBoardText));
  EXPECT_TRUE(screen.StillShows(kActionHint));
  Show(BoardScene(kTakenBoardText));
  EXPECT_FALSE(screen.StillShows(kActionHint));

  g_hint.x.store(-1);
  g_hint.y.store(-1);
  Show(BoardScene(kBoardText));
  EXPECT_FALSE(screen.StillShows(kActionHint)) << "no hint, nothing to press";
}

TEST_F(PressCheck, NoGameAreaNothingStillShows) {
  Scene over = BoardScene(kBoardText);
  over.marks[kFlagGameOverMark] = true;
  Show(over);
  screen.SetAnchor(0, 0);
  EXPECT_FALSE(screen.StillShows(kFlagGameOverMark));
}
