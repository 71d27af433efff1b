// The main dialog's button handlers and steps against the reference game: the auto-play
// toggle, Play Hint, Show Hint, the play-time limit's "play again", Collapse, the take-over
// hold, and a move in flight that a modal dialog or the window's close ends.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "screen/PlayControl.h"
#include "app/MainDlgState.h"
#include "app/TakeOverWatch.h"
#include "resources/ControlIds.h"
#include "screen/ScreenState.h"
#include "settings/Settings.h"
#include "tests/app/DialogFixture.h"
#include "tests/common/TestWindow.h"

namespace {

class MainDlgSteps : public MainDlgTest {
protected:
  ::testing::AssertionResult ShowEndScreen(int flag);
};

// The timers really run: the dialog plays by itself.
class MainDlgRunning : public MainDlgTest {
protected:
  bool TimersRun() const override { return true; }
};

POINT Cursor() {
  POINT p;
  GetCursorPos(&p);
  return p;
}

bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }

TEST_F(MainDlgSteps, SwitchingOnAndItsRefusal) {
  struct Row {
    const char* what;
    int button;
    bool locatable;
    const char* timers;
    int lift;  // how far the pointer went up
    bool autoPlayAfter;
  };
  const char* kOn = "+105:500 -106 +107:1000 +109:500";
  const Row rows[] = {
      {"AutoPlay: on, the pointer 25 pixels up", IDC_AUTOPLAY, true, kOn, 25, true},
      {"Play Hint: on, the pointer stays", IDC_PLAYHINT, true, kOn, 0, true},
      {"AutoPlay, the area not locatable: nothing changes", IDC_AUTOPLAY, false, "", 0, false},
      {"Play Hint, the area not locatable: nothing changes", IDC_PLAYHINT, false, "", 0, false},
      // After a refused Play Hint, AutoPlay is a whole run again, with the pointer move.
      {"AutoPlay after the refused Play Hint", IDC_AUTOPLAY, true, kOn, 25, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Play Hint asks for a known area; then the game goes, and locating fails.
    ASSERT_TRUE(ui->Locate());
    if (!r.locatable) ShowWindow(game.Window(), SW_HIDE);
    SetCursorPos(kOffBoth.x, kOffBoth.y);
    TakeTimerCalls();
    Click(r.button);
    EXPECT_EQ(TakeTimerCalls(), r.timers);
    if (r.autoPlayAfter) {
      EXPECT_TRUE(AutoPlayIsOn());
    } else {
      EXPECT_FALSE(g_autoPlay);
    }
    EXPECT_EQ(g_playHintOnce, r.autoPlayAfter && r.button == IDC_PLAYHINT);
    EXPECT_EQ(Cursor().y, kOffBoth.y - r.lift);
    EXPECT_EQ(Cursor().x, kOffBoth.x);
    // The look: the hint buttons are disabled while auto-play is on.
    EXPECT_EQ(Enabled(ui->hwnd(), IDC_PLAYHINT), !r.autoPlayAfter);
    if (g_autoPlay) {
      Click(IDC_AUTOPLAY);
      EXPECT_EQ(TakeTimerCalls(), "-105 -106 -107 -109");
      EXPECT_FALSE(g_autoPlay);
      EXPECT_FALSE(g_playHintOnce);
    }
    ShowWindow(game.Window(), SW_SHOWNOACTIVATE);
  }
}

TEST_F(MainDlgSteps, EverySwitchWithAPlayTimeLimitMeansPlayAgain) {
  struct Row {
    const char* what;
    int playTime;
    bool playAgain;  // before the switch on
    bool afterOn, afterLimit, afterOff;
  };
  const Row rows[] = {
      {"a limit: cleared by the limit, set again by the switch off", 0, true, true, false, true},
      {"a limit: set at the switch on", 5, false, true, false, true},
      {"never stop: the switches leave it", 6, false, false, false, false},
      {"never stop, on", 6, true, true, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    g_playTime = r.playTime;
    g_alwaysPlayAgain = r.playAgain;
    Click(IDC_AUTOPLAY);
    ASSERT_TRUE(AutoPlayIsOn());
    EXPECT_EQ(g_alwaysPlayAgain, r.afterOn);
    PostTimer(ui->hwnd(), TIMER_PLAY_TIME_LIMIT);
    EXPECT_EQ(g_alwaysPlayAgain, r.afterLimit);
    Click(IDC_AUTOPLAY);
    ASSERT_FALSE(g_autoPlay);
    EXPECT_EQ(g_alwaysPlayAgain, r.afterOff);
  }
}

TEST_F(MainDlgSteps, TwoCollapsePressesRestoreEverything) {
  const int ids[] = {IDC_AUTOPLAY, IDC_SHOWHINT, IDC_PLAYHINT, IDC_COLLAPSE};
  auto rectOf = [](HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    return r;
  };
  const RECT window = rectOf(ui->hwnd());
  RECT buttons[4];
  for (int i = 0; i < 4; ++i) buttons[i] = rectOf(GetDlgItem(ui->hwnd(), ids[i]));
  CString text;

  Click(IDC_COLLAPSE);
  RECT shorter = rectOf(ui->hwnd());
  EXPECT_EQ(shorter.bottom, window.bottom - 232);
  EXPECT_EQ(shorter.top, window.top);
  EXPECT_EQ(shorter.right, window.right);
  for (int i = 0; i < 4; ++i) {
    RECT r = rectOf(GetDlgItem(ui->hwnd(), ids[i]));
    EXPECT_EQ(r.top, buttons[i].top - 232) << ids[i];
    EXPECT_EQ(r.left, buttons[i].left) << ids[i];
  }
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(ui->hwnd(), IDC_DISPLAY)));
  EXPECT_FALSE(Enabled(ui->hwnd(), IDC_SHOWHINT));
  dlg().GetDlgItemText(IDC_COLLAPSE, text);
  EXPECT_STREQ(text, "Expand");
  EXPECT_FALSE(dlg().m_expanded);
  // Auto-play going off while collapsed leaves Show Hint disabled.
  Click(IDC_AUTOPLAY);
  Click(IDC_AUTOPLAY);
  EXPECT_FALSE(Enabled(ui->hwnd(), IDC_SHOWHINT));

  Click(IDC_COLLAPSE);
  RECT back = rectOf(ui->hwnd());
  EXPECT_TRUE(EqualRect(&back, &window));
  for (int i = 0; i < 4; ++i) {
    RECT r = rectOf(GetDlgItem(ui->hwnd(), ids[i]));
    EXPECT_TRUE(EqualRect(&r, &buttons[i])) << ids[i];
  }
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(ui->hwnd(), IDC_DISPLAY)));
  EXPECT_TRUE(Enabled(ui->hwnd(), IDC_SHOWHINT));
  dlg().GetDlgItemText(IDC_COLLAPSE, text);
  EXPECT_STREQ(text, "Collapse");
  EXPECT_TRUE(dlg().m_expanded);
}

// Closes the message box titled "modal" (a plain function: the 32-bit build cannot turn a
// lambda into a CALLBACK pointer).
void CALLBACK CloseModalBox(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  if (HWND box = FindWindowA(nullptr, "modal")) PostMessageA(box, WM_COMMAND, IDOK, 0);
}

// A list of two clicks with a wait between them: what happens in the wait decides whether
// the second click goes.
TEST_F(MainDlgSteps, AMoveInFlightEndsWithAModalDialogOrTheWindowsClose) {
  enum Interruption { kNothing, kModalDialog, kClose };
  struct Row {
    const char* what;
    Interruption during;
    size_t presses;
  };
  const Row rows[] = {
      {"nothing in between: both clicks", kNothing, 2},
      {"a modal dialog opened in the wait: one click", kModalDialog, 1},
      {"the window closed in the wait: one click", kClose, 1},
  };
  // Opens a message box over the dialog, closed again after 200 ms.
  TestWindow opener("ModalOpener", "opener", kOffBoth.x, kOffBoth.y, 20, 20);
  const UINT kOpen = WM_APP + 1;
  HWND dialog = ui->hwnd();
  opener.Listen([dialog, kOpen](UINT message, WPARAM, LPARAM) {
    if (message != kOpen) return false;
    SetTimer(nullptr, 0, 200, &CloseModalBox);
    MessageBoxA(dialog, "in the wait", "modal", MB_OK);
    return true;
  });
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ASSERT_TRUE(ui->Locate());
    g_autoPlay = true;
    const size_t before = game.Presses().size();
    if (r.during == kModalDialog) PostMessageA(opener.hwnd(), kOpen, 0, 0);
    if (r.during == kClose) PostMessageA(dialog, WM_CLOSE, 0, 0);
    // A pop-up's button, clicked even with the game out of front (as it is behind the
    // message box): the region lies below the board, where the game ignores the press.
    ActionList list = {kFlagNoButton, kFlagNoButton};
    screen().PlayActions(list);
    EXPECT_EQ(SettledCount([&] { return game.Presses().size() - before; }, r.presses, 500),
              r.presses);
    g_autoPlay = false;
  }
}

// The game's end screen in front, as auto-play finds it: the game window itself, or the
// "Play Again?" pop-up above it (the game's own pop-up is a window of its own, which the
// switch-on's activation of the game window puts behind it; a page's pop-up stays in front).
::testing::AssertionResult MainDlgSteps::ShowEndScreen(int flag) {
  if (HWND popup = FindWindowA(nullptr, "Play Again?")) {
    SetWindowPos(popup, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(popup);
  } else {
    BringGameToFront();
  }
  GameStateString state;
  if (PumpUntil([&] { return HasFlag(state = screen().ReadGameState(), flag); }, 3000))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "flag " << flag << " does not show: " << state;
}

// With "play again" off, an end-of-game screen ends the run before any move is in flight:
// the buttons work at once afterwards.
TEST_F(MainDlgSteps, TheStopRuleLeavesNoMoveInFlight) {
  const struct {
    const char* what;
    const char* screen;
    int flag;
  } rows[] = {
      {"the results screen", "results", kFlagResultsButton},
      {"the \"Play Again?\" pop-up", "play-again", kFlagPlayAgainButton},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    RestartGame({"--screen", r.screen});
    g_alwaysPlayAgain = false;
    Click(IDC_AUTOPLAY);
    ASSERT_TRUE(AutoPlayIsOn());
    ASSERT_TRUE(ShowEndScreen(r.flag));
    const size_t presses = game.Presses().size();
    TakeTimerCalls();
    PostTimer(ui->hwnd(), TIMER_AUTOPLAY);
    EXPECT_EQ(TakeTimerCalls(), "-105 -105 -106 -107 -109");
    EXPECT_FALSE(g_autoPlay);
    EXPECT_TRUE(dlg().m_ready) << "no move is in flight after the stop";
    EXPECT_TRUE(Enabled(ui->hwnd(), IDC_SHOWHINT));
    EXPECT_TRUE(Enabled(ui->hwnd(), IDC_PLAYHINT));

    // Show Hint reads the game and shows it.
    dlg().GetDisplay().SetGameState("");
    Click(IDC_SHOWHINT);
    EXPECT_EQ(dlg().GetDisplay().GetGameState().size(), size_t(kFlagCount)) << "Show Hint";
    // Play Hint starts its one-move run.
    Click(IDC_PLAYHINT);
    EXPECT_TRUE(AutoPlayIsOn()) << "Play Hint after the stop";
    EXPECT_TRUE(g_playHintOnce);
    Click(IDC_AUTOPLAY);
    ASSERT_FALSE(g_autoPlay);
    EXPECT_EQ(game.Presses().size(), presses) << "nothing is clicked";
    // AutoPlay, now with "play again": its first step clicks the screen's button.
    g_alwaysPlayAgain = true;
    Click(IDC_AUTOPLAY);
    ASSERT_TRUE(AutoPlayIsOn()) << "AutoPlay after the stop";
    ASSERT_TRUE(ShowEndScreen(r.flag));
    TakeTimerCalls();
    PostTimer(ui->hwnd(), TIMER_AUTOPLAY);
    EXPECT_EQ(TakeTimerCalls(), "-105 +105:301");
    EXPECT_TRUE(PumpUntil([&] { return game.Presses().size() > presses; }, 3000))
        << "the step after the stop clicked nothing";
    EXPECT_TRUE(g_autoPlay);
    Click(IDC_AUTOPLAY);
  }
}

// The engine answers at once when it has searched the position already: the run ends at
// that step, with no wait for a search.
TEST_F(MainDlgSteps, PlayHintEndsAfterAMoveTheEngineGaveAtOnce) {
  BringGameToFront();
  PlanMove();
  const size_t moves = PlayedMoves();
  Click(IDC_PLAYHINT);
  ASSERT_TRUE(AutoPlayIsOn());
  TakeTimerCalls();
  PostTimer(ui->hwnd(), TIMER_AUTOPLAY);
  EXPECT_EQ(TakeTimerCalls(), "-105 -105 -106 -107 -109");
  EXPECT_FALSE(g_autoPlay);
  EXPECT_FALSE(g_playHintOnce);
  EXPECT_TRUE(dlg().m_ready);
  EXPECT_EQ(SettledCount([&] { return PlayedMoves() - moves; }, 1, 1000), 1u);
}

// Side 2 with the other player to move: the engine has nothing to play and starts no search.
const std::vector<std::string> kNothingToPlay = {"--side", "yellow", "--opponent-first", "--delay",
                                                 "600000"};

TEST_F(MainDlgSteps, PlayHintWithNothingToPlayGivesUpThreeSecondsAfterThePress) {
  RestartGame(kNothingToPlay);
  const GameStateString state = screen().ReadGameState();
  ASSERT_TRUE(HasFlag(state, kFlagYellowSide) && HasFlag(state, kFlagOpponentToMove)) << state;
  const size_t presses = game.Presses().size();
  Click(IDC_PLAYHINT);
  ASSERT_TRUE(AutoPlayIsOn());
  const struct {
    const char* what;
    DWORD sincePress;
    const char* timers;
    bool autoPlayAfter;
  } rows[] = {
      {"pressed 2 s ago: the run goes on", 2000, "-105 +105:301", true},
      {"pressed 3 s ago: the run ends", 3000, "-105 -105 -106 -107 -109", false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    g_playHintTick = GetTickCount() - r.sincePress;
    TakeTimerCalls();
    PostTimer(ui->hwnd(), TIMER_AUTOPLAY);
    EXPECT_EQ(TakeTimerCalls(), r.timers);
    EXPECT_EQ(g_autoPlay, r.autoPlayAfter);
    EXPECT_EQ(g_playHintOnce, r.autoPlayAfter);
    EXPECT_TRUE(dlg().m_ready);
  }
  EXPECT_EQ(game.Presses().size(), presses);
}

TEST_F(MainDlgRunning, PlayHintPlaysOneMoveThenStops) {
  BringGameToFront();
  ASSERT_TRUE(
      PumpUntil([this] { return !HasFlag(screen().ReadGameState(), kFlagOpponentToMove); }, 5000));
  const size_t moves = PlayedMoves();
  const size_t presses = game.Presses().size();
  Click(IDC_PLAYHINT);
  ASSERT_TRUE(AutoPlayIsOn());
  EXPECT_TRUE(PumpUntil([] { return !g_autoPlay; }, 8000)) << "the run did not end";
  EXPECT_FALSE(g_playHintOnce);
  // Nothing more after the run: the opponent's reply and the next tick come and go.
  EXPECT_EQ(SettledCount([&] { return PlayedMoves() - moves; }, 1, 1500), 1u);
  EXPECT_EQ(game.Presses().size(), presses + 1);
  EXPECT_TRUE(dlg().m_ready);
}

// The steps come every 301 ms and find nothing to play; the run ends at the first of them
// 3000 ms or more after the press, never before.
TEST_F(MainDlgRunning, PlayHintWithNothingToPlayEndsThreeSecondsAfterThePress) {
  RestartGame(kNothingToPlay);
  BringGameToFront();
  const size_t presses = game.Presses().size();
  const DWORD pressed = GetTickCount();
  Click(IDC_PLAYHINT);
  ASSERT_TRUE(AutoPlayIsOn());
  ASSERT_TRUE(PumpUntil([] { return !g_autoPlay; }, 10000)) << "the run did not end";
  EXPECT_GE(GetTickCount() - pressed, 3000u);
  EXPECT_FALSE(g_playHintOnce);
  EXPECT_TRUE(dlg().m_ready);
  EXPECT_EQ(game.Presses().size(), presses);
}

// Searches started while it lives wait at their first sample until it is released.
class HeldSearch {
public:
  HeldSearch() {
    s_hold = true;
    g_searchSampleHook = [](int32_t) {
      while (s_hold) Sleep(1);
    };
  }
  ~HeldSearch() {
    Release();
    g_searchSampleHook = nullptr;
  }
  void Release() { s_hold = false; }

private:
  static std::atomic<bool> s_hold;
};
std::atomic<bool> HeldSearch::s_hold{false};

TEST_F(MainDlgRunning, ShowHintDuringASearchShowsTheHintOfTheSearchThatEnds) {
  g_alwaysHint = true;  // the marker stays for a few paints
  BringGameToFront();
  ASSERT_TRUE(
      PumpUntil([this] { return !HasFlag(screen().ReadGameState(), kFlagOpponentToMove); }, 5000));
  // An earlier search, held at its first sample until Show Hint has been pressed.
  HeldSearch held;
  g_settingsChanged = true;
  dlg().GetEngine().GetActions(screen().ReadGameState());
  ASSERT_TRUE(IsEngineBusy());
  // A marker from before: the answer during the search must not replace it.
  dlg().GetDisplay().SetActions({kFlagNoButton});
  const POINT before = dlg().GetDisplay().GetHintPoint(0);
  ASSERT_NE(before.x, -1);
  TakeTimerCalls();
  Click(IDC_SHOWHINT);
  EXPECT_EQ(TakeTimerCalls(), "+110:20");
  EXPECT_EQ(dlg().GetDisplay().GetHintPoint(0).x, before.x) << "the answer is dropped";
  EXPECT_EQ(dlg().GetDisplay().GetHintPoint(0).y, before.y);
  held.Release();
  std::string calls;
  ASSERT_TRUE(PumpUntil(
      [&] {
        calls += TakeTimerCalls();
        return calls.find("-110") != std::string::npos;
      },
      5000));
  ASSERT_FALSE(IsEngineBusy());
  const Move hint = GetHint();
  ASSERT_TRUE(IsHintValid(hint));
  const POINT expected = TandrelDisplay::MapHint(g_boardRect, POINT{hint.x, hint.y});
  EXPECT_EQ(dlg().GetDisplay().GetHintPoint(0).x, expected.x);
  EXPECT_EQ(dlg().GetDisplay().GetHintPoint(0).y, expected.y);
  EXPECT_EQ(dlg().GetDisplay().GetGameState().size(), size_t(kFlagCount));
}

TEST_F(MainDlgRunning, AStillHoldOfThreeSecondsTakesOver) {
  RECT button;
  GetWindowRect(GetDlgItem(ui->hwnd(), IDC_AUTOPLAY), &button);
  const struct {
    const char* what;
    POINT at;
    bool stops;
  } rows[] = {
      {"held off the AutoPlay button: auto-play goes off", kOffBoth, true},
      {"held on the AutoPlay button: auto-play goes on",
       {(button.left + button.right) / 2, (button.top + button.bottom) / 2},
       false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    Click(IDC_AUTOPLAY);
    ASSERT_TRUE(AutoPlayIsOn());
    dlg().m_ready = false;  // ticks without steps: only the watch runs
    const DWORD start = GetTickCount();
    {
      HeldButton held(r.at.x, r.at.y);
      PumpUntil([] { return !g_autoPlay; }, 4500);
      EXPECT_EQ(!g_autoPlay, r.stops);
      // The first tick that finds the button down starts the hold, after `start`.
      if (r.stops) {
        EXPECT_GE(GetTickCount() - start, 3000u);
      }
      FlushMouseMessages();
    }
    FlushMouseMessages();
    dlg().m_ready = true;
    if (g_autoPlay) Click(IDC_AUTOPLAY);
  }
}

TEST_F(MainDlgRunning, TheGameIsBroughtBackToTheFront) {
  // Wine under Xvfb honours foreground changes, so the real switch is tested here.
  TestWindow other("OtherProgram", "other", kOffBoth.x - 200, kOffBoth.y - 200, 100, 100, 0, 0);
  Click(IDC_AUTOPLAY);
  ASSERT_TRUE(AutoPlayIsOn());
  dlg().m_ready = false;  // no steps: only the keep-in-front check runs
  ASSERT_TRUE(PumpUntil([this] { return screen().IsForeground(); }, 2000));
  SetForegroundWindow(other.hwnd());
  const DWORD start = GetTickCount();
  ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == other.hwnd(); }, 2000));
  ASSERT_TRUE(PumpUntil([this] { return screen().IsForeground(); }, 6000));
  const DWORD took = GetTickCount() - start;
  EXPECT_GE(took, 3000u);
  EXPECT_LE(took, 6000u);  // one grace and a tick or two, on a busy machine too
  dlg().m_ready = true;
}

// Measurement (skipped unless GLIMMOX_MEASURE is set): with the hint always shown and
// auto-play off, how long after the opponent's move on the board the monitoring step starts
// the search, how long the search takes, and when the hint shows.
std::atomic<DWORD> g_firstSampleAt{0};
std::atomic<DWORD> g_lastSampleAt{0};
std::atomic<int> g_samples{0};

void NoteSample(int32_t) {
  const DWORD now = GetTickCount();
  DWORD none = 0;
  g_firstSampleAt.compare_exchange_strong(none, now);
  g_lastSampleAt = now;
  ++g_samples;
}

TEST_F(MainDlgRunning, MeasureHintAfterAMove) {
  if (!getenv("GLIMMOX_MEASURE")) GTEST_SKIP() << "set GLIMMOX_MEASURE to run";
  g_alwaysHint = true;
  ui->dlg().SetTimer(TIMER_MONITOR, 500);
  game.Stop();
  for (int run = 0; run < 5; ++run) {
    // A new game whose opponent moves first, after 6 s: the assistant has found it and
    // shown the hint for the first position by then.
    RefGame fresh;
    ASSERT_TRUE(
        fresh.Start({"--opponent-first", "--delay", "6000", "--seed", std::to_string(20 + run)}));
    auto moved = [&fresh] { return !RefLines(fresh.Log(), "game", "move").empty(); };
    Engine::ResetHint();  // the hint of the last game's position goes
    ASSERT_TRUE(PumpUntil([] { return IsHintValid(GetHint()) && !IsEngineBusy(); }, 6000));
    ASSERT_FALSE(moved()) << "the first hint came too late to measure";
    g_searchSampleHook = &NoteSample;
    g_firstSampleAt = 0;
    g_samples = 0;
    ASSERT_TRUE(PumpUntil(moved, 10000));
    const DWORD movedAt = GetTickCount();
    ASSERT_TRUE(PumpUntil([] { return g_firstSampleAt != 0 && !IsEngineBusy(); }, 5000));
    const Move hint = GetHint();
    auto shown = [&] {
      const POINT at = TandrelDisplay::MapHint(g_boardRect, POINT{hint.x, hint.y});
      const POINT p = dlg().GetDisplay().GetHintPoint(0);
      return IsHintValid(hint) && p.x == at.x && p.y == at.y;
    };
    ASSERT_TRUE(PumpUntil(shown, 3000));
    const DWORD shownAt = GetTickCount();
    g_searchSampleHook = nullptr;
    printf("hint-after-move run=%d to-search-ms=%ld search-ms=%lu samples=%d total-ms=%lu\n", run,
           static_cast<long>(g_firstSampleAt - movedAt),
           static_cast<unsigned long>(g_lastSampleAt - g_firstSampleAt), g_samples.load(),
           static_cast<unsigned long>(shownAt - movedAt));
  }
}

}  // namespace
