// The anchor search at its edges, in a window of the test's own that shows the reference
// game's screens painted as a browser may draw them: the template tolerances, the sectors,
// the box round the last hit, a window that changes size, the zoom reset; and whole reads of
// every screen with every item at the edge of its tolerance.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/BoardText.h"
#include "screen/GameScreen.h"
#include "screen/ScreenClock.h"
#include "screen/ScreenState.h"
#include "settings/Settings.h"
#include "tests/common/TestWindow.h"
#include "tests/refgame/PaintedScreen.h"

using namespace refgame;
using namespace edges;

namespace {

const int kWindowX = 30, kWindowY = 40;

const char* const kPlayBoard =
    "..........\n"
    "..G.......\n"
    "..........\n"
    "....Y.....\n"
    "..........\n"
    ".....M....\n"
    "..GY......\n"
    "..........\n"
    ".Y...G....\n"
    "M........Y\n";

class EdgeLocate : public ::testing::Test {
protected:
  explicit EdgeLocate(const char* className = "GlimmoxEdgeLocate")
      : picture(kFrameWidth, kFrameHeight, 0),
        window(className, "edge locate", kWindowX, kWindowY, kFrameWidth, kFrameHeight) {}
  void SetUp() override { ResetScreenReading(); }
  void TearDown() override { ResetScreenReading(); }

  void Show(const Frame& frame) {
    DrawFrame(frame, &picture);
    window.ShowBitmap(picture.bitmap());
  }
  // Reads until the anchor is found, one sector a read; the number of reads it took, 0 for
  // none in a whole cycle.
  int LocateWithin(GameScreen* screen, int reads = 6) {
    for (int i = 1; i <= reads; ++i)
      if (screen->LocateGameArea()) return i;
    return 0;
  }

  FakeCapture picture;
  TestWindow window;
};

}  // namespace

TEST_F(EdgeLocate, AnchorAndStripsAtTheirTolerance) {
  struct Case {
    const char* what;
    Scene scene;
    Item item;
    int tolerance;
    int mode;
  };
  const Case cases[] = {
      {"anchor", BoardScene(kPlayBoard), Item::Anchor, 25, 1},
      {"strip 998", ResultsScene(IDB_RESULTS_STRIP_998), Item::Strip, 35, 2},
      {"strip 997", ResultsScene(IDB_RESULTS_STRIP_997), Item::Strip, 35, 2},
      {"strip 996", ResultsScene(IDB_RESULTS_STRIP_996), Item::Strip, 35, 2},
  };
  for (const Case& c : cases) {
    for (int past : {0, 1}) {
      ResetScreenReading();
      Scene scene = c.scene;
      const int shift = c.tolerance + past;
      for (int& s : scene.looks.Of(c.item).shift) s = shift;
      Show(PaintFrame(scene));
      GameScreen screen;
      const int reads = LocateWithin(&screen);
      if (past) {
        EXPECT_EQ(0, reads) << c.what << " shifted " << shift;
        continue;
      }
      ASSERT_NE(0, reads) << c.what << " shifted " << shift;
      EXPECT_EQ(c.mode, g_anchorMode) << c.what;
      // A strip shifted this far may pass for another of the three, a row off.
      EXPECT_EQ(scene.anchor.x, screen.AnchorX()) << c.what;
      EXPECT_NEAR(scene.anchor.y, screen.AnchorY(), c.mode == 2 ? 1 : 0) << c.what;
    }
  }
}

TEST_F(EdgeLocate, TheBoxRoundTheLastHit) {
  // Once found, each read searches (hit - 25, hit + 25), both ends included: the 12 x 12
  // anchor is found there when its centre moved from 19 left (up) to 20 right (down); one
  // pixel further it is lost, and found again through the cycle of sectors.
  struct Case {
    int dx, dy;
    bool nearby;
  };
  const Case cases[] = {{20, 0, true},  {21, 0, false},  {-19, 0, true}, {-20, 0, false},
                        {0, 20, true},  {0, 21, false},  {0, -19, true}, {0, -20, false},
                        {20, 20, true}, {-19, -19, true}};
  for (const Case& c : cases) {
    ResetScreenReading();
    Scene scene = BoardScene(kPlayBoard);
    Show(PaintFrame(scene));
    GameScreen screen;
    ASSERT_NE(0, LocateWithin(&screen));
    ASSERT_TRUE(screen.LocateGameArea());
    ASSERT_EQ(7, g_searchSector);

    scene.anchor = Point{scene.anchor.x + c.dx, scene.anchor.y + c.dy};
    ASSERT_TRUE(ParseBoardText(kPlayBoard, scene.anchor.x, scene.anchor.y, &scene.board));
    Show(PaintFrame(scene));
    const std::string what = "moved " + std::to_string(c.dx) + "," + std::to_string(c.dy);
    EXPECT_EQ(c.nearby, screen.LocateGameArea()) << what;
    EXPECT_EQ(7, g_searchSector) << what;
    if (!c.nearby) {
      ASSERT_NE(0, LocateWithin(&screen)) << what;
      EXPECT_LT(g_searchSector, 7) << what;
    }
    EXPECT_EQ(scene.anchor.x, screen.AnchorX()) << what;
    EXPECT_EQ(scene.anchor.y, screen.AnchorY()) << what;
    EXPECT_EQ(1, g_anchorMode) << what;
  }
}

TEST_F(EdgeLocate, SectorsAtTheirEdges) {
  // The window is 600 x 600: sectors 1 to 4 meet at column and row 300 (both belong to both
  // sides), sector 5 is columns 270 to 330, sector 6 rows 270 to 330. A patch is 12 x 12;
  // its centre lies 6 right of and below its top-left corner.
  struct Case {
    const char* what;
    std::vector<Point> patches;  // top-left corners
    int sector;                  // the first sector of the cycle that finds one
    Point centre;
  };
  const Case cases[] = {
      {"sector 1 to its right and bottom edge", {{289, 289}}, 1, {295, 295}},
      {"past sector 1's right edge", {{290, 200}}, 5, {296, 206}},
      {"past sector 1's bottom edge", {{100, 290}}, 6, {106, 296}},
      {"sector 2 from its left edge", {{300, 100}}, 2, {306, 106}},
      {"left of sector 2's left edge", {{299, 100}}, 5, {305, 106}},
      {"sector 2 to its bottom edge", {{400, 289}}, 2, {406, 295}},
      {"past sector 2's bottom edge", {{400, 290}}, 6, {406, 296}},
      {"sector 3 from its top edge", {{100, 300}}, 3, {106, 306}},
      {"above sector 3's top edge", {{100, 299}}, 6, {106, 305}},
      {"sector 3 to its right edge", {{289, 400}}, 3, {295, 406}},
      {"sector 4 from its corner", {{300, 300}}, 4, {306, 306}},
      {"past sector 4's corner", {{299, 299}}, 5, {305, 305}},
      // Sector 5 is searched before sector 6, top row first: a patch across row 300 found
      // there comes before one across column 300 lower down.
      {"sector 5 to its right edge", {{295, 500}, {319, 295}}, 5, {325, 301}},
      {"past sector 5's right edge", {{295, 500}, {320, 295}}, 5, {301, 506}},
      {"sector 5 from its left edge", {{295, 500}, {270, 295}}, 5, {276, 301}},
      {"past sector 5's left edge", {{295, 500}, {269, 295}}, 5, {301, 506}},
      // Sector 6 finds only what lies across rows 299 to 301 (the middle row belongs to both
      // halves), so only its middle rows count: the patch reaches 10 up and 10 down.
      {"sector 6, a patch reaching up", {{500, 290}}, 6, {506, 296}},
      {"sector 6, a patch reaching down", {{500, 299}}, 6, {506, 305}},
  };
  const Image* patch = GamePictures().Find(IDB_ANCHOR);
  ASSERT_NE(nullptr, patch);
  for (const Case& c : cases) {
    ResetScreenReading();
    Frame frame(kFrameWidth, kFrameHeight, kPageColour);
    for (const Point& p : c.patches) frame.Draw(*patch, p.x, p.y);
    Show(frame);
    GameScreen screen;
    EXPECT_EQ(c.sector, LocateWithin(&screen)) << c.what;
    EXPECT_EQ(c.sector, g_searchSector) << c.what;
    EXPECT_EQ(c.centre.x, screen.AnchorX()) << c.what;
    EXPECT_EQ(c.centre.y, screen.AnchorY()) << c.what;
  }
}

TEST_F(EdgeLocate, SectorSixAsFarAsAStripReaches) {
  // The strip 996 is 25 high: across the middle it reaches up to row 277 and down to row 323,
  // and sector 6 must take it there.
  for (int top : {277, 299}) {
    ResetScreenReading();
    Scene scene = ResultsScene(IDB_RESULTS_STRIP_996);
    scene.anchor = Point{150, top + 12};
    Show(PaintFrame(scene));
    GameScreen screen;
    EXPECT_EQ(6, LocateWithin(&screen)) << "strip from row " << top;
    EXPECT_EQ(2, g_anchorMode) << "strip from row " << top;
    EXPECT_EQ(scene.anchor.y, screen.AnchorY()) << "strip from row " << top;
  }
}

TEST_F(EdgeLocate, MiddleBandsTakeThirtyPixelsEachSide) {
  // A cycle that starts at sector 1 finds a patch lying wholly on one side of the middle in
  // the quarters first; started at the band itself, the band's own edges show. In the
  // 600 x 600 window sector 5 is columns 270 to 330 and sector 6 rows 270 to 330, both ends
  // included; the 12 x 12 patch must lie wholly inside.
  struct Case {
    const char* what;
    int sector;
    Point patch;  // top-left corner
    bool found;
  };
  const Case cases[] = {
      {"sector 6, from row 270", 6, {100, 270}, true},
      {"sector 6, from row 269", 6, {100, 269}, false},
      {"sector 6, to row 330", 6, {450, 319}, true},
      {"sector 6, to row 331", 6, {450, 320}, false},
      {"sector 5, from column 270", 5, {270, 100}, true},
      {"sector 5, from column 269", 5, {269, 100}, false},
      {"sector 5, to column 330", 5, {319, 450}, true},
      {"sector 5, to column 331", 5, {320, 450}, false},
  };
  const Image* patch = GamePictures().Find(IDB_ANCHOR);
  ASSERT_NE(nullptr, patch);
  for (const Case& c : cases) {
    ResetScreenReading();
    Frame frame(kFrameWidth, kFrameHeight, kPageColour);
    frame.Draw(*patch, c.patch.x, c.patch.y);
    Show(frame);
    GameScreen screen;
    g_searchSector = c.sector - 1;  // the next read searches this sector
    EXPECT_EQ(c.found, screen.LocateGameArea()) << c.what;
    EXPECT_EQ(c.sector, g_searchSector) << c.what;
    if (c.found) {
      EXPECT_EQ(c.patch.x + 6, screen.AnchorX()) << c.what;
      EXPECT_EQ(c.patch.y + 6, screen.AnchorY()) << c.what;
    }
  }
}

TEST_F(EdgeLocate, AnyChangeOfTheWindowSizeLosesTheAnchor) {
  struct Case {
    int dw, dh;
  };
  for (const Case& c : {Case{1, 0}, Case{0, 1}, Case{0, -1}, Case{-1, 0}}) {
    ResetScreenReading();
    SetWindowPos(window.hwnd(), nullptr, 0, 0, kFrameWidth, kFrameHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Show(PaintFrame(BoardScene(kPlayBoard)));
    GameScreen screen;
    ASSERT_NE(0, LocateWithin(&screen));
    ASSERT_TRUE(screen.LocateGameArea());
    ASSERT_EQ(7, g_searchSector);
    SetWindowPos(window.hwnd(), nullptr, 0, 0, kFrameWidth + c.dw, kFrameHeight + c.dh,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    window.Repaint();
    const std::string what = "size changed by " + std::to_string(c.dw) + "," + std::to_string(c.dh);
    // The anchor lies in sector 3: the first read after the change searches sector 1.
    EXPECT_FALSE(screen.LocateGameArea()) << what;
    EXPECT_EQ(1, g_searchSector) << what;
    EXPECT_EQ(2, LocateWithin(&screen)) << what;
    EXPECT_EQ(3, g_searchSector) << what;
  }
  SetWindowPos(window.hwnd(), nullptr, 0, 0, kFrameWidth, kFrameHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

namespace {

// The screen reader's clock, set by the test to the millisecond.
DWORD g_fakeNow = 0;
DWORD WINAPI FakeTickCount() { return g_fakeNow; }

class BrowserZoom : public EdgeLocate {
protected:
  BrowserZoom() : EdgeLocate("Chrome_WidgetWin_1") {}
  void SetUp() override {
    EdgeLocate::SetUp();
    realClock_ = g_screenTickCount;
    g_screenTickCount = &FakeTickCount;
  }
  void TearDown() override {
    g_screenTickCount = realClock_;
    EdgeLocate::TearDown();
  }

  // The keys that reached this thread's windows meanwhile.
  std::vector<std::pair<UINT, WPARAM>> Keys() {
    std::vector<std::pair<UINT, WPARAM>> keys;
    DWORD start = GetTickCount();
    while (GetTickCount() - start < 100) {
      MSG msg;
      while (PeekMessageA(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE))
        keys.push_back({msg.message, msg.wParam});
      PumpTestMessages(10);
    }
    return keys;
  }

private:
  TickCountFn realClock_ = nullptr;
};

}  // namespace

TEST_F(BrowserZoom, SentOnlyInFrontAndNotBefore3000Ms) {
  const DWORD taken = 100000;
  g_fakeNow = taken;
  Show(PaintFrame(BoardScene(kPlayBoard)));
  TestWindow other("GlimmoxEdgeOther", "other", 700, 700, 100, 100);
  GameScreen screen;
  ASSERT_NE(0, LocateWithin(&screen));
  ASSERT_TRUE(g_browserZoomPending);  // due since the window was taken
  ASSERT_EQ(window.hwnd(), g_previousGameWindow);

  SetForegroundWindow(other.hwnd());
  PumpTestMessages(50);
  if (GetForegroundWindow() != other.hwnd()) GTEST_SKIP() << "no foreground control here";
  SetForegroundWindow(window.hwnd());
  PumpTestMessages(50);
  ASSERT_EQ(window.hwnd(), GetForegroundWindow());
  Keys();
  g_fakeNow = taken + 2999;
  screen.LocateGameArea();
  EXPECT_TRUE(g_browserZoomPending) << "2999 ms after the window was taken";
  EXPECT_TRUE(Keys().empty()) << "2999 ms after the window was taken";

  SetForegroundWindow(other.hwnd());
  PumpTestMessages(50);
  ASSERT_EQ(other.hwnd(), GetForegroundWindow());
  Keys();
  g_fakeNow = taken + 10000;
  screen.LocateGameArea();
  EXPECT_TRUE(g_browserZoomPending) << "not while another window is in front";
  EXPECT_TRUE(Keys().empty()) << "not while another window is in front";

  SetForegroundWindow(window.hwnd());
  PumpTestMessages(50);
  ASSERT_EQ(window.hwnd(), GetForegroundWindow());
  using KeyList = std::vector<std::pair<UINT, WPARAM>>;
  const KeyList ctrlZero = {
      {WM_KEYDOWN, VK_CONTROL}, {WM_KEYDOWN, 0x30}, {WM_KEYUP, 0x30}, {WM_KEYUP, VK_CONTROL}};
  struct Case {
    DWORD switched, now;
    bool sent;
  };
  // The tick count wraps after 49.7 days: the time gone is the unsigned difference.
  const Case cases[] = {
      {taken, taken + 2999, false},
      {0xFFFFFFFFu - 1000, 1998, false},
      {0xFFFFFFFFu - 1000, 1999, true},
      {taken, taken + 3000, true},
  };
  for (const Case& c : cases) {
    const std::string what =
        std::to_string(c.now - c.switched) + " ms gone since " + std::to_string(c.switched);
    g_browserZoomPending = true;
    g_windowSwitchTick = c.switched;
    g_fakeNow = c.now;
    Keys();
    screen.LocateGameArea();
    EXPECT_EQ(!c.sent, g_browserZoomPending) << what;
    EXPECT_EQ(c.sent ? ctrlZero : KeyList(), Keys()) << what;
    if (c.sent) {
      g_fakeNow += 10000;
      screen.LocateGameArea();
      EXPECT_TRUE(Keys().empty()) << what << ": once per window change";
    }
  }
}

namespace {

struct ScreenCase {
  const char* name;
  Scene scene;
  Screen popup;  // Screen::Board for none
  bool allowJoining;
  const char* state;
  int mode;
  int board;  // 1: the board reads as painted; 0: no board; -1: the game-over panel hides part
  int tokens, gameScore;  // -1: not read
};

Scene WithMarks(Scene s, std::initializer_list<int> marks, int side, bool toMove) {
  for (int m : marks) s.marks[m] = true;
  s.playerSide = side;
  s.playerToMove = toMove;
  return s;
}

Scene Over(Scene s) {
  s.screen = Screen::GameOver;
  return s;
}

Scene GreenTokens(Scene s) {
  s.greenTokens = true;
  return s;
}

const char* PopupTitle(Screen s) {
  switch (s) {
    case Screen::PlayAgain: return "Play Again?";
    case Screen::Waiting: return "Waiting for Player";
    default: return "Joining Player";
  }
}

}  // namespace

TEST_F(EdgeLocate, EveryScreenReadsWithEveryItemAtTheEdgeOfItsTolerance) {
  const ScreenCase screens[] = {
      {"board", BoardScene(kPlayBoard), Screen::Board, true, "............", 1, 1, -1, -1},
      {"board, yellow side, opponent to move", WithMarks(BoardScene(kPlayBoard), {8, 9}, 2, false),
       Screen::Board, true, "........XX..", 1, 1, -1, -1},
      {"game over", WithMarks(Over(BoardScene(kPlayBoard)), {1, 10}, 1, false), Screen::Board, true,
       ".X........X.", 1, -1, 45, 2568},
      {"results 998", ResultsScene(IDB_RESULTS_STRIP_998), Screen::Board, true, "......X.....", 2,
       0, 36, 4100},
      {"results 997, green tokens", GreenTokens(ResultsScene(IDB_RESULTS_STRIP_997)), Screen::Board,
       true, "......X.....", 2, 0, 36, 4100},
      {"results 996", ResultsScene(IDB_RESULTS_STRIP_996), Screen::Board, true, "......X.....", 2,
       0, 36, 4100},
      {"play again", ResultsScene(IDB_RESULTS_STRIP_998), Screen::PlayAgain, true, "...X........",
       2, 0, -1, -1},
      {"joining, allowed", ResultsScene(IDB_RESULTS_STRIP_998), Screen::Joining, true,
       "....X.......", 2, 0, -1, -1},
      {"joining, denied", ResultsScene(IDB_RESULTS_STRIP_998), Screen::Joining, false,
       "..X.........", 2, 0, -1, -1},
      {"waiting", ResultsScene(IDB_RESULTS_STRIP_998), Screen::Waiting, true, ".....X......", 2, 0,
       -1, -1},
  };
  for (const char* lookText : {"all:shift=edge", "all:noise=edge"}) {
    Looks looks;
    std::string error;
    ASSERT_TRUE(ParseLook(lookText, &looks, &error)) << error;
    for (const ScreenCase& c : screens) {
      SCOPED_TRACE(std::string(c.name) + ", " + lookText);
      ResetScreenReading();
      g_allowJoiningPlayer = c.allowJoining;
      Scene scene = c.scene;
      scene.looks = looks;
      Show(PaintFrame(scene));
      FakeCapture popupPicture(kPopupWidth, kPopupHeight, 0);
      std::unique_ptr<TestWindow> popup;
      if (c.popup != Screen::Board) {
        DrawFrame(PaintPopupFrame(c.popup, looks), &popupPicture);
        popup.reset(new TestWindow("GlimmoxEdgePopup", PopupTitle(c.popup), 700, 60, kPopupWidth,
                                   kPopupHeight));
        popup->ShowBitmap(popupPicture.bitmap());
      }
      GameScreen screen;
      GameStateString state;
      for (int i = 0; i < 6 && !g_areaFound; ++i) state = screen.ReadGameState();
      state = screen.ReadGameState();
      EXPECT_EQ(c.state, state);
      EXPECT_EQ(c.mode, g_anchorMode);
      EXPECT_EQ(7, g_searchSector);
      if (c.board != 0) {
        // The game-over panel over rows 1 to 5, columns 7 to 9 shows digits, not cells.
        Board expected;
        ASSERT_TRUE(ParseBoardText(kPlayBoard, scene.anchor.x, scene.anchor.y, &expected));
        ASSERT_EQ(100u, g_screenBoard.size());
        for (int i = 0; i < 100; ++i) {
          if (c.board < 0 && i / 10 >= 1 && i / 10 <= 5 && i % 10 >= 7) continue;
          EXPECT_EQ(expected[i].owner, g_screenBoard[i].owner) << "cell " << i;
          EXPECT_EQ(expected[i].marker, g_screenBoard[i].marker) << "cell " << i;
        }
        EXPECT_EQ(5, g_smallCount);
        EXPECT_EQ(308, g_yellowScore);
        EXPECT_EQ(96, g_greenScore);
      } else {
        EXPECT_TRUE(g_screenBoard.empty());
      }
      if (c.tokens >= 0) {
        EXPECT_EQ(c.tokens, screen.ReadTokensWon());
        EXPECT_EQ(c.gameScore, screen.ReadGameScore());
      }
    }
  }
}
