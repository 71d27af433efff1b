// glimmox-drive: the assistant's auto-play road without its window. It runs the main
// dialog's auto-play step, statistics and take-over watch (app/AutoPlayStep.h,
// app/GameStats.h, app/TakeOverWatch.h) in a loop of its own: it waits for the search while
// pumping messages instead of with a timer, and prints one line per step so a person (or a
// test) can follow what it does.
//
// Exit code: 0 for the stop that was asked for (the number of games given by --games, or the
// end of a game with --play-again off); 1 a bad command line; 2 no game window or game area
// at the start; 3 the --timeout-ms limit; 4 the game window went away; 5 the user took over.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "screen/PlayControl.h"
#include "app/AutoPlayStep.h"
#include "app/GameStats.h"
#include "app/TakeOverWatch.h"
#include "engine/Engine.h"
#include "screen/GameScreen.h"
#include "screen/MouseInput.h"
#include "screen/ScreenState.h"
#include "settings/Settings.h"
#include "tools/glimmox-drive/GdiCounter.h"

namespace {

// Exit codes of the stops that were not asked for.
const int kExitTimeout = 3;
const int kExitWindowGone = 4;
const int kExitTakeOver = 5;

const DWORD kEnginePollMs = 20;

struct DriveOptions {
  int games = 0;         // stop after this many finished games; 0: no limit
  DWORD findMs = 15000;  // how long to look for the game area at the start
  DWORD timeoutMs = 0;   // give up after this long; 0: never
  bool seeded = false;
  unsigned seed = 0;
};

void Usage() {
  std::fprintf(stderr,
               "usage: glimmox-drive [--speed 1..10] [--games N] [--play-again on|off]\n"
               "                     [--joining allow|deny] [--missing robot|wait]\n"
               "                     [--find-ms MS] [--timeout-ms MS] [--seed N]\n"
               "exit code: 0 the stop asked for (--games reached, or a game's end with\n"
               "--play-again off), 1 bad options, 2 no game found, 3 timeout, 4 game window\n"
               "gone, 5 the user took over\n");
}

bool ToInt(const char* text, long lo, long hi, long* out) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || v < lo || v > hi) return false;
  *out = v;
  return true;
}

bool OnOff(const char* text, const char* on, const char* off, bool* out) {
  if (std::strcmp(text, on) == 0)
    *out = true;
  else if (std::strcmp(text, off) == 0)
    *out = false;
  else
    return false;
  return true;
}

bool ParseArgs(int argc, char** argv, DriveOptions* o) {
  for (int i = 1; i < argc; ++i) {
    const char* name = argv[i];
    if (i + 1 >= argc) return false;
    const char* v = argv[++i];
    long n = 0;
    bool ok = true;
    if (!std::strcmp(name, "--speed")) {
      ok = ToInt(v, 1, 10, &n);
      g_playSpeed = static_cast<int>(n);
    } else if (!std::strcmp(name, "--games")) {
      ok = ToInt(v, 0, 1000000, &n);
      o->games = static_cast<int>(n);
    } else if (!std::strcmp(name, "--play-again")) {
      ok = OnOff(v, "on", "off", &g_alwaysPlayAgain);
    } else if (!std::strcmp(name, "--joining")) {
      ok = OnOff(v, "allow", "deny", &g_allowJoiningPlayer);
    } else if (!std::strcmp(name, "--missing")) {
      ok = OnOff(v, "robot", "wait", &g_playRobotForMissing);
    } else if (!std::strcmp(name, "--find-ms")) {
      ok = ToInt(v, 0, 3600000, &n);
      o->findMs = static_cast<DWORD>(n);
    } else if (!std::strcmp(name, "--timeout-ms")) {
      ok = ToInt(v, 0, 86400000, &n);
      o->timeoutMs = static_cast<DWORD>(n);
    } else if (!std::strcmp(name, "--seed")) {
      ok = ToInt(v, 0, 2147483647, &n);
      o->seeded = true;
      o->seed = static_cast<unsigned>(n);
    } else {
      ok = false;
    }
    if (!ok) {
      std::fprintf(stderr, "glimmox-drive: bad option %s %s\n", name, v);
      return false;
    }
  }
  return true;
}

std::string ListText(const ActionList& list) {
  std::string s = "[";
  for (size_t i = 0; i < list.size(); ++i) {
    if (i) s += ",";
    s += std::to_string(list[i]);
  }
  return s + "]";
}

class Driver {
public:
  explicit Driver(const DriveOptions& options) : m_options(options) {}

  int Run();

private:
  bool TimedOut() const {
    return m_options.timeoutMs && GetTickCount() - m_start >= m_options.timeoutMs;
  }
  // Waits, pumping messages, and watches for a take-over; false when the user took over.
  bool Wait(DWORD ms);
  void Play(ActionList& list, const GameStateString& state, DWORD searchMs);
  void Stop(const char* reason) { std::printf("stop reason=%s\n", reason); }
  void PrintGdi(const char* when);

  DriveOptions m_options;
  GameScreen m_screen;
  Engine m_engine;
  DWORD m_start = GetTickCount();
  unsigned m_step = 0;
};

bool Driver::Wait(DWORD ms) {
  DWORD start = GetTickCount();
  do {
    if (TakeOverDue(g_autoPlay, nullptr)) return false;
    WaitWithMessages(ms < kEnginePollMs ? ms : kEnginePollMs);
  } while (GetTickCount() - start < ms);
  return !TakeOverDue(g_autoPlay, nullptr);
}

void Driver::PrintGdi(const char* when) {
  GdiCounts c = GetGdiCounts();
  std::printf("gdi when=%s created=%u deleted=%u live=%u system=%u\n", when, c.created, c.deleted,
              c.live, SystemGdiObjectCount());
}

void Driver::Play(ActionList& list, const GameStateString& state, DWORD searchMs) {
  unsigned before = ClicksSent();
  m_screen.PlayActions(list);
  Move hint = GetHint();
  std::printf("step %u t=%lu state=%s actions=%s hint=%d,%d search-ms=%lu", m_step,
              static_cast<unsigned long>(GetTickCount() - m_start), state.c_str(),
              ListText(list).c_str(), hint.x, hint.y, static_cast<unsigned long>(searchMs));
  if (ClicksSent() != before) {
    ClickRecord c = LastClick();
    std::printf(" click=%d,%d button=%d win=0x%llx", static_cast<int>(c.point.x),
                static_cast<int>(c.point.y), c.button,
                static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(c.window)));
  }
  std::printf("\n");
}

int Driver::Run() {
  // Switching on needs the game area, as the AutoPlay button does.
  while (!m_screen.LocateGameArea()) {
    if (GetTickCount() - m_start >= m_options.findMs) {
      std::printf("stop reason=%s\n", m_screen.HasWindow() ? "no-game-area" : "no-game-window");
      return 2;
    }
    WaitWithMessages(100);
  }
  g_autoPlay = true;
  std::printf(
      "start window=0x%llx anchor=%d,%d speed=%d games=%d play-again=%d joining=%d "
      "missing=%d\n",
      static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(m_screen.GameWindow())),
      m_screen.AnchorX(), m_screen.AnchorY(), g_playSpeed, m_options.games,
      g_alwaysPlayAgain ? 1 : 0, g_allowJoiningPlayer ? 1 : 0, g_playRobotForMissing ? 1 : 0);
  PrintGdi("start");
  int code = 0;
  for (;;) {
    ++m_step;
    GameStateString state;
    bool gamesReached = false;
    auto record = [&](const GameStateString& read) {
      state = read;
      if (CountStats(read, g_anchorLeftThird, m_screen) != StatsChange::kAll) return;
      std::printf("game %d counted state=%s hiscore=%d tokens=%d\n", g_gamesPlayed, read.c_str(),
                  g_hiScore, g_tokens);
      PrintGdi("game");
      gamesReached = m_options.games && g_gamesPlayed >= m_options.games;
    };
    ActionList list;
    StepStart start = BeginAutoPlayStep(m_screen, m_engine, record, nullptr, &list);
    if (gamesReached) {
      Stop("games");
      break;
    }
    if (start == StepStart::kStop) {
      Stop("end-of-game");
      break;
    }
    DWORD searchMs = 0;
    if (start == StepStart::kSearchRunning) {
      // As the dialog's 20 ms wait timer does: poll, then read again and play the hint.
      DWORD t0 = GetTickCount();
      bool user = false;
      while (IsEngineBusy()) {
        if (!Wait(kEnginePollMs)) {
          user = true;
          break;
        }
      }
      if (user) {
        Stop("take-over");
        code = kExitTakeOver;
        break;
      }
      searchMs = GetTickCount() - t0;
      list = HintAfterSearch(m_screen);
    }
    Play(list, state, searchMs);
    std::fflush(stdout);
    if (!m_screen.HasWindow()) {
      Stop("window-gone");
      code = kExitWindowGone;
      break;
    }
    if (!Wait(PlayDelayMs())) {
      Stop("take-over");
      code = kExitTakeOver;
      break;
    }
    if (TimedOut()) {
      Stop("timeout");
      code = kExitTimeout;
      break;
    }
  }
  g_autoPlay = false;
  std::printf("summary games=%d hiscore=%d tokens=%d steps=%u clicks=%u\n", g_gamesPlayed,
              g_hiScore, g_tokens, m_step, ClicksSent());
  PrintGdi("end");
  std::fflush(stdout);
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  DriveOptions options;
  if (!ParseArgs(argc, argv, &options)) {
    Usage();
    return 1;
  }
  setvbuf(stdout, nullptr, _IONBF, 0);  // a test may read the lines while it runs
  InstallGdiCounter();
  srand(options.seeded ? options.seed : static_cast<unsigned>(time(nullptr)));
  g_emptyGameState = GameStateString(kFlagCount, kFlagClear);
  int code = 0;
  {
    Driver driver(options);
    code = driver.Run();
  }
  // No search may outlive the globals it reads.
  ShutDownSearch();
  return code;
}
