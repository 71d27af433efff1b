// The statistics' counting rules, on readings the test hands in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameStats.h"

namespace {

// Builds kFlagCount characters of kFlagClear with kFlagSet at each given index, so an empty list
// reads as a plain board.
GameStateString Flags(std::initializer_list<int> set) {
  GameStateString s(kFlagCount, kFlagClear);
  for (int f : set) s[f] = kFlagSet;
  return s;
}

const GameStateString kBoard = Flags({});
const GameStateString kResults = Flags({kFlagResultsButton});
// Both flags together end a game; kMarkOnly and kFrozenOnly set one each and count nothing.
const GameStateString kOver = Flags({kFlagGameOverMark, kFlagBoardFrozen});
const GameStateString kMarkOnly = Flags({kFlagGameOverMark});
const GameStateString kFrozenOnly = Flags({kFlagBoardFrozen});
// In the cases, states with this flag add the bonus to the tokens and report kTokens.
const GameStateString kBonus = Flags({kFlagUnused7});

// The readings of the end screen the test shows, and how often they were taken.
struct Readings {
  // The screen CountStats reads from: each Read call adds one to reads, so the test can tell how
  // many reads a count took.
  bool foreground = false;
  int32_t tokens = 0, score = 0, bonus = 0;
  int reads = 0;
  // The comma operator counts the read, then returns the field.
  int32_t ReadTokensWon() { return ++reads, tokens; }
  int32_t ReadGameScore() { return ++reads, score; }
  int32_t ReadBonusTokens() { return ++reads, bonus; }
  bool IsForeground() const { return foreground; }
};

// One reading: the state, whether the game is in front, whether the anchor lies in the left third,
// the three numbers shown, and the change expected.
struct Read {
  GameStateString state;
  bool front;
  bool leftThird;
  int32_t tokens, score, bonus;
  char change;  // 'A' all three texts, 'T' the tokens text, '-' none
};

struct Case {
  const char* what;
  std::vector<Read> reads;
  int32_t games, hiScore, tokens;
};

TEST(GameStats, CountsEachEndScreenOnceByTheLatches) {
  const Case cases[] = {
      {"the first end screen counts, the game never seen in front",
       {{kResults, false, false, 4, 300, 0, 'A'}},
       1,
       300,
       4},
      {"an end screen that stays is counted once, and read once",
       {{kResults, true, false, 4, 300, 0, 'A'},
        {kResults, true, false, 9, 900, 0, '-'},
        {kOver, true, false, 9, 900, 0, '-'}},
       1,
       300,
       4},
      {"flags 10 and 1 together end a game", {{kOver, false, false, 2, 50, 0, 'A'}}, 1, 50, 2},
      {"flag 10 alone or flag 1 alone does not",
       {{kFrozenOnly, false, false, 2, 50, 0, '-'}, {kMarkOnly, false, false, 2, 50, 0, '-'}},
       0,
       0,
       0},
      {"a board read in front re-arms, the next end screen counts",
       {{kResults, true, false, 4, 300, 0, 'A'},
        {kBoard, true, false, 0, 0, 0, '-'},
        {kOver, true, false, 6, 200, 0, 'A'}},
       2,
       300,
       10},
      {"boards read out of front do not re-arm",
       {{kResults, true, false, 4, 300, 0, 'A'},
        {kBoard, false, false, 0, 0, 0, '-'},
        {kResults, false, false, 6, 500, 0, '-'}},
       1,
       300,
       4},
      {"the left-third anchor updates tokens and best score, not the games",
       {{kResults, true, true, 7, 800, 0, 'A'}},
       0,
       800,
       7},
      {"negative readings count as 0", {{kResults, true, false, -5, -20, 0, 'A'}}, 1, 0, 0},
      {"bonus tokens are added once, again after a board read in front",
       {{kBonus, true, false, 0, 0, 3, 'T'},
        {kBonus, true, false, 0, 0, 3, '-'},
        {kBoard, true, false, 0, 0, 0, '-'},
        {kBonus, true, false, 0, 0, -2, 'T'}},
       0,
       0,
       3},
      // A reading may be anything up to the largest 32-bit value: the sum stops there.
      {"a misread of the largest reading never wraps the tokens",
       {{kResults, true, false, 2147483647, 10, 0, 'A'},
        {kBoard, true, false, 0, 0, 0, '-'},
        {kOver, true, false, 5, 20, 0, 'A'}},
       2,
       20,
       2147483647},
      {"nor does a bonus added to them",
       {{kResults, true, false, 2147483600, 10, 0, 'A'},
        {kBoard, true, false, 0, 0, 0, '-'},
        {kBonus, true, false, 0, 0, 2147483647, 'T'}},
       1,
       10,
       2147483647},
  };
  for (const Case& c : cases) {
    // Each case starts from zero counts with both latches armed, as at start-up.
    g_gamesPlayed = g_hiScore = g_tokens = 0;
    g_gameLatch = g_bonusLatch = true;
    int expectedReads = 0;
    Readings screen;
    for (size_t i = 0; i < c.reads.size(); ++i) {
      const Read& r = c.reads[i];
      screen.foreground = r.front;
      screen.tokens = r.tokens;
      screen.score = r.score;
      screen.bonus = r.bonus;
      StatsChange change = CountStats(r.state, r.leftThird, screen);
      const char got = change == StatsChange::kAll      ? 'A'
                       : change == StatsChange::kTokens ? 'T'
                                                        : '-';
      EXPECT_EQ(got, r.change) << c.what << ", read " << i;
      // A full count reads tokens and score (2), and a token-only change reads the bonus (1). For
      // example, 'A', '-', 'A' expects 4 reads.
      expectedReads += r.change == 'A' ? 2 : r.change == 'T' ? 1 : 0;
    }
    // The left-third case updates tokens and best score but leaves the game count at 0.
    EXPECT_EQ(g_gamesPlayed, c.games) << c.what;
    EXPECT_EQ(g_hiScore, c.hiScore) << c.what;
    // The tokens sum is clamped: 2147483647 + 5 stays 2147483647, and so does 2147483600 plus a
    // bonus of 2147483647.
    EXPECT_EQ(g_tokens, c.tokens) << c.what;
    EXPECT_EQ(screen.reads, expectedReads) << c.what << ": the numbers are read only to count";
  }
}

// The statistics as the program starts, taken before any test has touched them.
struct StartValues {
  int32_t games, hiScore, tokens;
  bool gameLatch, bonusLatch;
};
// Read during this file's static initialisation, before any test has run, so it holds the values
// the statistics start with.
const StartValues kAtStart = {g_gamesPlayed, g_hiScore, g_tokens, g_gameLatch, g_bonusLatch};

// The game window need not have been seen in front: the latches start armed.
TEST(GameStats, TheFirstReadOfAnEndScreenAfterStartUpIsCounted) {
  // The counts start at zero; the latches are only read here and put back for each case.
  EXPECT_EQ(kAtStart.games, 0);
  EXPECT_EQ(kAtStart.hiScore, 0);
  EXPECT_EQ(kAtStart.tokens, 0);
  const struct {
    const char* what;
    GameStateString state;
    char change;
    int32_t games, hiScore, tokens;
  } cases[] = {
      {"the results screen", kResults, 'A', 1, 300, 4},
      {"the game-over mark on a frozen board", kOver, 'A', 1, 300, 4},
      {"bonus tokens", kBonus, 'T', 0, 0, 3},
  };
  for (const auto& c : cases) {
    // Each case starts again from the start values, so one case's counting does not arm or disarm
    // the next.
    g_gamesPlayed = kAtStart.games;
    g_hiScore = kAtStart.hiScore;
    g_tokens = kAtStart.tokens;
    g_gameLatch = kAtStart.gameLatch;
    g_bonusLatch = kAtStart.bonusLatch;
    Readings screen;
    screen.tokens = 4;
    screen.score = 300;
    screen.bonus = 3;
    // The same readings, 4 tokens, score 300 and bonus 3, go to every case. Only the state decides
    // which of them are counted.
    const StatsChange change = CountStats(c.state, false, screen);
    EXPECT_EQ(change, c.change == 'A' ? StatsChange::kAll : StatsChange::kTokens) << c.what;
    EXPECT_EQ(g_gamesPlayed, c.games) << c.what;
    EXPECT_EQ(g_hiScore, c.hiScore) << c.what;
    EXPECT_EQ(g_tokens, c.tokens) << c.what;
  }
}

}  // namespace
