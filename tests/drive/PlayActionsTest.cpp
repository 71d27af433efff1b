// GameScreen::PlayActions against a window of the test's own that records every press.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "screen/PlayControl.h"
#include "engine/Engine.h"
#include "screen/GameScreen.h"
#include "screen/MouseInput.h"
#include "settings/Settings.h"
#include "tests/common/TestWindow.h"

namespace {

const int kWindowX = 40, kWindowY = 30, kWidth = 620, kHeight = 700;
const int kAnchorX = 150, kAnchorY = 300;

// Action codes, short for the tables below.
const int kGameOver = kFlagGameOverMark, kNo = kFlagNoButton, kPlayAgain = kFlagPlayAgainButton,
          kYes = kFlagYesButton, kStart = kFlagStartGameButton, kResults = kFlagResultsButton,
          kUnplaced = kFlagUnused7, kYellowSide = kFlagYellowSide,
          kOpponentToMove = kFlagOpponentToMove, kFrozen = kFlagBoardFrozen, kHint = kActionHint;

struct Press {
  UINT message;
  POINT point;  // client = window-relative: the window has no frame
  DWORD time;   // when the press was made (GetMessageTime)
};

void SetHint(int x, int y) {
  g_hint.x.store(x);
  g_hint.y.store(y);
}

class PlayActionsTest : public ::testing::Test {
protected:
  void SetUp() override {
    Record(recorder);
    ASSERT_NE(window, nullptr);
    SetForegroundWindow(window);
    WaitWithMessages(100);
    ASSERT_EQ(GetForegroundWindow(), window);
    screen.SetGameWindow(window);
    screen.SetAnchor(kAnchorX, kAnchorY);
    screen.SetupRegions();
    g_autoPlay = true;
    g_playHintOnce = false;
    g_alwaysPlayAgain = true;
    g_playSpeed = 1;
    SetHint(-1, -1);
    SetCursorPos(kWindowX + kWidth + 200, kWindowY + 500);  // off the window
    WaitWithMessages(30);
  }
  void TearDown() override {
    screen.SetGameWindow(nullptr);
    g_autoPlay = false;
    g_playSpeed = 7;
    SetHint(-1, -1);
  }

  // Every press on the window goes to `presses`.
  void Record(TestWindow& target) {
    target.Listen([this](UINT msg, WPARAM, LPARAM lp) {
      if (msg != WM_LBUTTONDOWN && msg != WM_RBUTTONDOWN && msg != WM_MBUTTONDOWN) return false;
      presses.push_back(Press{msg, POINT{(short)LOWORD(lp), (short)HIWORD(lp)},
                              static_cast<DWORD>(GetMessageTime())});
      return true;
    });
  }

  // Plays the list; the presses that arrived are left in `presses`.
  void Play(ActionList list) {
    presses.clear();
    screen.PlayActions(list);
    WaitWithMessages(40);  // let the last presses arrive
  }

  // True when the point lies in the click box of the action (regions overlap, so the
  // box of the expected action is the one to test).
  bool InBox(int action, POINT p) const {
    RECT r;
    if (action == kHint) {
      Move h = GetHint();
      r = RECT{h.x - 3, h.y - 3, h.x + 3, h.y + 3};
    } else {
      r = screen.Region(action);
    }
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
  }

  // Plays the list and checks that exactly the expected actions were clicked, in order,
  // each inside its box.
  void ExpectClicks(const ActionList& list, const std::vector<int>& expected, const char* what) {
    const unsigned sentBefore = ClicksSent();
    Play(list);
    EXPECT_EQ(ClicksSent() - sentBefore, expected.size()) << what;
    ASSERT_EQ(presses.size(), expected.size()) << what;
    if (!presses.empty()) {
      // The record of the last click names the point that arrived.
      EXPECT_EQ(LastClick().point.x, presses.back().point.x) << what;
      EXPECT_EQ(LastClick().point.y, presses.back().point.y) << what;
    }
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(presses[i].message, static_cast<UINT>(WM_LBUTTONDOWN)) << what;
      EXPECT_TRUE(InBox(expected[i], presses[i].point))
          << what << ": press " << i << " at " << presses[i].point.x << "," << presses[i].point.y
          << " is not in the box of action " << expected[i];
    }
  }

  std::vector<Press> presses;
  TestWindow recorder{"PlayActionsRecorder", "recorder", kWindowX, kWindowY, kWidth, kHeight, 0,
                      WS_EX_TOPMOST};
  HWND window = recorder.hwnd();
  GameScreen screen;
};

TEST_F(PlayActionsTest, EachClickLandsInItsBoxAndThePointerGoesBack) {
  SetHint(200, 150);
  for (int action : {kGameOver, kNo, kPlayAgain, kYes, kStart, kResults, kYellowSide,
                     kOpponentToMove, kFrozen, kHint}) {
    for (int round = 0; round < 3; ++round) {
      POINT before;
      GetCursorPos(&before);
      std::string what = "action " + std::to_string(action);
      ExpectClicks({action}, {action}, what.c_str());
      POINT after;
      GetCursorPos(&after);
      EXPECT_EQ(after.x, before.x) << "action " << action;
      EXPECT_EQ(after.y, before.y) << "action " << action;
    }
  }
}

TEST_F(PlayActionsTest, HintBoxSpansThreePixelsEachWay) {
  SetHint(300, 200);
  int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
  for (int i = 0; i < 60; ++i) {
    Play({kHint});
    ASSERT_EQ(presses.size(), 1u);
    POINT p = presses[0].point;
    minX = std::min<int>(minX, p.x), maxX = std::max<int>(maxX, p.x);
    minY = std::min<int>(minY, p.y), maxY = std::max<int>(maxY, p.y);
  }
  EXPECT_GE(minX, 297);
  EXPECT_LE(maxX, 302);
  EXPECT_GE(minY, 197);
  EXPECT_LE(maxY, 202);
}

// Which actions of a list are clicked under each setting; the list stops where the first
// refused action stands.
TEST_F(PlayActionsTest, StopsWhereTheRulesSay) {
  struct Case {
    const char* what;
    bool autoPlay, playAgain, hintOnce, foreground;
    ActionList list;
    std::vector<int> clicked;
    int covered = -1;  // a window of another program lies over this region's box
  };
  const Case cases[] = {
      {"plain list", true, true, false, true, {kYes, kStart, kNo}, {kYes, kStart, kNo}},
      {"auto-play off", false, true, false, true, {kYes, kStart}, {}},
      {"play again off stops at Play Again",
       true,
       false,
       false,
       true,
       {kYes, kPlayAgain, kStart},
       {kYes}},
      {"play again off stops at the results", true, false, false, true, {kResults}, {}},
      {"play-hint run clicks Play Again and the results",
       true,
       false,
       true,
       true,
       {kPlayAgain, kResults},
       {kPlayAgain, kResults}},
      {"not in front: pop-up buttons",
       true,
       true,
       false,
       false,
       {kNo, kPlayAgain, kYes, kStart},
       {kNo, kPlayAgain, kYes, kStart}},
      {"not in front: the game-over mark ends the list",
       true,
       true,
       false,
       false,
       {kGameOver, kYes},
       {}},
      {"not in front: the results end the list", true, true, false, false, {kResults, kYes}, {}},
      {"not in front: the hint ends the list", true, true, false, false, {kHint, kYes}, {}},
      {"codes outside 0..11 and empty boxes click nothing",
       true,
       true,
       false,
       true,
       {-1, kFlagCount, kUnplaced, kYes, 1000, kHint},
       {kYes}},
      {"empty list", true, true, false, true, {}, {}},
      {"a covered box is not clicked, the list goes on",
       true,
       true,
       false,
       true,
       {kYes, kPlayAgain},
       {kPlayAgain},
       kYes},
  };
  for (const Case& c : cases) {
    g_autoPlay = c.autoPlay;
    g_alwaysPlayAgain = c.playAgain;
    g_playHintOnce = c.hintOnce;
    std::unique_ptr<TestWindow> other;
    if (!c.foreground) {
      other =
          std::make_unique<TestWindow>("PlayActionsRecorder", "other", 900, 700, 100, 100, 0, 0);
      Record(*other);
      SetForegroundWindow(other->hwnd());
      WaitWithMessages(50);
      ASSERT_NE(GetForegroundWindow(), window) << c.what;
    }
    HWND cover = nullptr;
    if (c.covered >= 0) {
      // Over the whole box, above the topmost game window, without taking the foreground.
      const RECT& box = screen.Region(c.covered);
      cover = CreateWindowExA(WS_EX_TOPMOST | WS_EX_NOACTIVATE, "PlayActionsRecorder", "", WS_POPUP,
                              kWindowX + box.left, kWindowY + box.top, box.right - box.left,
                              box.bottom - box.top, nullptr, nullptr, GetModuleHandleA(nullptr),
                              nullptr);
      ShowWindow(cover, SW_SHOWNOACTIVATE);
      SetForegroundWindow(window);
      WaitWithMessages(50);
      ASSERT_EQ(GetForegroundWindow(), window) << c.what;
    }
    ExpectClicks(c.list, c.clicked, c.what);
    if (cover) DestroyWindow(cover);
    if (other) {
      other.reset();
      SetForegroundWindow(window);
      WaitWithMessages(50);
    }
  }
}

TEST_F(PlayActionsTest, WaitsAfterEveryActionButTheLast) {
  // [unplaced, yes, -3, yes]: the unclicked actions are waited after as well, so the first
  // press comes one wait of 301 ms after the start and the second two waits after the first;
  // nothing is waited after the last. Timed from the presses themselves, so that the work
  // around the list (a busy machine makes it slow) does not count.
  const DWORD start = GetTickCount();
  presses.clear();
  ActionList list = {kUnplaced, kYes, -3, kYes};
  screen.PlayActions(list);
  const DWORD returned = GetTickCount();
  WaitWithMessages(40);  // let the last presses arrive
  ASSERT_EQ(presses.size(), 2u);
  const DWORD first = presses[0].time - start, between = presses[1].time - presses[0].time;
  EXPECT_GE(first, 301u - 20u);
  EXPECT_LT(first, 2u * 301u) << "two waits before the first press";
  EXPECT_GE(between, 2u * 301u - 20u);
  EXPECT_LT(between, 3u * 301u) << "three waits between the presses";
  EXPECT_LT(returned - presses[1].time, 301u) << "a wait after the last action";
}

TEST_F(PlayActionsTest, ClicksNothingWithoutAGameAreaHintOrWindow) {
  ExpectClicks({kHint}, {}, "no hint");
  screen.SetAnchor(0, 0);
  ExpectClicks({kYes}, {}, "game area not located");
  screen.SetAnchor(kAnchorX, kAnchorY);
  recorder.Destroy();
  ExpectClicks({kYes, kStart}, {}, "window gone");
}

TEST_F(PlayActionsTest, RegionsBeyondTheWindowAreNotClicked) {
  // The frozen-board mark's region ends at anchor x + 407: exactly at the window's width
  // still counts as inside.
  screen.SetAnchor(kWidth - 407, kAnchorY);
  screen.SetupRegions();
  ExpectClicks({kFrozen}, {kFrozen}, "corner at the window's width");
  screen.SetAnchor(kWidth - 406, kAnchorY);
  screen.SetupRegions();
  ExpectClicks({kFrozen}, {}, "corner one past the window's width");
}

TEST_F(PlayActionsTest, HeldPrimaryButtonClicksNothing) {
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;  // pressed off the window
  SendInput(1, &in, sizeof(in));
  WaitWithMessages(30);
  Play({kYes, kStart});
  in.mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(1, &in, sizeof(in));
  WaitWithMessages(30);
  EXPECT_TRUE(presses.empty());
}

// Handlers run during the waits: one that switches auto-play off ends the list, and one
// that empties the caller's list does no harm.
std::vector<int>* g_callerList = nullptr;
void CALLBACK StopAutoPlay(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  if (g_callerList) g_callerList->clear();
  g_autoPlay = false;
}

TEST_F(PlayActionsTest, HandlersDuringTheWaitCanEndTheList) {
  ActionList list = {kYes, kStart, kNo};
  g_callerList = &list;
  UINT_PTR timer = SetTimer(nullptr, 0, 100, StopAutoPlay);
  ASSERT_NE(timer, 0u);
  presses.clear();
  screen.PlayActions(list);
  WaitWithMessages(40);
  g_callerList = nullptr;
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_TRUE(InBox(kYes, presses[0].point));
}

}  // namespace
