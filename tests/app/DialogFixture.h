#pragma once
// The real main dialog in the test's own process, watching the reference game in a child
// process, with the dialog's timer calls logged.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/CBaseTemplateDlg.h"
#include "tests/drive/ChildProcess.h"
#include "tests/drive/DriveLogs.h"
#include "tests/refgame/RefGameProcess.h"

// Opens the dialog's own state to the tests.
class TestDlg : public CBaseTemplateDlg {
public:
  using CBaseTemplateDlg::m_autoPlayStart;
  using CBaseTemplateDlg::m_collapseOffset;
  using CBaseTemplateDlg::m_expanded;
  using CBaseTemplateDlg::m_ready;
  using CBaseTemplateDlg::m_showClock;
};

// SetTimer and KillTimer calls on the watched window, as text: "-104 +104:500" (killed 104,
// set 104 to 500 ms). The calls reach the system only while timers may run; a test that
// drives the branches itself keeps them from running.
void WatchTimers(HWND window, bool timersRun);
std::string TakeTimerCalls();

// The calls of this thread while a window is being made, before its handle is known: each
// with the window it went to.
void WatchTimersOfNewWindows();
// The calls that went to `window` since WatchTimersOfNewWindows, as TakeTimerCalls gives
// them; the others are dropped, and the watch goes back to no window.
std::string TakeNewWindowTimerCalls(HWND window);

// Posts WM_TIMER with this id to the window and dispatches it.
void PostTimer(HWND window, UINT_PTR id);

// The reference game in a child process, with its input log read as fields.
class RefGame {
public:
  // Starts it and waits until its windows are up; a failure says why.
  ::testing::AssertionResult Start(const std::vector<std::string>& args = {});
  void Stop() { m_process.Stop(); }
  HWND Window() const { return m_process.MainWindow(); }
  std::vector<LogLine> Log() const { return ParseLog(m_process.LogLines()); }
  std::vector<LogLine> Presses() const { return RefLines(Log(), "press"); }

private:
  refcheck::RefGameProcess m_process;
};

// Pumps messages until `done` holds or timeoutMs has passed; true when it held.
template <typename Done>
bool PumpUntil(Done done, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start >= timeoutMs) return false;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Sleep(5);
  }
  return true;
}

// A count of what the game logged (presses, moves), once it has settled: waited for until it
// reaches `expected` (the game's log lags behind on a busy machine), then `extraMs` more for
// anything beyond it.
template <typename Count>
size_t SettledCount(Count count, size_t expected, DWORD extraMs) {
  PumpUntil([&] { return count() >= expected; }, 10000);
  PumpUntil([&] { return count() > expected; }, extraMs);
  return count();
}

// Sets the program-wide state the dialog reads back to its start values: settings,
// auto-play flags, statistics, take-over and keep-in-front state, the engine's hint.
void ResetProgramState();

// The dialog, made, placed right of the game and shown, with its timers logged. The
// search thread is stopped when it goes.
class DialogUnderTest {
public:
  explicit DialogUnderTest(bool timersRun);
  ~DialogUnderTest();
  TestDlg& dlg() { return m_dlg; }
  HWND hwnd() { return m_dlg.GetSafeHwnd(); }
  // The timer calls the dialog made on its window while it was made (the fixture kills
  // those timers afterwards).
  const std::string& StartUpTimerCalls() const { return m_startUpTimers; }
  // Locates the game area, as the monitoring timer would over its next ticks (each tick
  // searches one sector of the window until the area has been found).
  bool Locate();

private:
  TestDlg m_dlg;
  std::string m_startUpTimers;
};

// Holds the primary mouse button down at a screen point until destroyed. Messages are not
// pumped meanwhile: FlushMouseMessages afterwards keeps the press from reaching a window
// as a click.
class HeldButton {
public:
  HeldButton(int x, int y);
  ~HeldButton();
};

// Drops the mouse messages waiting in this thread's queue.
void FlushMouseMessages();

// Where held buttons and the tests' own windows go: clear of the game and the dialog.
const POINT kOffBoth = {1200, 900};

// A test with the reference game (moves of its opponent after 100 ms) and the dialog.
class MainDlgTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override { ui.reset(); }
  // Whether the dialog's timers really run, or only the tests drive its branches.
  virtual bool TimersRun() const { return false; }

  TestDlg& dlg() { return ui->dlg(); }
  GameScreen& screen() { return dlg().GetGameScreen(); }
  const CString& Status() { return dlg().GetText(0); }
  // The game window shown and located, or hidden and forgotten.
  void ShowGame(bool shown);
  void BringGameToFront();
  // The reference game started again with these options, and its game area located.
  void RestartGame(const std::vector<std::string>& args);
  // Waits for the position to be ours to play, then has the engine search it; g_hint then
  // holds its move.
  void PlanMove();
  // Moves of ours the game took.
  size_t PlayedMoves();
  // Sends the dialog a button's click, as the button itself does.
  void Click(int id);
  // Auto-play is on; if not, what the dialog saw of the game, to say why.
  ::testing::AssertionResult AutoPlayIsOn();

  RefGame game;
  std::unique_ptr<DialogUnderTest> ui;
};
