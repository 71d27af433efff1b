#pragma once
// The game engine: rules, the random-sampling search on its own thread, and GetActions.
#include <atomic>
#include <cstdint>

#include "engine/GameState.h"
#include "engine/glimmox.h"

// Points won by each player during one chain resolution (index 1 and 2).
struct ChainPoints {
  int32_t points[3] = {0, 0, 0};
};

// Called at the start of every sample; lets tests hold a search at a known point.
using SearchSampleHook = void (*)(int32_t sample);

// How one search runs. The defaults are the program's: seeded with the time, 2000 ms limit.
struct SearchOptions {
  bool useSeed = false;
  uint32_t seed = 0;
  bool timeLimit = true;
  uint32_t (*tickCount)() = nullptr;  // null: the platform clock
  SearchSampleHook sampleHook = nullptr;
};

// What a search did, for the bench and the tests.
struct SearchReport {
  int32_t bestValue = -10000;
  int32_t bestCell = -1;
  int32_t samples = 0;  // samples compared against the best
  bool stopped = false;
};

class Engine {
public:
  Engine();
  virtual ~Engine();

  // Answers at once with what to click for this state; keeps a search running on the
  // latest position in the background.
  ActionList GetActions(GameStateString state);
  static void ResetHint();
  static bool BoardChanged(const Board& a, const Board& b);
  // True when this state and g_screenBoard, just read, still show the position the last
  // search was started on: the same flags, side and board. Its hint answers only that one.
  static bool IsLastSearchedPosition(const GameStateString& state);

  // Rules. Each works only on the board it is given and changes it in place.
  static int CountLegalMoves(const Board& board);
  static int NthLegalMove(const Board& board, int k);
  static void PlacePiece(Board& board, int cell, int player);
  static int FindLines(Board& board, int player, bool& found, bool evaluate);
  static void ClearLines(Board& board, int player);
  static void ApplyGravity(Board& board);
  static int CountPieces(const Board& board, int player);
  static ChainPoints ResolveChain(Board& board, int mover);
  static int Evaluate(const Board& board, int32_t points1, int32_t points2);

  // Search.
  static int WorstReply(Board& board, int opponent);
  static Move Search(const Board& board);
  static Move Search(const Board& board, const SearchOptions& options, SearchReport* report);
  static Move FindBestMove();
};

#ifdef _WIN32
#define GLIMMOX_THREAD_CALL __stdcall
#else
#define GLIMMOX_THREAD_CALL
#endif
unsigned GLIMMOX_THREAD_CALL EngineThreadProc(void* engine);

// The step-by-step form of the search, kept as the reference the fast one must equal; also
// used for boards the fast form does not take (odd sizes, owners or leftover marks).
Move ReferenceSearch(const Board& board, const SearchOptions& options, SearchReport* report);

// Stops a running search: raises g_stopSearch and waits up to timeoutMs for the search thread
// to end, then lowers the flag. The program calls it before it exits (and ~Engine does), so no
// search outlives the globals it reads or the Engine it was handed. True when no search runs.
bool ShutDownSearch(uint32_t timeoutMs = 10000);

// Shared with the search thread: the hint is stored x, y, then g_engineBusy = false (release).
struct SharedHint {
  std::atomic<int32_t> x{-1};
  std::atomic<int32_t> y{-1};
};
extern SharedHint g_hint;
extern std::atomic<bool> g_engineBusy;
extern std::atomic<bool> g_stopSearch;

inline bool IsEngineBusy() { return g_engineBusy.load(std::memory_order_acquire); }
// Read after IsEngineBusy() has returned false to see the search's complete result.
inline Move GetHint() {
  Move m;
  m.x = g_hint.x.load(std::memory_order_acquire);
  m.y = g_hint.y.load(std::memory_order_acquire);
  return m;
}
inline bool IsHintValid(const Move& m) { return m.x > -1 && m.y > -1; }

// Written on the user-interface thread only while no search runs.
extern int32_t g_ownSide;
extern Board g_searchBoard;
extern GameStateString g_searchState;
extern Board g_lastSearchedBoard;
extern GameStateString g_lastSearchedState;
extern int32_t g_lastOwnSide;
extern SearchSampleHook g_searchSampleHook;  // null in the program

// Defined here so the engine links alone; written by the screen reader.
extern Board g_screenBoard;
