// glimmox-read: one read of the game screen, as the assistant makes it, printed one item
// per line; optionally repeated and timed.
//
//   glimmox-read [--tries N] [--repeat N] [--deny-joining] [--wait-for-player] [--quiet]
//
// --tries N     reads until the game area is found, at most N (the anchor search covers one
//               sector of the window per read; default 7)
// --repeat N    then N more reads, each timed; prints every time and the median
// --deny-joining, --wait-for-player: the pop-up settings off (both are on by default)
// --quiet       with --repeat, only the times
//
// Exit code: 0 the game area was found, 1 it was not, 2 a bad command line.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/BoardText.h"
#include "screen/GameScreen.h"
#include "screen/ScreenState.h"
#include "settings/Settings.h"

namespace {

struct Options {
  int tries = 7;
  int repeat = 0;
  bool quiet = false;
};

// Reads of one run are at most this many, for --tries and for --repeat.
const int kMaxReads = 1000000;

// Digits only, from 0 to max: no sign, no spaces, nothing after them.
bool ParseCount(const char* text, int max, int* out) {
  if (text == nullptr || *text == '\0') return false;
  long long value = 0;
  for (const char* p = text; *p; ++p) {
    if (*p < '0' || *p > '9') return false;
    value = value * 10 + (*p - '0');
    if (value > max) return false;
  }
  *out = static_cast<int>(value);
  return true;
}

// False with a message on stderr for an option that is not what it must be.
bool ParseOptions(int argc, char** argv, Options* options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--tries" || arg == "--repeat") {
      const char* value = i + 1 < argc ? argv[++i] : nullptr;
      if (!ParseCount(value, kMaxReads, arg == "--tries" ? &options->tries : &options->repeat)) {
        fprintf(stderr, "glimmox-read: %s needs a whole number from 0 to %d, not '%s'\n",
                arg.c_str(), kMaxReads, value ? value : "");
        return false;
      }
    } else if (arg == "--deny-joining") {
      g_allowJoiningPlayer = false;
    } else if (arg == "--wait-for-player") {
      g_playRobotForMissing = false;
    } else if (arg == "--quiet") {
      options->quiet = true;
    } else {
      fprintf(stderr, "glimmox-read: unknown option '%s'\n", arg.c_str());
      return false;
    }
  }
  return true;
}

double NowMs() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// "none" for a number the read did not take from where the screen shows it.
void PrintNumber(const char* name, bool shown, int value) {
  if (shown)
    printf("%s: %d\n", name, value);
  else
    printf("%s: none\n", name);
}

void PrintRead(GameScreen& screen, const GameStateString& state) {
  HWND window = screen.GameWindow();
  char title[256] = {0};
  char className[256] = {0};
  if (window) {
    GetWindowTextA(window, title, sizeof(title));
    GetClassNameA(window, className, sizeof(className));
  }
  printf("window: %s\n", window ? title : "(none)");
  printf("class: %s\n", className);
  printf("anchor: %d %d\n", screen.AnchorX(), screen.AnchorY());
  printf("anchor mode: %d\n", g_anchorMode);
  printf("state: %s\n", state.c_str());
  // A handled pop-up is read as the game window: what its anchor (1, 1) points at is no
  // board and no number of the game. Numbers stand only where the screen shows them.
  const bool gameArea = !g_popupHandled;
  const bool boardShown = gameArea && g_anchorMode == kBoardAnchor;
  printf("board:\n%s", !boardShown || g_screenBoard.empty()
                           ? "(none)\n"
                           : FormatBoardText(g_screenBoard).c_str());
  PrintNumber("small count", boardShown, g_smallCount);
  PrintNumber("yellow score", boardShown, g_yellowScore);
  PrintNumber("green score", boardShown, g_greenScore);
  bool gameOver = HasFlag(state, kFlagGameOverMark) && HasFlag(state, kFlagBoardFrozen);
  if (g_anchorMode == kResultsAnchor || gameOver) {
    PrintNumber("tokens won", gameArea, gameArea ? screen.ReadTokensWon() : 0);
    PrintNumber("game score", gameArea, gameArea ? screen.ReadGameScore() : 0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, &options)) {
    fprintf(stderr,
            "usage: glimmox-read [--tries N] [--repeat N] [--deny-joining] "
            "[--wait-for-player] [--quiet]\n");
    return 2;
  }
  g_emptyGameState = GameStateString(kFlagCount, kFlagClear);
  GameScreen screen;

  GameStateString state = g_emptyGameState;
  for (int i = 0; i < std::max(1, options.tries); ++i) {
    state = screen.ReadGameState();
    if (g_areaFound) break;
  }
  if (!options.quiet) PrintRead(screen, state);

  if (options.repeat > 0) {
    std::vector<double> times;
    for (int i = 0; i < options.repeat; ++i) {
      double start = NowMs();
      state = screen.ReadGameState();
      double elapsed = NowMs() - start;
      times.push_back(elapsed);
      printf("read %d: %.2f ms, sector %d, state %s\n", i + 1, elapsed, g_searchSector,
             state.c_str());
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    double median = sorted.size() % 2
                        ? sorted[sorted.size() / 2]
                        : (sorted[sorted.size() / 2 - 1] + sorted[sorted.size() / 2]) / 2;
    printf("median: %.2f ms over %d reads (min %.2f, max %.2f)\n", median, options.repeat,
           sorted.front(), sorted.back());
  }
  return g_areaFound ? 0 : 1;
}
