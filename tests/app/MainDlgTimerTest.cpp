// The main dialog's timer branches, one table each: the dialog of this process watches the
// reference game, a WM_TIMER is posted to it, and the timers it set or killed, its flags,
// its status texts and its board display are compared with the row.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "screen/PlayControl.h"
#include "app/MainDlgState.h"
#include "app/TakeOverWatch.h"
#include "resources/ControlIds.h"
#include "screen/ScreenState.h"
#include "screen/WindowFinder.h"
#include "settings/Settings.h"
#include "tests/app/DialogFixture.h"
#include "tests/common/TestWindow.h"

namespace {

class MainDlgTimers : public MainDlgTest {};

enum class Seen { kGame, kNoWindow, kPlainWindow, kNewWindow };

TEST_F(MainDlgTimers, MonitorTick) {
  struct Row {
    const char* what;
    bool bugReportOpen;
    Seen seen;
    bool autoPlay;
    bool alwaysHint;
    const char* status;
    bool reads;  // the state goes to the display
  };
  const Row rows[] = {
      {"the bug report pauses monitoring", true, Seen::kGame, false, false, "before", false},
      {"the area known: the monitoring step", false, Seen::kGame, false, false,
       "Monitoring game...", true},
      {"always hint: a search starts", false, Seen::kGame, false, true, "Thinking...", true},
      {"auto-play on: the status only", false, Seen::kGame, true, false, "Playing...", false},
      {"no game window", false, Seen::kNoWindow, false, false, "Game Not Found", false},
      {"a window without the game area", false, Seen::kPlainWindow, false, false,
       "Searching for game area", false},
      {"a window taken a moment ago", false, Seen::kNewWindow, false, false,
       "searching for game area", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ShutDownSearch();
    g_autoPlay = r.autoPlay;
    g_alwaysHint = r.alwaysHint;
    g_settingsChanged = r.alwaysHint;
    std::unique_ptr<TestWindow> bugReport, other;
    if (r.bugReportOpen)
      bugReport = std::make_unique<TestWindow>("libBRDlg", "Send Bug Report", kOffBoth.x,
                                               kOffBoth.y, 40, 40);
    if (r.seen != Seen::kGame) {
      ShowGame(false);
      if (r.seen != Seen::kNoWindow) {
        other = std::make_unique<TestWindow>(
            r.seen == Seen::kNewWindow ? "Chrome_WidgetWin_1" : "PlainPage", "page", 0, 0, 900,
            700);
        screen().SetAnchor(0, 0);
        g_lockedGameWindow = nullptr;
        g_previousGameWindow = r.seen == Seen::kPlainWindow ? other->hwnd() : nullptr;
        g_browserZoomPending = false;
      }
    }
    dlg().SetText(0, "before", TRUE);
    dlg().GetDisplay().SetGameState("");
    TakeTimerCalls();
    PostTimer(ui->hwnd(), TIMER_MONITOR);
    EXPECT_EQ(TakeTimerCalls(), "-104 +104:500");
    EXPECT_STREQ(Status(), r.status);
    EXPECT_EQ(dlg().GetDisplay().GetGameState().size(), r.reads ? size_t(kFlagCount) : 0u);
    other.reset();
    if (r.seen != Seen::kGame) ShowGame(true);
    g_autoPlay = false;
  }
}

TEST_F(MainDlgTimers, AutoPlayTick) {
  enum Hold { kNoHold, kHeldOffAutoPlay, kHeldOnAutoPlay };
  struct Row {
    const char* what;
    bool ready;
    bool autoPlay;
    bool windowGone;
    Hold hold;
    DWORD heldMs;  // since the hold was last found starting
    int drift;     // pixels right of where it started
    const char* timers;
    bool autoPlayAfter;
  };
  const char* kOff = "-105 -105 -106 -107 -109";
  const Row rows[] = {
      {"ready: the step asks the engine and waits for its search", true, true, false, kNoHold, 0, 0,
       "-105 +112:20 +105:301", true},
      {"a move in flight: the step is skipped", false, true, false, kNoHold, 0, 0, "-105 +105:301",
       true},
      {"the game window gone: auto-play goes off", false, true, true, kNoHold, 0, 0, kOff, false},
      {"the game window gone with auto-play already off: it stays off", false, false, true, kNoHold,
       0, 0, "-105", false},
      {"held still 3 s off the AutoPlay button: auto-play goes off", false, true, false,
       kHeldOffAutoPlay, 3001, 0, kOff, false},
      {"held still 2.5 s: auto-play stays on", false, true, false, kHeldOffAutoPlay, 2500, 0,
       "-105 +105:301", true},
      {"held 3 s, drifted 10 pixels: still, auto-play goes off", false, true, false,
       kHeldOffAutoPlay, 3001, 10, kOff, false},
      {"held 3 s, drifted 15 pixels: still, auto-play goes off", false, true, false,
       kHeldOffAutoPlay, 3001, 15, kOff, false},
      {"held still 3 s on the AutoPlay button: auto-play stays on", false, true, false,
       kHeldOnAutoPlay, 3001, 0, "-105 +105:301", true},
      {"a hold that moved more than 15 pixels starts again", false, true, false, kHeldOffAutoPlay,
       3001, 20, "-105 +105:301", true},
  };
  RECT button;
  ::GetWindowRect(::GetDlgItem(ui->hwnd(), IDC_AUTOPLAY), &button);
  const POINT onAutoPlay = {(button.left + button.right) / 2, (button.top + button.bottom) / 2};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ShutDownSearch();
    g_settingsChanged = true;
    dlg().m_ready = r.ready;
    g_autoPlay = r.autoPlay;
    // The game stays findable: the toggle could locate it again.
    if (r.windowGone) screen().SetGameWindow(nullptr);
    std::unique_ptr<HeldButton> held;
    if (r.hold != kNoHold) {
      const POINT at = r.hold == kHeldOnAutoPlay ? onAutoPlay : kOffBoth;
      // Where the hold started; the pointer has drifted from there to `at`.
      g_takeOverPoint = POINT{at.x - r.drift, at.y};
      held = std::make_unique<HeldButton>(at.x, at.y);
    }
    g_takeOverTick = GetTickCount() - (r.hold != kNoHold ? r.heldMs : 3001);
    TakeTimerCalls();
    PostTimer(ui->hwnd(), TIMER_AUTOPLAY);
    held.reset();
    EXPECT_EQ(TakeTimerCalls(), r.timers);
    EXPECT_EQ(g_autoPlay, r.autoPlayAfter);
    if (r.drift > 15) {
      EXPECT_LT(GetTickCount() - g_takeOverTick, 1000u);
    }
    if (r.ready) {
      EXPECT_FALSE(dlg().m_ready) << "a move is in flight until the search ends";
    }
    // Neither the hold nor its release may reach a window as a click.
    FlushMouseMessages();
    if (r.windowGone) {
      ASSERT_TRUE(ui->Locate());
    }
    g_autoPlay = false;
  }
}

TEST_F(MainDlgTimers, WaitsForTheSearch) {
  struct Row {
    const char* what;
    UINT_PTR id;
    bool busy;
    bool hint;
    bool autoPlay;
    bool playHintOnce;
    const char* timers;
    int moves;   // played into the game
    bool shown;  // the display got the state and the hint
  };
  const Row rows[] = {
      {"after a step, the search still runs", TIMER_AUTOPLAY_WAIT, true, true, true, false, "", 0,
       false},
      {"after a step, the hint is played", TIMER_AUTOPLAY_WAIT, false, true, true, false,
       "-112 +105:301", 1, false},
      {"the one move of Play Hint, then auto-play goes off", TIMER_AUTOPLAY_WAIT, false, true, true,
       true, "-112 -105 -106 -107 -109", 1, false},
      {"no valid hint: nothing played, auto-play goes on", TIMER_AUTOPLAY_WAIT, false, false, true,
       false, "-112 +105:301", 0, false},
      {"auto-play went off while waiting: nothing played", TIMER_AUTOPLAY_WAIT, false, true, false,
       false, "-112", 0, false},
      {"after Show Hint, the search still runs", TIMER_HINT_WAIT, true, true, false, false, "", 0,
       false},
      {"after Show Hint, the hint is shown", TIMER_HINT_WAIT, false, true, false, false, "-110", 0,
       true},
      {"after Show Hint, no valid hint: nothing shown", TIMER_HINT_WAIT, false, false, false, false,
       "-110", 0, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ShutDownSearch();
    BringGameToFront();
    if (r.hint)
      PlanMove();
    else
      Engine::ResetHint();
    dlg().m_ready = false;
    g_autoPlay = r.autoPlay;
    g_playHintOnce = r.playHintOnce;
    dlg().GetDisplay().SetGameState("");
    dlg().GetDisplay().ClearHints();
    const size_t before = PlayedMoves();
    g_engineBusy = r.busy;
    TakeTimerCalls();
    PostTimer(ui->hwnd(), r.id);
    g_engineBusy = false;
    EXPECT_EQ(TakeTimerCalls(), r.timers);
    // Before a paint: without g_alwaysHint the display drops the marker once painted.
    EXPECT_EQ(dlg().GetDisplay().GetGameState().size(), r.shown ? size_t(kFlagCount) : 0u);
    EXPECT_EQ(dlg().GetDisplay().GetHintPoint(0).x != -1, r.shown);
    if (r.id == TIMER_AUTOPLAY_WAIT) {
      EXPECT_EQ(dlg().m_ready, !r.busy);
      EXPECT_EQ(g_autoPlay, r.autoPlay && !r.playHintOnce);
    }
    EXPECT_EQ(SettledCount([&] { return PlayedMoves() - before; }, r.moves, 400), size_t(r.moves));
    g_autoPlay = false;
    g_playHintOnce = false;
  }
}

TEST_F(MainDlgTimers, OneShotsClockAndOtherIds) {
  struct Row {
    const char* what;
    UINT_PTR id;
    bool showClock;
    const char* timers;
    const char* clock;  // text slot 1 after
    bool alwaysPlayAgainAfter;
    bool showClockAfter;
  };
  const Row rows[] = {
      {"hide into the tray", TIMER_HIDE_TO_TRAY, false, "-103", "", true, false},
      {"the play-time limit ends play again", TIMER_PLAY_TIME_LIMIT, false, "-106", "", false,
       false},
      {"the clock before it may show", TIMER_CLOCK, false, "", "", true, false},
      {"the clock after 25 hours shows one", TIMER_CLOCK, true, "", "01:00:00", true, true},
      {"the clock may show", TIMER_SHOW_CLOCK, false, "-108", "", true, true},
      {"an id of no branch", 111, false, "", "", true, false},
      {"another id of no branch", 4711, true, "", "", true, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    g_alwaysPlayAgain = true;
    dlg().m_showClock = r.showClock;
    // Auto-play was switched on 25 hours ago.
    dlg().m_autoPlayStart = COleDateTime(COleDateTime::GetCurrentTime().GetDate() - 25.0 / 24);
    dlg().SetText(0, "status", TRUE);
    dlg().SetText(1, "", TRUE);
    TakeTimerCalls();
    PostTimer(ui->hwnd(), r.id);
    EXPECT_EQ(TakeTimerCalls(), r.timers);
    EXPECT_STREQ(dlg().GetText(1), r.clock);
    EXPECT_STREQ(Status(), "status");
    EXPECT_EQ(g_alwaysPlayAgain, r.alwaysPlayAgainAfter);
    EXPECT_EQ(dlg().m_showClock, r.showClockAfter);
    ShowWindow(ui->hwnd(), SW_SHOWNOACTIVATE);
  }
}

TEST_F(MainDlgTimers, PlayTimeLimit) {
  const struct {
    int playTime;
    const char* timers;
  } rows[] = {{0, "+106:3600000"},
              {1, "+106:7200000"},
              {2, "+106:14400000"},
              {3, "+106:28800000"},
              {4, "+106:57600000"},
              {5, "+106:86400000"},
              {6, "-106"},
              {7, ""},
              {-1, ""}};
  for (const auto& r : rows) {
    g_playTime = r.playTime;
    TakeTimerCalls();
    dlg().StartPlayTimeLimit();
    EXPECT_EQ(TakeTimerCalls(), r.timers) << "play time " << r.playTime;
  }
}

TEST_F(MainDlgTimers, KeepsTheGameInFront) {
  TestWindow cover("CoverWindow", "cover", kOffBoth.x - 100, kOffBoth.y - 100, 60, 60, 0, 0);
  struct Row {
    const char* what;
    bool gameInFront;
    bool held;
    bool pending;
    const char* timers;
    bool pendingAfter;
    bool gameInFrontAfter;
  };
  const Row rows[] = {
      {"the game in front", true, false, false, "-109 +109:500", false, true},
      {"out of front with the button held", false, true, false, "-109 +109:500", false, false},
      {"out of front the first time: a grace of 3 s", false, false, false, "-109 +109:3000", true,
       false},
      {"still out of front after the grace: brought back", false, false, true, "-109 +109:500",
       false, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    if (r.gameInFront) {
      BringGameToFront();
    } else {
      SetForegroundWindow(cover.hwnd());
      PumpUntil([&] { return GetForegroundWindow() == cover.hwnd(); }, 2000);
    }
    ASSERT_EQ(screen().IsForeground(), r.gameInFront);
    g_bringToFrontPending = r.pending;
    std::unique_ptr<HeldButton> held;
    if (r.held) held = std::make_unique<HeldButton>(kOffBoth.x, kOffBoth.y);
    TakeTimerCalls();
    PostTimer(ui->hwnd(), TIMER_KEEP_GAME_IN_FRONT);
    held.reset();
    FlushMouseMessages();
    EXPECT_EQ(TakeTimerCalls(), r.timers);
    EXPECT_EQ(g_bringToFrontPending, r.pendingAfter);
    PumpUntil([&] { return screen().IsForeground(); }, r.gameInFrontAfter ? 2000 : 100);
    EXPECT_EQ(screen().IsForeground(), r.gameInFrontAfter);
  }
}

// The dialog as it comes up: monitoring every half second, the clock allowed after a minute.
TEST_F(MainDlgTimers, StartUpSetsTheMonitorAndTheClocksDelay) {
  EXPECT_EQ(ui->StartUpTimerCalls(), "+104:500 +108:60000");
}

TEST_F(MainDlgTimers, AMinimizeIntoTheTrayHidesTheWindow100MsLater) {
  const struct {
    const char* what;
    bool minimizeToTray;
    const char* timers;
  } rows[] = {
      {"into the tray", true, "+103:100"},
      {"tray off: only minimized", false, ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    g_minimizeToTray = r.minimizeToTray;
    TakeTimerCalls();
    SendMessageA(ui->hwnd(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_EQ(TakeTimerCalls(), r.timers);
    EXPECT_TRUE(IsIconic(ui->hwnd()));
    ShowWindow(ui->hwnd(), SW_RESTORE);
  }
  g_minimizeToTray = false;
}

// Between steps, the play speed times 301 ms; the first step after the switch comes after
// 500 ms whatever the speed.
TEST_F(MainDlgTimers, TheStepPeriodIsThePlaySpeedTimes301Ms) {
  const struct {
    int speed;
    const char* afterTick;    // timer 105, a move in flight
    const char* afterSearch;  // timer 112, the search ended without a hint
  } rows[] = {
      {2, "-105 +105:602", "-112 +105:602"},
      {7, "-105 +105:2107", "-112 +105:2107"},
      {10, "-105 +105:3010", "-112 +105:3010"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE("speed " + std::to_string(r.speed));
    g_playSpeed = r.speed;
    TakeTimerCalls();
    Click(IDC_AUTOPLAY);
    ASSERT_TRUE(AutoPlayIsOn());
    EXPECT_EQ(TakeTimerCalls(), "+105:500 -106 +107:1000 +109:500");
    dlg().m_ready = false;
    PostTimer(ui->hwnd(), TIMER_AUTOPLAY);
    EXPECT_EQ(TakeTimerCalls(), r.afterTick);
    ShutDownSearch();
    Engine::ResetHint();
    PostTimer(ui->hwnd(), TIMER_AUTOPLAY_WAIT);
    EXPECT_EQ(TakeTimerCalls(), r.afterSearch);
    EXPECT_TRUE(dlg().m_ready);
    Click(IDC_AUTOPLAY);
    ASSERT_FALSE(g_autoPlay);
  }
}

}  // namespace
