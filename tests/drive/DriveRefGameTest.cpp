// glimmox-drive against the reference game, judged by the game's own input log.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "screen/MouseInput.h"
#include "tests/drive/ChildProcess.h"
#include "tests/drive/DriveLogs.h"

namespace {

using Lines = std::vector<LogLine>;

struct PlayRun {
  bool driverEnded = false;  // on its own, before the test stopped it
  DWORD driverExit = 0;
  Lines driver;
  Lines game;
  std::string driverStop() const {
    for (const LogLine& l : driver)
      if (!l.words.empty() && l.words[0] == "stop") return l.Get("reason");
    return std::string();
  }
};

bool HasEvent(const Lines& game, const std::string& event, const std::string& key = "",
              const std::string& value = "") {
  for (const LogLine& l : RefLines(game, "game", event))
    if (key.empty() || l.Get(key) == value) return true;
  return false;
}

// Starts the game, waits for it to be ready, starts the driver, and lets them play until the
// driver ends, `until` holds for the game's log, or timeoutMs has passed. `during` runs at
// every poll with the game's log so far; `ready` once with it before the driver starts.
PlayRun Play(std::vector<std::string> gameArgs, std::vector<std::string> driveArgs, DWORD timeoutMs,
             std::function<bool(const Lines&)> until = nullptr,
             std::function<void(const Lines&)> during = nullptr,
             std::function<void(const Lines&)> ready = nullptr) {
  PlayRun run;
  const std::string gameLog = TempFile("ref");
  const std::string driveOut = TempFile("drv");
  ChildProcess game, driver;
  gameArgs.push_back("--log");
  gameArgs.push_back(gameLog);
  EXPECT_TRUE(game.Start(WindowsPath(GLIMMOX_REFGAME_EXE), gameArgs)) << game.StartError();
  DWORD start = GetTickCount();
  while (!HasEvent(ParseLog(ReadLines(gameLog)), "ready")) {
    if (GetTickCount() - start > 20000 || !game.Running()) {
      ADD_FAILURE() << "the reference game did not get ready";
      return run;
    }
    WaitWithMessages(50);
  }
  if (ready) ready(ParseLog(ReadLines(gameLog)));
  driveArgs.push_back("--timeout-ms");
  driveArgs.push_back(std::to_string(timeoutMs + 5000));  // the driver's own last resort
  EXPECT_TRUE(driver.Start(WindowsPath(GLIMMOX_DRIVE_EXE), driveArgs, driveOut))
      << driver.StartError();
  start = GetTickCount();
  for (;;) {
    if (driver.Wait(200, &run.driverExit)) {
      run.driverEnded = true;
      break;
    }
    Lines log = ParseLog(ReadLines(gameLog));
    if (during) during(log);
    if ((until && until(log)) || GetTickCount() - start > timeoutMs) break;
  }
  // The game logs a press the moment it arrives, the driver its step line only after the
  // click has put the pointer back: let that line out before the driver is stopped.
  for (DWORD settle = GetTickCount(); !run.driverEnded && GetTickCount() - settle < 2000;) {
    size_t printed = DriverClicks(ParseLog(ReadLines(driveOut))).size();
    if (printed >= RefLines(ParseLog(ReadLines(gameLog)), "press").size()) break;
    WaitWithMessages(20);
  }
  driver.Kill();
  WaitWithMessages(300);  // the last presses reach the log
  game.Kill();
  run.driver = ParseLog(ReadLines(driveOut));
  run.game = ParseLog(ReadLines(gameLog));
  DeleteFileA(gameLog.c_str());
  DeleteFileA(driveOut.c_str());
  return run;
}

std::string Dump(const PlayRun& run) {
  std::string s = "--- driver\n";
  for (const LogLine& l : run.driver) s += l.text + "\n";
  s += "--- game\n";
  for (const LogLine& l : run.game) s += l.text + "\n";
  return s;
}

void ExpectAgreement(const PlayRun& run, const Agreement& a) {
  EXPECT_GT(a.clicksSent, 0) << Dump(run);
  EXPECT_EQ(a.arrived, a.clicksSent) << Dump(run);
  EXPECT_EQ(a.pressesSeen, a.clicksSent) << Dump(run);
  EXPECT_EQ(a.illegalMoves, 0);
  for (const std::string& p : a.problems) ADD_FAILURE() << p;
}

TEST(DriveRefGame, PlaysWholeGamesClickingTheEnginesHint) {
  // Yellow: the engine waits while the opponent moves, so every hint click is a move.
  PlayRun run = Play(
      {"--side", "yellow", "--moves", "8", "--delay", "150", "--gameover-ms", "600", "--seed", "5"},
      {"--speed", "1", "--games", "0"}, 90000,
      [](const Lines& g) { return HasEvent(g, "over") && HasEvent(g, "start", "game", "3"); });
  Agreement a = CheckAgreement(run.driver, run.game);
  ExpectAgreement(run, a);
  EXPECT_EQ(RefLines(run.game, "game", "over").size() >= 2, true) << Dump(run);
  int hintClicks = 0;
  for (const LogLine& c : DriverClicks(run.driver))
    if (c.Get("actions") == "[" + std::to_string(kActionHint) + "]") ++hintClicks;
  EXPECT_GE(a.movesPlayed, 8);  // four moves of ours in each of two games
  EXPECT_EQ(a.movesPlayed, hintClicks) << Dump(run);
  // Each played move is a legal cell, as the game's own rules judged it.
  for (const LogLine& p : RefLines(run.game, "press"))
    EXPECT_NE(p.Get("reason"), "illegal") << p.text;
}

TEST(DriveRefGame, AnswersEachPopUpWithItsButton) {
  struct Case {
    const char* what;
    std::vector<std::string> gameArgs, driveArgs;
    std::vector<std::string> buttons;  // pressed, in this order
  };
  const Case cases[] = {
      {"results, play again, joining allowed, robot for the missing player",
       {"--screen", "results", "--then", "joining,waiting"},
       {"--joining", "allow", "--missing", "robot"},
       {"results-play-again", "play-again", "yes", "start-game"}},
      {"play again, joining denied",
       {"--screen", "play-again", "--then", "joining"},
       {"--joining", "deny"},
       {"play-again", "no"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> driveArgs = c.driveArgs;
    driveArgs.insert(driveArgs.end(), {"--speed", "1", "--games", "0"});
    PlayRun run = Play(c.gameArgs, driveArgs, 40000,
                       [](const Lines& g) { return HasEvent(g, "start", "game", "2"); });
    EXPECT_TRUE(HasEvent(run.game, "start", "game", "2")) << c.what << "\n" << Dump(run);
    EXPECT_EQ(PressedButtons(run.game), c.buttons) << c.what;
    ExpectAgreement(run, CheckAgreement(run.driver, run.game));
  }
}

TEST(DriveRefGame, LeavesTheWaitingPopUpAloneWhenToldToWait) {
  PlayRun run = Play({"--screen", "waiting"}, {"--speed", "1", "--missing", "wait"}, 6000);
  for (const LogLine& p : RefLines(run.game, "press")) EXPECT_NE(p.Get("win"), "waiting") << p.text;
  EXPECT_FALSE(HasEvent(run.game, "start", "game", "2")) << Dump(run);
}

TEST(DriveRefGame, StopsAtTheEndOfTheFirstGameWithPlayAgainOff) {
  PlayRun run = Play({"--moves", "4", "--delay", "150", "--gameover-ms", "600"},
                     {"--speed", "1", "--play-again", "off"}, 40000);
  EXPECT_TRUE(run.driverEnded) << Dump(run);
  EXPECT_EQ(run.driverExit, 0u);
  EXPECT_EQ(run.driverStop(), "end-of-game") << Dump(run);
  EXPECT_TRUE(HasEvent(run.game, "over"));
  for (const std::string& b : PressedButtons(run.game)) EXPECT_NE(b, "results-play-again");
  EXPECT_FALSE(HasEvent(run.game, "start", "game", "2"));
  ExpectAgreement(run, CheckAgreement(run.driver, run.game));
}

TEST(DriveRefGame, StopsWhenTheUserHoldsThePrimaryButton) {
  DWORD heldAt = 0;
  PlayRun run = Play({"--moves", "60", "--delay", "150"}, {"--speed", "1"}, 20000, nullptr,
                     [&heldAt](const Lines& g) {
                       if (heldAt || RefLines(g, "press").empty()) return;
                       SetCursorPos(1200, 1000);  // off the game window
                       INPUT in = {};
                       in.type = INPUT_MOUSE;
                       in.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
                       SendInput(1, &in, sizeof(in));
                       heldAt = GetTickCount();
                     });
  INPUT up = {};
  up.type = INPUT_MOUSE;
  up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(1, &up, sizeof(up));
  ASSERT_NE(heldAt, 0u);
  EXPECT_TRUE(run.driverEnded) << Dump(run);
  EXPECT_EQ(run.driverStop(), "take-over") << Dump(run);
  EXPECT_EQ(run.driverExit, 5u);  // not the stop that was asked for
}

// A window of another program over the board's bottom row, the only legal cells of an empty
// board: the hint click must not press into it, and the game gets no press either.
int g_coverPresses = 0;
LRESULT CALLBACK CoverProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN) ++g_coverPresses;
  return DefWindowProcA(hwnd, msg, wp, lp);
}

TEST(DriveRefGame, PressesNothingIntoAWindowOverTheBoard) {
  const std::string boardFile = TempFile("brd");
  {
    std::string text;
    for (int row = 0; row < 10; ++row) text += "..........\n";
    FILE* f = fopen(boardFile.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fputs(text.c_str(), f);
    fclose(f);
  }
  WNDCLASSA wc = {};
  wc.lpfnWndProc = CoverProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));  // reads as empty cells
  wc.lpszClassName = "DriveTestCover";
  RegisterClassA(&wc);
  g_coverPresses = 0;
  HWND cover = nullptr;
  int anchorX = 0, anchorY = 0;
  PlayRun run = Play(
      {"--board", boardFile}, {"--speed", "1"}, 9000, nullptr, nullptr, [&](const Lines& game) {
        HWND main = nullptr;
        for (const LogLine& l : RefLines(game, "game", "ready"))
          main = reinterpret_cast<HWND>(
              static_cast<uintptr_t>(strtoull(l.Get("hwnd").c_str(), nullptr, 16)));
        for (const LogLine& l : RefLines(game, "game", "screen")) {
          anchorX = l.Int("ax");
          anchorY = l.Int("ay");
        }
        RECT r = {0, 0, 0, 0};
        GetWindowRect(main, &r);
        // Row 9 of the board, clear of the anchor patch left of it.
        cover = CreateWindowExA(WS_EX_TOPMOST | WS_EX_NOACTIVATE, wc.lpszClassName, "", WS_POPUP,
                                r.left + anchorX + 22, r.top + anchorY - 33, 320, 32, nullptr,
                                nullptr, wc.hInstance, nullptr);
        ShowWindow(cover, SW_SHOWNOACTIVATE);
        SetForegroundWindow(main);
        WaitWithMessages(100);
      });
  ASSERT_NE(cover, nullptr);
  DestroyWindow(cover);
  DeleteFileA(boardFile.c_str());
  EXPECT_EQ(g_coverPresses, 0) << Dump(run);
  EXPECT_TRUE(RefLines(run.game, "press").empty()) << Dump(run);
  EXPECT_TRUE(DriverClicks(run.driver).empty()) << Dump(run);
  // The driver aimed at the covered row and tried again at later steps.
  int tries = 0;
  for (const LogLine& l : run.driver) {
    int hx = 0, hy = 0;
    if (!l.words.empty() && l.words[0] == "step" && l.Get("actions") == "[11]" &&
        l.Pair("hint", &hx, &hy)) {
      EXPECT_EQ(hy, anchorY - 17) << l.text;
      ++tries;
    }
  }
  EXPECT_GE(tries, 2) << Dump(run);
}

TEST(DriveRefGame, StopsWhenTheGameWindowIsGone) {
  const std::string gameLog = TempFile("ref");
  const std::string driveOut = TempFile("drv");
  ChildProcess game, driver;
  ASSERT_TRUE(game.Start(WindowsPath(GLIMMOX_REFGAME_EXE), {"--log", gameLog}))
      << game.StartError();
  DWORD start = GetTickCount();
  while (!HasEvent(ParseLog(ReadLines(gameLog)), "ready") && GetTickCount() - start < 20000)
    WaitWithMessages(50);
  ASSERT_TRUE(driver.Start(WindowsPath(GLIMMOX_DRIVE_EXE),
                           {"--speed", "1", "--games", "3", "--timeout-ms", "30000"}, driveOut))
      << driver.StartError();
  while (RefLines(ParseLog(ReadLines(gameLog)), "press").empty() && GetTickCount() - start < 30000)
    WaitWithMessages(50);
  game.Kill();
  DWORD code = 0;
  bool ended = driver.Wait(15000, &code);
  Lines out = ParseLog(ReadLines(driveOut));
  DeleteFileA(gameLog.c_str());
  DeleteFileA(driveOut.c_str());
  ASSERT_TRUE(ended);
  bool gone = false;
  for (const LogLine& l : out)
    if (!l.words.empty() && l.words[0] == "stop") gone = l.Get("reason") == "window-gone";
  EXPECT_TRUE(gone);
  EXPECT_EQ(code, 4u);  // a stop before the games asked for is no success
}

}  // namespace

namespace {

// Soak: GLIMMOX_SOAK_GAMES games at speed 1 (skipped when unset). Prints what a person needs
// to judge the run: games, clicks sent, arrived and on target, and the driver's GDI counts.
TEST(DriveRefGameSoak, PlaysManyGamesWithoutAMissedClickOrALeak) {
  const char* env = getenv("GLIMMOX_SOAK_GAMES");
  if (!env || atoi(env) <= 0) GTEST_SKIP() << "set GLIMMOX_SOAK_GAMES to run";
  const int games = atoi(env);
  const char* sideEnv = getenv("GLIMMOX_SOAK_SIDE");
  const std::string side = sideEnv ? sideEnv : "green";
  const std::string next = std::to_string(games + 1);
  PlayRun run = Play(
      {"--side", side, "--moves", "12", "--delay", "200", "--gameover-ms", "800", "--seed", "11"},
      {"--speed", "1", "--games", "0"}, static_cast<DWORD>(games) * 20000u,
      [&next](const Lines& g) { return HasEvent(g, "start", "game", next); });
  Agreement a = CheckAgreement(run.driver, run.game);
  const size_t over = RefLines(run.game, "game", "over").size();
  // A stall: the game's log stands still for long while the driver plays.
  long longestQuiet = 0, last = 0;
  for (const LogLine& l : run.game) {
    long t = atol(l.words.empty() ? "0" : l.words[0].c_str());
    if (last && t - last > longestQuiet) longestQuiet = t - last;
    last = t;
  }
  std::vector<unsigned> live;
  for (const LogLine& l : run.driver)
    if (!l.words.empty() && l.words[0] == "gdi")
      live.push_back(static_cast<unsigned>(l.Int("live")));
  std::string liveText;
  for (unsigned v : live) liveText += std::to_string(v) + " ";
  printf(
      "soak side=%s games-over=%zu clicks-sent=%d presses=%d arrived=%d on-target=%d "
      "moves-played=%d stale=%d illegal=%d problems=%zu longest-quiet-ms=%ld gdi-live=[%s]\n",
      side.c_str(), over, a.clicksSent, a.pressesSeen, a.arrived, a.hit, a.movesPlayed, a.stale,
      a.illegalMoves, a.problems.size(), longestQuiet, liveText.c_str());
  for (const std::string& note : a.staleNotes) printf("  stale: %s\n", note.c_str());
  EXPECT_FALSE(run.driverEnded) << "the driver ended by itself\n" << Dump(run);
  EXPECT_GE(over, static_cast<size_t>(games));
  ExpectAgreement(run, a);
  EXPECT_LT(longestQuiet, 10000);
  // The live GDI objects level off once the pictures the display keeps have been taken.
  ASSERT_GE(live.size(), 4u);
  EXPECT_LE(live.back(), live[live.size() / 2]) << liveText;
}

}  // namespace
