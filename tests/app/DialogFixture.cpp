/*
 * Runs the real main dialog against the reference game and records its SetTimer and KillTimer
 * calls as text. Both calls are redirected through the process's imports once. They are logged for
 * one watched window, and for every window this thread touches between WatchTimersOfNewWindows and
 * TakeNewWindowTimerCalls. DialogUnderTest resets the program-wide state, creates the dialog while
 * recording its start-up timers, then resets the state again. It then moves the log to the
 * dialog's own window and kills those start-up timers. MainDlgTest starts the game before the
 * dialog, so the dialog has a game area to locate.
 */
#include "tests/app/DialogFixture.h"

#include <sstream>
#include <utility>

#include "screen/PlayControl.h"
#include "app/GameStats.h"
#include "app/MainDlgState.h"
#include "app/TakeOverWatch.h"
#include "screen/GameScreen.h"
#include "screen/InputHelpers.h"
#include "screen/ScreenState.h"
#include "screen/WindowFinder.h"
#include "settings/Settings.h"
#include "tools/glimmox-drive/ImportHook.h"

namespace {

// The one window whose calls go to g_calls. Both hooks test the window against nullptr first, so
// nullptr watches nothing.
HWND g_watched = nullptr;
// When false, SetTimer on the watched window is logged and answered with its id but never reaches
// the system. No WM_TIMER then arrives unless PostTimer sends one.
bool g_timersRun = true;
std::string g_calls;
// While a window is made: the thread that makes it, and its calls with their windows.
DWORD g_newWindowThread = 0;
// One entry per call, in call order, each with its window, so TakeNewWindowTimerCalls can keep one
// window's calls and drop the rest.
std::vector<std::pair<HWND, std::string>> g_newWindowCalls;

// Appends the sign and id, plus ":period" when a period is given. For example, '+', 104 and "500"
// turn "-104" into "-104 +104:500".
void Note(std::string* calls, char sign, UINT_PTR id, const char* period) {
  if (!calls->empty()) *calls += ' ';
  *calls += sign + std::to_string(id);
  if (period) *calls += std::string(":") + period;
}

// True only on the thread that called WatchTimersOfNewWindows, and only until
// TakeNewWindowTimerCalls sets that thread back to 0. A null window is never recorded.
bool WatchingNewWindows(HWND window) {
  return window != nullptr && g_newWindowThread != 0 &&
         GetCurrentThreadId() == g_newWindowThread;
}

decltype(&SetTimer) g_realSetTimer = nullptr;
decltype(&KillTimer) g_realKillTimer = nullptr;

// A call can be logged twice, in the new-window list and in the watched log, when its window is in
// both. The timer procedure is passed on untouched.
UINT_PTR WINAPI LogSetTimer(HWND window, UINT_PTR id, UINT ms, TIMERPROC proc) {
  if (WatchingNewWindows(window)) {
    g_newWindowCalls.push_back({window, ""});
    Note(&g_newWindowCalls.back().second, '+', id, std::to_string(ms).c_str());
  }
  if (window != nullptr && window == g_watched) {
    Note(&g_calls, '+', id, std::to_string(ms).c_str());
    // Answering with the id, as if the timer were set, lets the dialog carry on while the test
    // drives each tick itself.
    if (!g_timersRun) return id;
  }
  return g_realSetTimer(window, id, ms, proc);
}

BOOL WINAPI LogKillTimer(HWND window, UINT_PTR id) {
  if (WatchingNewWindows(window)) {
    g_newWindowCalls.push_back({window, ""});
    Note(&g_newWindowCalls.back().second, '-', id, nullptr);
  }
  if (window != nullptr && window == g_watched) Note(&g_calls, '-', id, nullptr);
  // Kills always reach the system, whether or not timers run, and return what the system returns.
  return g_realKillTimer(window, id);
}

// installed becomes true only when both redirects succeed. Otherwise the next call tries both
// again.
void InstallTimerLog() {
  static bool installed = false;
  if (installed) return;
  installed = RedirectImport("SetTimer", reinterpret_cast<void*>(&LogSetTimer),
                             reinterpret_cast<void**>(&g_realSetTimer)) &&
              RedirectImport("KillTimer", reinterpret_cast<void*>(&LogKillTimer),
                             reinterpret_cast<void**>(&g_realKillTimer));
}

// Only button flags, with no move flag, so the event acts at wherever SetCursorPos left the
// pointer.
void SendButton(DWORD flags) {
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = flags;
  SendInput(1, &in, sizeof(in));
}

}  // namespace

// Starts a fresh log, dropping whatever was logged for an earlier window.
void WatchTimers(HWND window, bool timersRun) {
  InstallTimerLog();
  g_watched = window;
  g_timersRun = timersRun;
  g_calls.clear();
}

// Swapping hands back the log so far and leaves it empty, so each take sees only the calls since
// the previous one.
std::string TakeTimerCalls() {
  std::string calls;
  calls.swap(g_calls);
  return calls;
}

// The window being made has no handle yet, so from here on every call this thread makes with a
// non-null window is kept.
void WatchTimersOfNewWindows() {
  InstallTimerLog();
  g_newWindowCalls.clear();
  g_newWindowThread = GetCurrentThreadId();
}

// Ends the recording first. Then it joins the calls on window in their order, separated by spaces,
// and clears the list with the other windows' calls.
std::string TakeNewWindowTimerCalls(HWND window) {
  g_newWindowThread = 0;
  std::string calls;
  for (const auto& call : g_newWindowCalls) {
    if (call.first != window) continue;
    if (!calls.empty()) calls += ' ';
    calls += call.second;
  }
  g_newWindowCalls.clear();
  return calls;
}

// Dispatches this window's WM_TIMER messages, earlier ones included, until the one with this id
// has run.
void PostTimer(HWND window, UINT_PTR id) {
  PostMessageA(window, WM_TIMER, id, 0);
  MSG msg;
  while (PeekMessageA(&msg, window, WM_TIMER, WM_TIMER, PM_REMOVE)) {
    DispatchMessageA(&msg);
    if (msg.wParam == id) break;
  }
}

::testing::AssertionResult RefGame::Start(const std::vector<std::string>& args) {
  // Taken before the start, so a process this start creates has a creation time at or after it.
  FILETIME before;
  GetSystemTimeAsFileTime(&before);
  std::string error;
  if (!m_process.Start(args, &error))
    return ::testing::AssertionFailure() << "the reference game did not start: " << error;
  // The window comes from the log's ready line: a log of an earlier game under the same
  // name would hand over that game's window.
  DWORD pid = 0;
  GetWindowThreadProcessId(Window(), &pid);
  FILETIME created = {}, exited, kernel, user;
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  // The process counts as ours only if it can be opened, its times can be read, and it was created
  // no earlier than before.
  const bool ours = process && GetProcessTimes(process, &created, &exited, &kernel, &user) &&
                    CompareFileTime(&created, &before) >= 0;
  if (process) CloseHandle(process);
  if (!ours)
    return ::testing::AssertionFailure()
           << "the reference game's log names window " << Window() << " of process " << pid
           << ", which was not started now";
  return ::testing::AssertionSuccess();
}

void ResetProgramState() {
  g_playSpeed = 1;
  g_alwaysHint = false;
  g_minimizeToTray = false;
  g_alwaysPlayAgain = true;
  g_playTime = 6;
  g_allowJoiningPlayer = true;
  g_playRobotForMissing = true;
  g_autoPlay = false;
  g_playHintOnce = false;
  g_playHintTick = 0;
  g_gamesPlayed = g_hiScore = g_tokens = 0;
  g_gameLatch = g_bonusLatch = true;
  g_takeOverPoint = POINT{0, 0};
  // The take-over clock starts from now, not from zero.
  g_takeOverTick = GetTickCount();
  g_bringToFrontPending = false;
  ShutDownSearch();
  Engine::ResetHint();
}

DialogUnderTest::DialogUnderTest(bool timersRun) {
  ResetProgramState();
  InstallTimerLog();
  // No window is watched while the dialog is made, so its calls go only to the new-window list.
  g_watched = nullptr;
  WatchTimersOfNewWindows();
  m_dlg.Create(nullptr);
  m_startUpTimers = TakeNewWindowTimerCalls(m_dlg.GetSafeHwnd());
  // The dialog reads its settings at start-up: the tests' own values again.
  ResetProgramState();
  WatchTimers(m_dlg.GetSafeHwnd(), timersRun);
  // Right of the reference game's 1024 pixels, so it never covers the game.
  RECT r;
  m_dlg.GetWindowRect(&r);
  m_dlg.MoveWindow(1030, 10, r.right - r.left, r.bottom - r.top, TRUE);
  // Only the timers the tests run: none from the start-up.
  for (UINT_PTR id = TIMER_HIDE_TO_TRAY; id <= TIMER_AUTOPLAY_WAIT; ++id) m_dlg.KillTimer(id);
  TakeTimerCalls();
  // The condition never holds, so this simply pumps messages for 50 ms, letting what creation and
  // the move posted be handled.
  PumpUntil([] { return false; }, 50);
}

// Auto-play is cleared before the search is shut down and the window destroyed. g_watched and
// g_mainWindow are then cleared so nothing later matches the destroyed window.
DialogUnderTest::~DialogUnderTest() {
  g_autoPlay = false;
  ShutDownSearch();
  m_dlg.DestroyWindow();
  g_watched = nullptr;
  g_mainWindow = nullptr;
}

bool DialogUnderTest::Locate() {
  // A game that has just started may still be painting.
  return PumpUntil([this] { return m_dlg.GetGameScreen().LocateGameArea(); }, 5000);
}

HeldButton::HeldButton(int x, int y) {
  SetCursorPos(x, y);
  SendButton(MOUSEEVENTF_LEFTDOWN);
  // No messages are pumped during the sleep. The press stays queued until FlushMouseMessages or a
  // pump.
  Sleep(30);
}

HeldButton::~HeldButton() {
  SendButton(MOUSEEVENTF_LEFTUP);
  Sleep(30);
}

// Removes, without dispatching, every queued message from WM_MOUSEFIRST to WM_MOUSELAST for any
// window of this thread.
void FlushMouseMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
  }
}

void MainDlgTest::SetUp() {
  // If the game fails to start, the assertion returns before ui is made, and TearDown's reset then
  // has nothing to destroy.
  ASSERT_TRUE(game.Start({"--delay", "100"}));
  ui = std::make_unique<DialogUnderTest>(TimersRun());
  ASSERT_TRUE(ui->Locate());
}

// Pumps 50 ms after the show or hide. Showing then locates the game again, while hiding makes the
// screen forget the game window.
void MainDlgTest::ShowGame(bool shown) {
  ShowWindow(game.Window(), shown ? SW_SHOWNOACTIVATE : SW_HIDE);
  PumpUntil([] { return false; }, 50);
  if (shown) {
    ASSERT_TRUE(ui->Locate());
  } else {
    screen().SetGameWindow(nullptr);
  }
}

void MainDlgTest::BringGameToFront() {
  SetForegroundWindow(game.Window());
  EXPECT_TRUE(PumpUntil([this] { return GetForegroundWindow() == game.Window(); }, 5000))
      << "the game would not come to the front";
}

void MainDlgTest::RestartGame(const std::vector<std::string>& args) {
  game.Stop();
  ASSERT_TRUE(game.Start(args));
  ASSERT_TRUE(ui->Locate()) << "the new game's area was not found";
}

void MainDlgTest::PlanMove() {
  // Waits up to 5 s for the opponent-to-move flag to clear, then starts the search and waits up to
  // 5 s for the engine to go idle.
  ASSERT_TRUE(
      PumpUntil([this] { return !HasFlag(screen().ReadGameState(), kFlagOpponentToMove); }, 5000));
  g_settingsChanged = true;  // a new search even for a position searched before
  dlg().GetEngine().GetActions(screen().ReadGameState());
  ASSERT_TRUE(PumpUntil([] { return !IsEngineBusy(); }, 5000));
  ASSERT_TRUE(IsHintValid(GetHint()));
}

size_t MainDlgTest::PlayedMoves() {
  size_t n = 0;
  // Counts only the game's move lines whose by field is "player".
  for (const LogLine& l : RefLines(game.Log(), "game", "move"))
    if (l.Get("by") == "player") ++n;
  return n;
}

void MainDlgTest::Click(int id) {
  // SendMessageA runs the dialog's handler before Click returns.
  SendMessageA(ui->hwnd(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(ui->hwnd(), id)));
}

::testing::AssertionResult MainDlgTest::AutoPlayIsOn() {
  // The diagnostic is built only on failure. Its last part runs Locate once more, which pumps
  // messages for up to 5 s.
  if (g_autoPlay) return ::testing::AssertionSuccess();
  std::ostringstream why;
  const HWND window = game.Window();
  why << "auto-play would not switch on: the game's window " << window
      << (IsWindowVisible(window) ? " shown" : " hidden") << ", the dialog's game window "
      << screen().GameWindow() << " (locked " << g_lockedGameWindow << "), anchor "
      << screen().AnchorX() << "," << screen().AnchorY() << ", area found " << g_areaFound
      << ", sector " << g_searchSector << ", foreground " << GetForegroundWindow()
      << ", button down " << IsMouseButtonDown(0);
  // Whether it was a moment's miss or the game is lost to the dialog.
  why << "; located again within 5 s: " << (ui->Locate() ? "yes" : "no");
  return ::testing::AssertionFailure() << why.str();
}
