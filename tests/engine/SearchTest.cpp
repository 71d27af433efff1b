/*
 * Checks the move search against two yardsticks: the compact WorkBoard rules must give the same
 * legal cells, line finds, scores and marks as the Engine rules on the Board, and Engine::Search
 * must pick the same cell and value as ReferenceSearch. Random positions come from RandomBoard
 * driven by a fixed std::mt19937 seed. Every search runs with a fixed seed and no time limit, so
 * both searches draw the same samples. Stop and time-limit behaviour is driven through the global
 * g_stopSearch, a per-sample hook and a fake tick counter. The fixture resets g_stopSearch and
 * g_ownSide around each test so one test's setting cannot leak into the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/BoardText.h"
#include "engine/Engine.h"
#include "engine/SearchRandom.h"
#include "engine/WorkBoard.h"
#include "tests/engine/TestBoards.h"

namespace {

// The step-by-step reference is slow under the sanitizers; they get fewer boards.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
const int kScale = 1;
#else
// kScale multiplies the board counts of the randomized tests: 4 gives 300 boards in the rules
// comparison and 16 in the search comparison.
const int kScale = 4;
#endif

using SearchFn = Move (*)(const Board&, const SearchOptions&, SearchReport*);

// Gives the engine's search a SearchFn entry, so a test can loop over kSearches and run both
// searches on the same case.
Move FastSearch(const Board& board, const SearchOptions& options, SearchReport* report) {
  return Engine::Search(board, options, report);
}

// Each test that loops over kSearches runs the same case against both searches; name tags the
// failure message.
const struct {
  const char* name;
  SearchFn search;
} kSearches[] = {{"fast", FastSearch}, {"reference", ReferenceSearch}};

// A 10 by 10 board with every cell taken, so no cell is legal; blanking one character opens
// exactly one cell, as TheOnlyLegalCell does.
std::string FullText() {
  return Rows("GGYYGGYYGG", "YYGGYYGGYY", "GGYYGGYYGG", "YYGGYYGGYY", "GGYYGGYYGG", "YYGGYYGGYY",
              "GGYYGGYYGG", "YYGGYYGGYY", "GGYYGGYYGG", "YYGGYYGGYY");
}

// A mid-game position with pieces stacked from the bottom row, used where a test needs legal moves
// and a valid best move.
const std::string kMidgame =
    Rows("..........", "..........", "..........", "..........", "G...Y.....", "G...G.....",
         "YY..G.....", "GY..YYG.Y.", "GY..GYYYG.", "YGGYGGYGYG");

// Options for a reproducible run: the search seeds its generator from seed, and with timeLimit off
// the clock cannot cut the run short, so the full 1999 samples are taken.
SearchOptions Seeded(uint32_t seed) {
  SearchOptions options;
  options.useSeed = true;
  options.seed = seed;
  options.timeLimit = false;
  return options;
}

class SearchTest : public ::testing::Test {
protected:
  // Tests set both globals, so each test starts from, and leaves behind, a cleared stop flag and
  // side 1.
  void SetUp() override {
    g_stopSearch = false;
    g_ownSide = 1;
  }
  void TearDown() override {
    g_stopSearch = false;
    g_ownSide = 1;
  }
};

// Random positions: games of random moves with markers dropped in, boards of random cells
// (floating pieces, runs already standing), and such boards with leftover working marks.
Board RandomBoard(std::mt19937& rng, int kind) {
  Board board = B(EmptyText());
  if (kind == 0) {
    // Up to 69 turns; the game ends early once no legal cell is left.
    int turns = static_cast<int>(rng() % 70);
    int player = 1;
    for (int t = 0; t < turns; t++) {
      int n = Engine::CountLegalMoves(board);
      if (n == 0) break;
      // NthLegalMove counts from 1, hence the + 1 on a draw in 0..n-1.
      int cell = Engine::NthLegalMove(board, static_cast<int>(rng() % n) + 1);
      // About one turn in twelve drops a marker on the drawn cell instead of a piece; continue
      // skips the player switch, so the same player moves next.
      if (rng() % 12 == 0 && !board[cell].marker) {
        board[cell].marker = 1;
        continue;
      }
      Engine::PlacePiece(board, cell, player);
      Engine::ResolveChain(board, player);
      // 3 - player swaps 1 and 2.
      player = 3 - player;
    }
    return board;
  }
  for (int i = 0; i < 100; i++) {
    // Each cell independently: r of 0-1 gives player 1 (20%), 2-3 player 2 (20%), 4 a marker alone
    // (10%), and the other 50% stay empty.
    unsigned r = rng() % 10;
    if (r < 2) {
      board[i].owner = 1;
      board[i].occupied = 1;
    } else if (r < 4) {
      board[i].owner = 2;
      board[i].occupied = 1;
    } else if (r == 4) {
      board[i].marker = 1;
    }
    if (kind == 2) {
      // Kind 2 also leaves cleared and inLine marks, each on about one cell in 15, so both rule
      // sets must handle stale marks the same way.
      board[i].cleared = rng() % 15 == 0;
      board[i].inLine = rng() % 15 == 0;
    }
  }
  return board;
}

// Compares the packed WorkBoard bytes to the Board fields one flag at a time. Sizes are asserted
// first so the loop never reads past the board; what names the board in failures.
void ExpectSameCells(const WorkBoard& work, const Board& board, const std::string& what) {
  ASSERT_EQ(static_cast<size_t>(work.size), board.size()) << what;
  for (int i = 0; i < work.size; i++) {
    uint8_t v = work.cell[i];
    const glimmox& g = board[i];
    ASSERT_EQ(v & kCellOwner, static_cast<int>(g.owner)) << what << " cell " << i;
    ASSERT_EQ((v & kCellMarker) != 0, g.marker != 0) << what << " cell " << i;
    ASSERT_EQ((v & kCellOccupied) != 0, g.occupied != 0) << what << " cell " << i;
    ASSERT_EQ((v & kCellCleared) != 0, g.cleared != 0) << what << " cell " << i;
    ASSERT_EQ((v & kCellInLine) != 0, g.inLine != 0) << what << " cell " << i;
  }
}

// FakeTicks returns g_fakeTicks[0], [1], [2], then [3] for every later call, so a case lists the
// start time and the clock at each limit test, and the last entry stands for all further ones.
uint32_t g_fakeTicks[4];
int g_fakeTickCalls;
uint32_t FakeTicks() {
  int i = g_fakeTickCalls < 3 ? g_fakeTickCalls : 3;
  g_fakeTickCalls++;
  return g_fakeTicks[i];
}

// Used as sampleHook, it raises g_stopSearch when the search reports sample g_stopAtSample; the
// tests then expect g_stopAtSample - 1 finished samples.
int32_t g_stopAtSample;
void StopAtSample(int32_t sample) {
  if (sample == g_stopAtSample) g_stopSearch = true;
}

}  // namespace

// SearchSrand and SearchRand must produce this fixed sequence for seed 1, and reseeding with an
// equal value must restart the same sequence.
TEST(SearchRandom, IsTheRuntimesGeneratorPerThread) {
  SearchSrand(1);
  const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
  for (int v : expected) EXPECT_EQ(SearchRand(), v);
  SearchSrand(0x12345678u);
  int a = SearchRand();
  SearchSrand(0x12345678u);
  EXPECT_EQ(SearchRand(), a);
}

// For each random board the packed rules must match the Board rules step by step: the legal-cell
// list, FindLines with and without evaluation, Evaluate, and, for every third legal cell, a
// placement, its chain points, the score and the worst reply, with the cell flags compared after
// each mutating step.
TEST_F(SearchTest, CompactRulesEqualTheBoardRules) {
  std::mt19937 rng(2024);
  for (int iter = 0; iter < 75 * kScale; iter++) {
    Board board = RandomBoard(rng, iter % 3);
    WorkBoard work;
    // ToWorkBoard must accept every board RandomBoard makes; a refusal fails the test rather than
    // skipping the board.
    ASSERT_TRUE(ToWorkBoard(board, &work));
    std::string what = "board " + std::to_string(iter) + "\n" + FormatBoardText(board);
    uint8_t legal[100];
    int n = WorkLegalCells(work, legal);
    ASSERT_EQ(n, Engine::CountLegalMoves(board)) << what;
    // WorkLegalCells fills legal in the order NthLegalMove numbers them from 1, so entry k is
    // legal move k + 1.
    for (int k = 0; k < n; k++) ASSERT_EQ(legal[k], Engine::NthLegalMove(board, k + 1)) << what;
    for (int player : {1, 2}) {
      // The board-side Evaluate gets no player argument while WorkEvaluate gets player, so
      // g_ownSide is set to the side being compared.
      g_ownSide = player;
      for (bool evaluate : {false, true}) {
        // Fresh copies for each pass, since the flags are compared after FindLines and the next
        // pass must start from the unchanged cells.
        Board b = board;
        WorkBoard w = work;
        bool f1 = false, f2 = false;
        ASSERT_EQ(WorkFindLines(w, player, f1, evaluate),
                  Engine::FindLines(b, player, f2, evaluate))
            << what;
        ASSERT_EQ(f1, f2);
        ExpectSameCells(w, b, what);
      }
      // The unchanged board carries no chain points, matching the zero points passed to
      // Engine::Evaluate.
      ASSERT_EQ(WorkEvaluate(work, ChainPoints(), player), Engine::Evaluate(board, 0, 0)) << what;
      // k = 0, 3, 6, ...; each placement starts from fresh copies of the board.
      for (int k = 0; k < n; k += 3) {
        Board b = board;
        WorkBoard w = work;
        Engine::PlacePiece(b, legal[k], player);
        WorkPlacePiece(w, legal[k], player);
        ExpectSameCells(w, b, what);
        ChainPoints pb = Engine::ResolveChain(b, player);
        ChainPoints pw = WorkResolveChain(w, player);
        ASSERT_EQ(pw.points[1], pb.points[1]) << what;
        ASSERT_EQ(pw.points[2], pb.points[2]) << what;
        ExpectSameCells(w, b, what);
        ASSERT_EQ(WorkEvaluate(w, pw, player), Engine::Evaluate(b, pb.points[1], pb.points[2]));
        // The reply is the opponent's, 3 - player; the flags are compared once more after it.
        ASSERT_EQ(WorkWorstReply(w, 3 - player, player), Engine::WorstReply(b, 3 - player));
        ExpectSameCells(w, b, what);
      }
    }
  }
}

// On the same board, side and seed, both searches must choose the same cell and value and take all
// 1999 samples. Each board and side draws its own seed from rng, and that seed is printed with the
// board on failure.
TEST_F(SearchTest, FastSearchEqualsTheReferenceOnRandomBoardsSidesAndSeeds) {
  const int kBoards = 4 * kScale;
  std::mt19937 rng(77);
  for (int iter = 0; iter < kBoards; iter++) {
    Board board = RandomBoard(rng, iter % 3);
    for (int side : {1, 2}) {
      g_ownSide = side;
      SearchOptions options = Seeded(rng());
      SearchReport fast, reference;
      Move a = Engine::Search(board, options, &fast);
      Move b = ReferenceSearch(board, options, &reference);
      std::string what = FormatBoardText(board) + "side " + std::to_string(side) + " seed " +
                         std::to_string(options.seed);
      EXPECT_EQ(a.x, b.x) << what;
      EXPECT_EQ(a.y, b.y) << what;
      EXPECT_EQ(fast.bestValue, reference.bestValue) << what;
      EXPECT_EQ(fast.bestCell, reference.bestCell) << what;
      EXPECT_EQ(fast.samples, 1999) << what;
      EXPECT_EQ(reference.samples, 1999) << what;
    }
  }
}

TEST_F(SearchTest, BoardsTheCompactFormDoesNotTakeAreSearchedSafely) {
  // Owner 3 on one cell and a board cut to 50 cells are inputs outside the usual shape;
  // Engine::Search must still return what ReferenceSearch returns and take all samples.
  Board odd = B(kMidgame);
  odd[95].owner = 3;
  Board half = B(kMidgame);
  half.resize(50);
  for (const Board& board : {odd, half}) {
    SearchReport report;
    Move move = Engine::Search(board, Seeded(5), &report);
    SearchReport expected;
    Move same = ReferenceSearch(board, Seeded(5), &expected);
    EXPECT_EQ(move.x, same.x);
    EXPECT_EQ(report.bestValue, expected.bestValue);
    EXPECT_EQ(report.samples, 1999);
  }
}

// A board with no cells and a full board both leave nothing to play: each search still runs its
// 1999 samples and reports no move, value 0 and cell -1.
TEST_F(SearchTest, NoCellsOrNoLegalCellGiveNoMoveAfterTheSampleLimit) {
  for (auto s : kSearches) {
    for (const Board& board : {Board(), B(FullText())}) {
      SearchReport report;
      Move move = s.search(board, Seeded(3), &report);
      EXPECT_FALSE(IsHintValid(move)) << s.name;
      EXPECT_EQ(report.samples, 1999) << s.name;
      EXPECT_EQ(report.bestValue, 0) << s.name;  // samples without a move are worth 0
      EXPECT_EQ(report.bestCell, -1) << s.name;
    }
  }
}

TEST_F(SearchTest, TheOnlyLegalCellIsTheMove) {
  std::string text = FullText();
  text[5] = '.';  // cell 5, resting on cell 15
  Board board = B(text);
  ASSERT_EQ(Engine::CountLegalMoves(board), 1);
  for (auto s : kSearches) {
    // nullptr as report: both searches must run without a report to fill.
    Move move = s.search(board, Seeded(9), nullptr);
    EXPECT_EQ(move.x, board[5].x) << s.name;
    EXPECT_EQ(move.y, board[5].y) << s.name;
  }
}

// Rebuilds the expected choice by hand: first the value of each bottom-row cell, then the first
// cell the seeded draws hit that has the best value.
TEST_F(SearchTest, EqualValuesGoToTheFirstDrawnCell) {
  // The empty board is symmetric: cell 90 + c values like 99 - c.
  Board board = B(EmptyText());
  int values[100];
  int bestValue = -100000;
  // On the empty board only cells 90 to 99 are taken as legal. Each is valued as the worst reply
  // plus the score after placing and resolving for player 1, the side SetUp selects.
  for (int c = 90; c < 100; c++) {
    Board trial = board;
    Engine::PlacePiece(trial, c, 1);
    ChainPoints own = Engine::ResolveChain(trial, 1);
    int reply = Engine::WorstReply(trial, 2);
    values[c] = reply + Engine::Evaluate(trial, own.points[1], own.points[2]);
    bestValue = std::max(bestValue, values[c]);
  }
  // Equal values at 90 and 99 mean ties exist, so the test checks which tied cell wins, not only
  // the value.
  ASSERT_EQ(values[90], values[99]);
  const uint32_t seeds[] = {1u, 2u, 3u, 40u, 5000u};
  // Five seeds normally, two under the sanitizers.
  for (int j = 0; j < (kScale > 1 ? 5 : 2); j++) {
    uint32_t seed = seeds[j];
    SearchSrand(seed);
    int first = -1;
    // Replays the draws with the same seed, one SearchRand value per sample mapped to cell 90 +
    // value % 10. The test expects the first draw landing on a best-valued cell to be the reported
    // cell, with later equal values not replacing it.
    for (int i = 0; i < 1999 && first < 0; i++) {
      int cell = 90 + SearchRand() % 10;
      if (values[cell] == bestValue) first = cell;
    }
    for (auto s : kSearches) {
      SearchReport report;
      s.search(board, Seeded(seed), &report);
      EXPECT_EQ(report.bestCell, first) << s.name << " seed " << seed;
      EXPECT_EQ(report.bestValue, bestValue);
    }
  }
}

// Two runs with the same seed must agree, and the midgame must yield a valid hint.
TEST_F(SearchTest, SameSeedSameResult) {
  Board board = B(kMidgame);
  SearchReport a, b;
  Move m1 = Engine::Search(board, Seeded(123), &a);
  Move m2 = Engine::Search(board, Seeded(123), &b);
  EXPECT_EQ(m1.x, m2.x);
  EXPECT_EQ(m1.y, m2.y);
  EXPECT_EQ(a.bestValue, b.bestValue);
  EXPECT_TRUE(IsHintValid(m1));
}

// With the flag set before the call, no sample is taken, the move is invalid and the report says
// stopped.
TEST_F(SearchTest, StopFlagAlreadySetGivesNoMoveAndNoSample) {
  for (auto s : kSearches) {
    g_stopSearch = true;
    SearchReport report;
    Move move = s.search(B(kMidgame), Seeded(1), &report);
    EXPECT_FALSE(IsHintValid(move)) << s.name;
    EXPECT_EQ(report.samples, 0) << s.name;
    EXPECT_TRUE(report.stopped);
  }
}

// The hook stops the run in sample 1, 2 or 7. The run must end with at - 1 samples and no move, so
// a stopped run returns no hint even after samples were taken.
TEST_F(SearchTest, StopFlagTakesEffectWithinOneSample) {
  for (auto s : kSearches) {
    for (int32_t at : {1, 2, 7}) {
      g_stopSearch = false;
      g_stopAtSample = at;
      SearchOptions options = Seeded(1);
      options.sampleHook = StopAtSample;
      SearchReport report;
      Move move = s.search(B(kMidgame), options, &report);
      EXPECT_FALSE(IsHintValid(move)) << s.name << " " << at;
      EXPECT_EQ(report.samples, at - 1) << s.name << " " << at;
      EXPECT_TRUE(report.stopped);
    }
  }
}

// The limit counts as passed only when elapsed ticks exceed 2000, and the sample whose check sees
// that is not counted. Start 1000 then 3001 is 2001, over at the first check, so 0 samples; 3000
// is exactly 2000, so all 1999 run. In the wrap case the unsigned differences from 0xfffffc00 are
// 1999 and then 2001, so one sample counts.
TEST_F(SearchTest, TimeLimitIsStrictlyOver2000MsAndDropsTheLastSample) {
  struct Case {
    const char* what;
    uint32_t ticks[4];  // start, then the clock at each sample's limit test (last repeats)
    int32_t samples;
  } cases[] = {
      {"over at the first sample: nothing compared", {1000, 3001, 3001, 3001}, 0},
      {"exactly 2000 ms is not over", {1000, 3000, 3000, 3000}, 1999},
      {"the clock wraps around", {0xfffffc00u, 0x3cfu, 0x3d1u, 0x3d1u}, 1},
  };
  for (auto s : kSearches) {
    for (const Case& c : cases) {
      std::copy(c.ticks, c.ticks + 4, g_fakeTicks);
      g_fakeTickCalls = 0;
      SearchOptions options = Seeded(1);
      options.timeLimit = true;
      options.tickCount = FakeTicks;
      SearchReport report;
      Move move = s.search(B(kMidgame), options, &report);
      EXPECT_EQ(report.samples, c.samples) << s.name << ": " << c.what;
      EXPECT_EQ(IsHintValid(move), c.samples > 0) << s.name << ": " << c.what;
    }
  }
}
