// The assistant's clicks as the reference game receives them: where they land in the boxes
// the reader gives (up to the last pixel inside, and the game takes them), how long the
// button is held and when the pointer comes back, all from the game's own input log, whose
// input lines carry the time the input was made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "screen/PlayControl.h"
#include "screen/GameScreen.h"
#include "screen/ScreenState.h"
#include "screen/WindowFinder.h"
#include "settings/Settings.h"
#include "tests/refgame/PaintedScreen.h"
#include "tests/refgame/RefGameProcess.h"
#include "tools/refgame/Layout.h"

using refcheck::LogField;
using refcheck::RefGameProcess;

namespace {

unsigned TimeOf(const std::string& line) {
  return static_cast<unsigned>(std::strtoul(line.c_str(), nullptr, 10));
}
int IntField(const std::string& line, const char* key) {
  return std::atoi(LogField(line, key).c_str());
}

// The first line from `from` on that holds every one of `parts`; -1 when none.
int LineWith(const std::vector<std::string>& lines, int from,
             const std::vector<std::string>& parts) {
  for (int i = from; i < static_cast<int>(lines.size()); ++i) {
    bool all = true;
    for (const std::string& p : parts) all = all && lines[i].find(p) != std::string::npos;
    if (all) return i;
  }
  return -1;
}

// A click draws x, then y, then the hold from rand(): the seed whose draws put the click at
// (dx, dy) of a w x h box, and the hold it then makes.
unsigned SeedFor(int w, int h, int dx, int dy) {
  for (unsigned seed = 1; seed < 1000000; ++seed) {
    srand(seed);
    const int x = rand() % w;
    if (x == dx && rand() % h == dy) return seed;
  }
  ADD_FAILURE() << "no seed gives " << dx << "," << dy << " of " << w << "x" << h;
  return 1;
}
// The n-th seed (from 0) whose click holds the button that long.
unsigned SeedForHold(int hold, int n) {
  for (unsigned seed = 1; seed < 100000; ++seed) {
    srand(seed);
    rand();
    rand();
    if (8 + rand() % 8 == hold && n-- == 0) return seed;
  }
  return 1;
}
int HoldOf(unsigned seed) {
  srand(seed);
  rand();
  rand();
  return 8 + rand() % 8;
}

class EdgeClick : public ::testing::Test {
protected:
  void SetUp() override {
    ResetScreenReading();
    g_autoPlay = true;
    g_alwaysPlayAgain = true;
    g_playHintOnce = false;
    g_playSpeed = 1;
  }
  void TearDown() override {
    game.Stop();
    g_autoPlay = false;
    g_hint.x.store(-1);
    g_hint.y.store(-1);
    ResetScreenReading();
  }
  void Start(const std::vector<std::string>& options) {
    std::string error;
    ASSERT_TRUE(game.Start(options, &error)) << error;
  }
  // Reads until the game area is found and then once more; the last state.
  GameStateString Settle() {
    GameStateString state;
    for (int i = 0; i < 7 && !g_areaFound; ++i) state = screen.ReadGameState();
    return screen.ReadGameState();
  }
  // Every pointer move we make reaches the game twice: as our input, and (under Wine) as the
  // X server's echo of it, which the game's process turns into a move of its own whenever
  // it gets round to its events. On a busy machine that can be after our next move, and the
  // pointer is put back where the echo says (in a trial, 16 of 200 moves made right after
  // one another were undone so, most within 10 ms). The program never clicks sooner than
  // one wait between actions after the last pointer return; so before each click, the game
  // gets that wait and handles two messages, its events in between.
  void LetTheGameTakeUpPointerEchoes() {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(game.MainWindow(), WM_NULL, 0, 0, SMTO_NORMAL, 2000, &result);
    Sleep(PlayDelayMs());
    SendMessageTimeoutA(game.MainWindow(), WM_NULL, 0, 0, SMTO_NORMAL, 2000, &result);
  }
  bool BringToFront() {
    SetForegroundWindow(game.MainWindow());
    Sleep(200);
    return GetForegroundWindow() == game.MainWindow();
  }
  // The anchor the game logged for its latest screen of this name.
  POINT LoggedAnchor(const char* screenName) {
    POINT a = {-1, -1};
    for (const std::string& line : game.LogLines()) {
      if (line.find("event=screen") == std::string::npos || LogField(line, "name") != screenName)
        continue;
      a = POINT{IntField(line, "ax"), IntField(line, "ay")};
    }
    return a;
  }

  RefGameProcess game;
  GameScreen screen;
};

}  // namespace

TEST_F(EdgeClick, HoldAndPointerReturnAsTheGameSeesThem) {
  // The board with the opponent to move: every click on a cell is logged and ignored.
  Start({"--turn", "opponent", "--delay", "600000", "--log-moves"});
  Settle();
  ASSERT_EQ(1, g_anchorMode);
  if (!BringToFront()) GTEST_SKIP() << "no foreground control here";
  RECT r;
  GetWindowRect(game.MainWindow(), &r);
  const POINT home = {r.left + 40, r.top + 60};  // the user's pointer, over the page
  SetCursorPos(home.x, home.y);
  Sleep(100);
  const int hx = screen.AnchorX() + 38 + 32 * 4, hy = screen.AnchorY() - 305 + 32 * 9;
  g_hint.x.store(hx);
  g_hint.y.store(hy);
  int lateHold = 1000, quickestReturn = 1000;
  for (int click = 0; click < 16; ++click) {
    const int hold = 8 + click % 8;
    const unsigned seed = SeedForHold(hold, click / 8);
    ASSERT_EQ(hold, HoldOf(seed));
    srand(seed);
    const int px = rand() % 6 + hx - 3, py = rand() % 6 + hy - 3;
    LetTheGameTakeUpPointerEchoes();
    const int before = game.LineCount();
    srand(seed);
    ActionList list = {11};
    screen.PlayActions(list);
    const std::string home_x = "sx=" + std::to_string(home.x),
                      home_y = "sy=" + std::to_string(home.y);
    ASSERT_GE(game.WaitForLine({"move", home_x, home_y}, 3000, before), 0) << "hold " << hold;
    const std::vector<std::string> lines = game.LogLines();
    const int press = LineWith(lines, before, {"press", "win=main"});
    ASSERT_GE(press, 0);
    const int release = LineWith(lines, press, {"release", "win=main"});
    ASSERT_GE(release, 0);
    const int back = LineWith(lines, release, {"move", home_x, home_y});
    ASSERT_GE(back, 0);
    EXPECT_EQ(px, IntField(lines[press], "wx")) << lines[press];
    EXPECT_EQ(py, IntField(lines[press], "wy")) << lines[press];
    EXPECT_EQ("cell", LogField(lines[press], "hit")) << lines[press];
    // Sleeping rounds up, and more on a busy machine: each hold and return comes at its
    // time or after it, and the quickest of them right at it.
    const int held = static_cast<int>(TimeOf(lines[release]) - TimeOf(lines[press]));
    EXPECT_GE(held, hold);
    lateHold = std::min(lateHold, held - hold);
    const int returned = static_cast<int>(TimeOf(lines[back]) - TimeOf(lines[release]));
    EXPECT_GE(returned, 20) << "hold " << hold;
    quickestReturn = std::min(quickestReturn, returned);
    POINT now;
    GetCursorPos(&now);
    EXPECT_EQ(home.x, now.x);
    EXPECT_EQ(home.y, now.y);
  }
  EXPECT_EQ(0, lateHold);
  EXPECT_EQ(20, quickestReturn);
}

TEST_F(EdgeClick, ButtonsTakeClicksOnTheLastPixelsOfTheirBoxes) {
  // The results button, then the three pop-ups; each click aimed by its seed at a corner of
  // the box the reader gives round the template it found (right and bottom excluded).
  Start({"--screen", "results", "--then", "joining,waiting", "--log-moves"});
  if (!BringToFront()) GTEST_SKIP() << "no foreground control here";
  GameStateString state = Settle();
  ASSERT_EQ("......X.....", state);
  const POINT results = LoggedAnchor("results");
  ASSERT_EQ(results.x, screen.AnchorX());

  struct Step {
    const char* name;  // the button the game names in its log
    const char* win;   // the window it is in
    int action;
    POINT hit;       // the template's centre (window coordinates)
    RECT box;        // the click box round it
    bool farCorner;  // else the near corner
  };
  auto around = [](POINT hit, int l, int t, int r, int b) {
    return RECT{hit.x + l, hit.y + t, hit.x + r, hit.y + b};
  };
  auto centre = [](const refgame::PopupButton& b) {
    edges::Placed size = edges::TemplateSize(b.bitmap);
    return POINT{b.left + size.width / 2, b.top + size.height / 2};
  };
  const Step steps[] = {
      {"results-play-again", "main", 6, results, around(results, 30, -12, 152, 15), true},
      {"play-again", "play-again", 3, centre(refgame::kPlayAgainButton),
       around(centre(refgame::kPlayAgainButton), -35, -15, 35, 12), true},
      {"yes", "joining", 4, centre(refgame::kYesButton),
       around(centre(refgame::kYesButton), -15, -12, 15, 12), false},
      {"start-game", "waiting", 5, centre(refgame::kStartGameButton),
       around(centre(refgame::kStartGameButton), -35, -12, 35, 12), true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    // The pop-up may take a moment to come up.
    for (int i = 0; i < 40 && state[s.action] != 'X'; ++i, Sleep(50))
      state = screen.ReadGameState();
    ASSERT_EQ('X', state[s.action]);
    const RECT& expected = s.box;
    const RECT& region = screen.Region(s.action);
    EXPECT_EQ(expected.left, region.left);
    EXPECT_EQ(expected.top, region.top);
    EXPECT_EQ(expected.right, region.right);
    EXPECT_EQ(expected.bottom, region.bottom);
    const int w = expected.right - expected.left, h = expected.bottom - expected.top;
    const int dx = s.farCorner ? w - 1 : 0, dy = s.farCorner ? h - 1 : 0;
    LetTheGameTakeUpPointerEchoes();
    srand(SeedFor(w, h, dx, dy));
    const int before = game.LineCount();
    ActionList list = {s.action};
    screen.PlayActions(list);
    const int press = game.WaitForLine({"press", "win=" + std::string(s.win)}, 3000, before);
    ASSERT_GE(press, 0);
    const std::string line = game.LogLines()[press];
    EXPECT_EQ(expected.left + dx, IntField(line, "wx")) << line;
    EXPECT_EQ(expected.top + dy, IntField(line, "wy")) << line;
    EXPECT_EQ(s.name, LogField(line, "name")) << line;
    EXPECT_EQ("pressed", LogField(line, "result")) << line;
    state = screen.ReadGameState();
  }
  EXPECT_GE(game.WaitForLine({"event=start", "game=2"}, 3000), 0);
}
