#pragma once
// The statistics of the program's run: games played, best game score and tokens won,
// counted from the states the assistant reads. Never saved; user-interface thread only.
// The main dialog shows them; glimmox-drive counts its games with them.
#include <cstdint>
#include <limits>

#include "engine/GameState.h"

extern int32_t g_gamesPlayed;
extern int32_t g_hiScore;
extern int32_t g_tokens;
// The next finished game may be counted. Starts true, so the first end screen counts.
extern bool g_gameLatch;
// Bonus tokens may be added once.
extern bool g_bonusLatch;

// The results screen, or the game-over mark on a frozen board.
inline bool ShowsFinishedGame(const GameStateString& state) {
  return HasFlag(state, kFlagResultsButton) ||
         (HasFlag(state, kFlagBoardFrozen) && HasFlag(state, kFlagGameOverMark));
}

// Adds a reading of 0 or more to a counter of 0 or more; a misread (up to the largest 32-bit value)
// makes the counter stop at that value rather than wrap to a negative one.
inline void AddSaturated(int32_t& counter, int32_t reading) {
  const int32_t room = std::numeric_limits<int32_t>::max() - counter;
  counter = reading > room ? std::numeric_limits<int32_t>::max() : counter + reading;
}

// Which of the statistics' texts a state changed.
enum class StatsChange { kNone, kAll, kTokens };

// Counts the game a state shows: once per end screen, re-armed by a state without one
// read while the game window was in front. The numbers are read only when a game is
// counted; a negative reading counts as 0. `screen` is the GameScreen (tests hand in
// their own readings).
template <typename Screen>
StatsChange CountStats(const GameStateString& state, bool anchorLeftThird, Screen& screen) {
  if (ShowsFinishedGame(state)) {
    if (!g_gameLatch) return StatsChange::kNone;
    g_gameLatch = false;
    // A results screen found left of a third of the window is not a game of ours.
    if (!anchorLeftThird) ++g_gamesPlayed;
    int32_t won = screen.ReadTokensWon();
    if (won < 0) won = 0;
    int32_t score = screen.ReadGameScore();
    if (score < 0) score = 0;
    if (score > g_hiScore) g_hiScore = score;
    AddSaturated(g_tokens, won);
    return StatsChange::kAll;
  }
  // Flag 7 would show bonus tokens; the screen reader never sets it.
  if (HasFlag(state, kFlagUnused7)) {
    if (!g_bonusLatch) return StatsChange::kNone;
    g_bonusLatch = false;
    int32_t bonus = screen.ReadBonusTokens();
    if (bonus > 0) AddSaturated(g_tokens, bonus);
    return StatsChange::kTokens;
  }
  if (screen.IsForeground()) {
    g_gameLatch = true;
    g_bonusLatch = true;
  }
  return StatsChange::kNone;
}
