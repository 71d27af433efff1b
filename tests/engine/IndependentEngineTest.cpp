// A second, deliberately plain implementation of the rules and the sampling search, written
// straight from the game's rules without looking at the engine's code. The engine is compared
// with it cell by cell after every operation on many random boards, and on whole searches.
// It is slow on purpose: every step is spelled out the way the rules state it, and it uses
// nothing of the engine but the comparison at the end.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace {
namespace indep {

// Mirrors the engine's cell field for field, so ToBoard and SameCells can copy and compare it
// directly. The flags hold 0 or 1, and owner 0 means no piece. Nothing in the rules moves x and y,
// so they stay with the index when the contents move.
struct Cell {
  uint8_t cleared = 0;
  uint8_t inLine = 0;
  uint8_t marker = 0;
  uint8_t occupied = 0;
  uint32_t owner = 0;
  int32_t x = -1;
  int32_t y = -1;
};

using Grid = std::vector<Cell>;

// Chain points indexed by player number, so a chain started by player 1 or 2 writes only p[1] and
// p[2].
struct Points {
  int p[3] = {0, 0, 0};
};

// Result of Search. index, x and y stay -1 until a sample that placed a piece beats the best
// value. samples counts the samples scored before the search ended.
struct Found {
  int index = -1;
  int x = -1;
  int y = -1;
  int value = -10000;  // the best value so far; nothing compared yet
  int samples = 0;
};

// Any player other than 1, including 0, maps to 1.
int Other(int player) { return player == 1 ? 2 : 1; }

// Cells are numbered row by row, so i / 10 is the row (9 is the bottom) and i % 10 the column. An
// empty cell is playable when it is a marker, lies on the bottom row, or has a piece or marker
// right below it at i + 10. For example, 70 is playable only when 80 holds a piece or a marker.
bool IsLegal(const Grid& b, int i) {
  if (b[i].occupied == 1) return false;
  if (b[i].marker == 1) return true;
  if (i / 10 == 9) return true;
  if (i + 10 < 100 && (b[i + 10].marker == 1 || b[i + 10].occupied == 1)) return true;
  return false;
}

// Counts in index order, which is also the order NthLegalMove numbers the cells. A grid of no
// cells gives 0.
int CountLegalMoves(const Grid& b) {
  int n = 0;
  for (int i = 0; i < static_cast<int>(b.size()); ++i)
    if (IsLegal(b, i)) ++n;
  return n;
}

// k counts from 1. When k is below 1 or above the number of legal cells, the scan finds nothing
// and returns 0; the tests expect the engine to agree for k = n + 1 and n + 2.
int NthLegalMove(const Grid& b, int k) {
  int seen = 0;
  for (int i = 0; i < static_cast<int>(b.size()); ++i) {
    if (IsLegal(b, i)) {
      ++seen;
      if (seen == k) return i;
    }
  }
  return 0;
}

// An ordinary cell just takes the player's piece and keeps its other fields. Placing on a marker
// does not write the player. Instead, the column above shifts down one row into the marker's cell,
// and the marker's contents go to the first empty cell above, so the marker ends up on top of the
// stack that rested on it.
void PlacePiece(Grid& b, int i, int player) {
  if (b[i].marker != 1) {
    b[i].owner = static_cast<uint32_t>(player);
    b[i].occupied = 1;
    return;
  }
  // The marker's three contents fields are saved before the shift overwrites them.
  const uint32_t owner = b[i].owner;
  const uint8_t marker = b[i].marker;
  const uint8_t occupied = b[i].occupied;
  int c = i;
  // Moves owner, marker and occupied down one row for every cell from i up to row 1; cleared,
  // inLine, x and y stay where they are.
  for (; c >= 10; c -= 10) {
    b[c].owner = b[c - 10].owner;
    b[c].marker = b[c - 10].marker;
    b[c].occupied = b[c - 10].occupied;
  }
  // c is now row 0 of the column, which has nothing above it to drop in, so it is emptied.
  b[c].owner = 0;
  b[c].marker = 0;
  b[c].occupied = 0;
  c = i;
  while (c >= 10 && (b[c].occupied == 1 || b[c].marker == 1)) c -= 10;
  b[c].owner = owner;
  b[c].marker = marker;
  b[c].occupied = occupied;
}

// The next cell from c in direction d, or -1 where the step leaves the board or wraps.
int Step(int c, int d) {
  // d is one of ±1, ±9, ±10, ±11. Checking the column of the landing cell catches wraps: from 19
  // with d = 1 the sum is 20, which is in column 0, so the step is refused.
  const int n = c + d;
  if (n < 0 || n > 99) return -1;
  if ((d == 1 || d == 11 || d == -9) && n % 10 == 0) return -1;
  if ((d == -1 || d == -11 || d == 9) && n % 10 == 9) return -1;
  return n;
}

// Finds the player's runs of four or more in two passes. The first pass goes right, down,
// down-right and down-left from each start; the second goes the opposite ways. A run of exactly
// four scores 100 and a longer one 200. The start and the whole board line through it are marked
// inLine, but only the run cells are marked cleared. In evaluate mode, runs of two or three add
// their length from each start, so a lone triple scores 3 + 2 in each pass, 10 in all.
int FindLines(Grid& b, int player, bool& found, bool evaluate) {
  found = false;
  int score = 0;
  static const int kPasses[2][4] = {{1, 10, 11, 9}, {-1, -10, -11, -9}};
  for (const auto& dirs : kPasses) {
    for (int s = 0; s < static_cast<int>(b.size()); ++s) {
      // A cell already on a marked line never starts a run, though a run may pass through it.
      // Example: a column at 1, 11, 21, 31 scores 100 in the first pass and marks column 1. In the
      // second pass the row from 34 back to 31 still counts, 200 in all.
      if (!(b[s].owner == static_cast<uint32_t>(player) && b[s].inLine == 0)) continue;
      for (int d : dirs) {
        // On a 10 by 10 board a straight run holds at most 10 cells, the size of run.
        int run[10] = {s};
        int len = 1;
        // The start's owner is player, by the check above.
        for (int c = Step(s, d); c >= 0 && b[c].owner == b[s].owner; c = Step(c, d)) run[len++] = c;
        if (len >= 4) {
          found = true;
          score += len == 4 ? 100 : 200;
          b[s].inLine = 1;
          // Marking reaches both board edges, not just the run, so a run on a diagonal marks the
          // whole diagonal.
          for (int c = Step(s, d); c >= 0; c = Step(c, d)) b[c].inLine = 1;
          for (int c = Step(s, -d); c >= 0; c = Step(c, -d)) b[c].inLine = 1;
          for (int n = 0; n < len; ++n) b[run[n]].cleared = 1;
        } else if (len >= 2 && len <= 3 && evaluate) {
          score += len;
        }
      }
    }
  }
  return score;
}

// Works from the marks FindLines left. A piece of player on a marked line that is not in the run
// keeps its place and loses the mark. Every other piece on a marked line, whether the player's run
// or the other player's pieces, is removed and marked cleared for gravity. A marker on a marked
// line becomes a real piece of player. Empty cells keep inLine until gravity resets it.
void ClearLines(Grid& b, int player) {
  for (Cell& c : b) {
    if (c.inLine != 1) continue;
    if (c.owner != 0) {
      if (c.owner == static_cast<uint32_t>(player) && c.cleared == 0) {
        c.inLine = 0;
      } else {
        c.owner = 0;
        c.occupied = 0;
        c.inLine = 0;
        c.cleared = 1;
      }
    }
    if (c.marker == 1) {
      c.marker = 0;
      c.owner = static_cast<uint32_t>(player);
      c.occupied = 1;
      c.inLine = 0;
    }
  }
}

// Walks the cells in index order, top row first. A cleared cell is closed by shifting the column
// above it down one row, all five contents fields, and emptying row 0; this repeats while the cell
// that dropped in is cleared too. x and y never move. Each shift copies from cells already
// handled, and each cell loses inLine after its turn, so no cleared or inLine mark is left at the
// end.
void ApplyGravity(Grid& b) {
  for (int i = 0; i < static_cast<int>(b.size()); ++i) {
    while (b[i].cleared == 1) {
      int c = i;
      for (; c >= 10; c -= 10) {
        b[c].cleared = b[c - 10].cleared;
        b[c].inLine = b[c - 10].inLine;
        b[c].marker = b[c - 10].marker;
        b[c].occupied = b[c - 10].occupied;
        b[c].owner = b[c - 10].owner;
      }
      b[c].cleared = 0;
      b[c].inLine = 0;
      b[c].marker = 0;
      b[c].occupied = 0;
      b[c].owner = 0;
    }
    b[i].inLine = 0;
  }
}

int CountPieces(const Grid& b, int player) {
  int n = 0;
  for (const Cell& c : b)
    if (c.owner == static_cast<uint32_t>(player)) ++n;
  return n;
}

// Plays out the chain after a move. Players take turns starting with mover; each turn scores the
// current player's runs and clears them. A turn that finds nothing applies gravity at once and
// counts as quiet. Finding turns apply gravity only after every second one in a row, so a turn can
// see the gaps the previous turn left. Three quiet turns in a row end the chain, so a board
// without runs takes three turns and three gravity passes.
Points ResolveChain(Grid& b, int mover) {
  Points pts;
  int current = mover;
  int quiet = 0;
  int finds = 0;
  for (;;) {
    bool found = false;
    pts.p[current] += FindLines(b, current, found, false);
    ClearLines(b, current);
    current = Other(current);
    if (found) {
      quiet = 0;
      // Two finding turns in a row close the gaps and restart the count.
      if (++finds == 2) {
        ApplyGravity(b);
        finds = 0;
      }
    } else {
      ApplyGravity(b);
      ++quiet;
      finds = 0;
      if (quiet == 3) break;
    }
  }
  return pts;
}

// Values the position for own as chain points difference plus piece count difference plus the
// difference of the evaluate-mode line scores. FindLines marks cells, so each side's lines are
// counted on its own copy and b is left as it was.
int Evaluate(const Grid& b, const Points& pts, int own) {
  const int other = Other(own);
  bool found = false;
  Grid forOther = b;
  const int linesOther = FindLines(forOther, other, found, true);
  Grid forOwn = b;
  const int linesOwn = FindLines(forOwn, own, found, true);
  return pts.p[own] - pts.p[other] + CountPieces(b, own) - CountPieces(b, other) + linesOwn -
         linesOther;
}

// Tries every legal cell for opponent on a fresh copy of b, plays out the chain that follows and
// values the result for own. The lowest value wins, and on a tie the first cell in index order
// stays. b is then replaced by the winning board. With no legal cell nothing is tried: the result
// is 10000 and b becomes a grid of no cells.
int WorstReply(Grid& b, int opponent, int own) {
  int best = 10000;
  Grid bestBoard;
  const Grid counted = b;
  const int n = CountLegalMoves(counted);
  for (int k = 1; k <= n; ++k) {
    Grid trial = b;
    const int i = NthLegalMove(trial, k);
    PlacePiece(trial, i, opponent);
    const Points pts = ResolveChain(trial, opponent);
    const int value = Evaluate(trial, pts, own);
    if (value < best) {
      best = value;
      bestBoard = trial;
    }
  }
  b = bestBoard;
  return best;
}

// The runtime's per-thread generator: 0..32767 from bits 16..30 of the state.
struct Lcg {
  // Unsigned arithmetic wraps modulo 2^32, so the sequence depends only on the seed.
  uint32_t state;
  int Next() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7fffu);
  }
};

// The sampling search, seeded by the caller; ticks null leaves the time limit out.
Found Search(const Grid& board, int own, uint32_t seed, const bool& stop,
             uint32_t (*ticks)() = nullptr) {
  // The generator advances only when the position has legal cells, so a board with none draws no
  // numbers.
  Lcg rng{seed};
  const uint32_t start = ticks ? ticks() : 0;
  int best = -10000;
  Found result;
  const Grid saved = board;
  Grid trial = saved;
  // sample numbers the current sample from 1. The sample that hits a limit is not recorded, so a
  // search without a clock records samples 1 to 1999 and reports 1999.
  int sample = 1;
  // stop is a reference and is read again at each of these points. Whenever it reads true, the
  // search returns an empty Found and drops any best so far.
  if (stop) return Found{};
  for (;;) {
    const int other = Other(own);
    int value = 0;
    bool hasMove = false;
    int moveIndex = -1;
    const int n = CountLegalMoves(trial);
    if (n != 0) {
      if (stop) return Found{};
      // k is 1-based to match NthLegalMove; with one legal cell every draw gives k = 1.
      const int k = rng.Next() % n + 1;
      moveIndex = NthLegalMove(trial, k);
      hasMove = true;
      PlacePiece(trial, moveIndex, own);
      const Points ownPts = ResolveChain(trial, own);
      // WorstReply replaces trial with the board after the opponent's lowest reply. Evaluate then
      // values that board using the points from own's chain.
      const int reply = WorstReply(trial, other, own);
      value = reply + Evaluate(trial, ownPts, own);
    }
    if (stop) return Found{};
    // The limit is checked after the sample is computed but before it is compared, so that sample
    // is discarded. Only a difference above 2000 stops the search, and the unsigned subtraction
    // still gives the elapsed ticks when the count wraps.
    if ((ticks && ticks() - start > 2000u) || sample >= 2000) {
      result.samples = sample - 1;
      return result;
    }
    // The comparison is strict, so the first sample reaching the best value keeps its cell. A
    // sample with no legal move has value 0: it beats the starting -10000 and sets value, but
    // leaves index, x and y at -1.
    if (value > best) {
      best = value;
      result.value = best;
      if (hasMove) {
        result.index = moveIndex;
        // Positions come from the saved board, since trial has been played on.
        result.x = saved[moveIndex].x;
        result.y = saved[moveIndex].y;
      }
    }
    ++sample;
    // Each sample starts again from the original board.
    trial = saved;
    if (stop) return Found{};
  }
}

}  // namespace indep
}  // namespace

namespace {

// Copies every field, so the engine starts from exactly the cells the plain rules work on.
Board ToBoard(const indep::Grid& g) {
  Board b(g.size());
  for (size_t i = 0; i < g.size(); ++i) {
    b[i].cleared = g[i].cleared;
    b[i].inLine = g[i].inLine;
    b[i].marker = g[i].marker;
    b[i].occupied = g[i].occupied;
    b[i].owner = g[i].owner;
    b[i].x = g[i].x;
    b[i].y = g[i].y;
  }
  return b;
}

// uint8_t fields are widened to int so the stream prints numbers rather than characters.
std::string CellText(const glimmox& c) {
  std::ostringstream s;
  s << "cleared=" << int(c.cleared) << " inLine=" << int(c.inLine) << " marker=" << int(c.marker)
    << " occupied=" << int(c.occupied) << " owner=" << c.owner << " x=" << c.x << " y=" << c.y;
  return s.str();
}

// Every field of every cell, with the first differing cell named.
::testing::AssertionResult SameCells(const Board& engine, const indep::Grid& mine) {
  if (engine.size() != mine.size())
    return ::testing::AssertionFailure()
           << "size " << engine.size() << " instead of " << mine.size();
  for (size_t i = 0; i < engine.size(); ++i) {
    const glimmox& e = engine[i];
    const indep::Cell& m = mine[i];
    if (e.cleared != m.cleared || e.inLine != m.inLine || e.marker != m.marker ||
        e.occupied != m.occupied || e.owner != m.owner || e.x != m.x || e.y != m.y)
      return ::testing::AssertionFailure() << "cell " << i << ": engine " << CellText(e)
                                           << ", expected " << CellText(ToBoard({m})[0]);
  }
  return ::testing::AssertionSuccess();
}

// Board contents the screen can show (empty, piece of 1 or 2, marker), in the layouts the
// engine meets: settled stacks, stacks on markers, floating pieces, full boards, empty boards
// and boards of no cells.
enum class Layout { Settled, MarkerStacks, Floating, Full, FullWithMarkers, Empty, NoCells, Lines };

// Draws one cell's contents: a bare marker with chance markerPercent in 100. Otherwise it is a
// piece of player 1 with chance onePercent in 100, else of player 2. markerPercent 0 always gives
// a piece.
indep::Cell Content(std::mt19937& rng, int markerPercent, int onePercent) {
  indep::Cell c;
  const int r = static_cast<int>(rng() % 100);
  if (r < markerPercent) {
    c.marker = 1;
  } else {
    c.occupied = 1;
    c.owner = static_cast<int>(rng() % 100) < onePercent ? 1u : 2u;
  }
  return c;
}

// NoCells gives a grid of size 0. Every other layout has 100 cells placed 32 apart from a random
// top-left corner. Settled, MarkerStacks and Lines build each column from the bottom up to a
// random height of 0 to 10, so nothing floats. Lines uses few markers and gives one owner about
// four pieces in five, so runs form often. Floating fills cells independently, leaving gaps under
// pieces, and Empty falls to the default with every cell empty.
indep::Grid RandomGrid(std::mt19937& rng, Layout layout) {
  indep::Grid g;
  if (layout == Layout::NoCells) return g;
  g.resize(100);
  const int left = 20 + static_cast<int>(rng() % 40);
  const int top = 60 + static_cast<int>(rng() % 40);
  for (int i = 0; i < 100; ++i) {
    g[i].x = left + (i % 10) * 32;
    g[i].y = top + (i / 10) * 32;
  }
  const int onePercent = 30 + static_cast<int>(rng() % 41);
  // Sets only the contents, so the coordinates written above stay.
  auto fill = [&](int i, const indep::Cell& c) {
    g[i].marker = c.marker;
    g[i].occupied = c.occupied;
    g[i].owner = c.owner;
  };
  switch (layout) {
    case Layout::Settled:
    case Layout::MarkerStacks:
    case Layout::Lines: {
      const int markers = layout == Layout::MarkerStacks ? 30 : layout == Layout::Lines ? 3 : 8;
      const int bias = layout == Layout::Lines ? (rng() % 2 ? 80 : 20) : onePercent;
      for (int col = 0; col < 10; ++col) {
        const int height = static_cast<int>(rng() % 11);
        // h = 0 is row 9, the bottom cell of the column.
        for (int h = 0; h < height; ++h) fill((9 - h) * 10 + col, Content(rng, markers, bias));
      }
      break;
    }
    case Layout::Floating:
      for (int i = 0; i < 100; ++i)
        if (rng() % 100 < 60) fill(i, Content(rng, 12, onePercent));
      break;
    // Full leaves no legal cell; FullWithMarkers leaves only its markers playable.
    case Layout::Full:
      for (int i = 0; i < 100; ++i) fill(i, Content(rng, 0, onePercent));
      break;
    case Layout::FullWithMarkers:
      for (int i = 0; i < 100; ++i) fill(i, Content(rng, 15, onePercent));
      break;
    default: break;
  }
  return g;
}

// Builds perLayout grids of each of the six layouts, then one Empty and one NoCells grid, 6 *
// perLayout + 2 in all. One generator makes them, so a seed always gives the same list.
std::vector<indep::Grid> RandomGrids(uint32_t seed, int perLayout) {
  std::mt19937 rng(seed);
  std::vector<indep::Grid> grids;
  const Layout layouts[] = {Layout::Settled, Layout::MarkerStacks,    Layout::Floating,
                            Layout::Full,    Layout::FullWithMarkers, Layout::Lines};
  for (Layout layout : layouts)
    for (int n = 0; n < perLayout; ++n) grids.push_back(RandomGrid(rng, layout));
  grids.push_back(RandomGrid(rng, Layout::Empty));
  grids.push_back(RandomGrid(rng, Layout::NoCells));
  return grids;
}

// Leftover working marks, as a board carries them between the passes of a chain.
void AddRandomMarks(std::mt19937& rng, indep::Grid& g) {
  for (indep::Cell& c : g) {
    // About one cell in four gets inLine and one in six cleared, independently, and empty cells
    // get them too.
    c.inLine = rng() % 4 == 0;
    c.cleared = rng() % 6 == 0;
  }
}

// Sets the side the engine plays for and puts the old one back.
class OwnSide {
public:
  // Saving in the constructor and restoring in the destructor puts the old side back even when an
  // ASSERT ends the test early.
  explicit OwnSide(int side) : saved_(g_ownSide) { g_ownSide = side; }
  ~OwnSide() { g_ownSide = saved_; }

private:
  int32_t saved_;
};

TEST(IndependentEngine, LegalCellsAndTheirOrder) {
  for (const indep::Grid& g : RandomGrids(11, 40)) {
    const Board b = ToBoard(g);
    const int n = indep::CountLegalMoves(g);
    ASSERT_EQ(Engine::CountLegalMoves(b), n);
    // Going on to n + 2 checks that both give the same value past the last legal cell.
    for (int k = 1; k <= n + 2; ++k)
      ASSERT_EQ(Engine::NthLegalMove(b, k), indep::NthLegalMove(g, k)) << "k=" << k;
  }
}

TEST(IndependentEngine, PlacingEveryCellForBothPlayers) {
  for (const indep::Grid& g : RandomGrids(12, 30)) {
    // Every cell is tried, legal or not, each time from a fresh copy of the grid.
    for (int i = 0; i < static_cast<int>(g.size()); ++i) {
      for (int player = 1; player <= 2; ++player) {
        indep::Grid mine = g;
        indep::PlacePiece(mine, i, player);
        Board b = ToBoard(g);
        Engine::PlacePiece(b, i, player);
        ASSERT_TRUE(SameCells(b, mine)) << "cell " << i << " player " << player;
      }
    }
  }
}

// FindLines, ClearLines, the other player's pass on the uncleared board, then gravity: the
// passes of a chain, compared after each step.
TEST(IndependentEngine, LinePassesClearingAndGravity) {
  std::mt19937 rng(13);
  std::vector<indep::Grid> grids = RandomGrids(13, 60);
  // plain is fixed before appending, so only the original grids get marked copies, and the copies
  // follow all the originals.
  const size_t plain = grids.size();
  for (size_t n = 0; n < plain; ++n) {
    indep::Grid marked = grids[n];
    AddRandomMarks(rng, marked);
    grids.push_back(marked);
  }
  for (const indep::Grid& g : grids) {
    for (int first = 1; first <= 2; ++first) {
      for (int evaluate = 0; evaluate <= 1; ++evaluate) {
        indep::Grid mine = g;
        Board b = ToBoard(g);
        int player = first;
        for (int pass = 0; pass < 2; ++pass) {
          // The two flags start different, so they can only agree afterwards if both FindLines
          // calls wrote them.
          bool myFound = !evaluate, found = evaluate;
          const int myScore = indep::FindLines(mine, player, myFound, evaluate != 0);
          ASSERT_EQ(Engine::FindLines(b, player, found, evaluate != 0), myScore);
          ASSERT_EQ(found, myFound);
          ASSERT_TRUE(SameCells(b, mine)) << "FindLines pass " << pass;
          indep::ClearLines(mine, player);
          Engine::ClearLines(b, player);
          ASSERT_TRUE(SameCells(b, mine)) << "ClearLines pass " << pass;
          player = indep::Other(player);
        }
        indep::ApplyGravity(mine);
        Engine::ApplyGravity(b);
        ASSERT_TRUE(SameCells(b, mine)) << "ApplyGravity";
        for (int p = 1; p <= 2; ++p)
          ASSERT_EQ(Engine::CountPieces(b, p), indep::CountPieces(mine, p));
      }
    }
  }
}

TEST(IndependentEngine, GravityOnMarkedBoards) {
  std::mt19937 rng(14);
  for (indep::Grid g : RandomGrids(14, 60)) {
    // Gravity runs here on random marks alone, without the line passes that normally set them.
    AddRandomMarks(rng, g);
    Board b = ToBoard(g);
    indep::ApplyGravity(g);
    Engine::ApplyGravity(b);
    ASSERT_TRUE(SameCells(b, g));
  }
}

// Every legal move of both players, its chain, and the value of the result for both sides.
TEST(IndependentEngine, ChainsAndEvaluationAfterEveryMove) {
  for (const indep::Grid& g : RandomGrids(15, 12)) {
    const int n = indep::CountLegalMoves(g);
    for (int k = 1; k <= n; ++k) {
      for (int mover = 1; mover <= 2; ++mover) {
        indep::Grid mine = g;
        const int cell = indep::NthLegalMove(mine, k);
        indep::PlacePiece(mine, cell, mover);
        // The engine board is built after placing, so both chains start from one shared board.
        Board b = ToBoard(mine);
        const indep::Points pts = indep::ResolveChain(mine, mover);
        const ChainPoints got = Engine::ResolveChain(b, mover);
        ASSERT_EQ(got.points[1], pts.p[1]) << "cell " << cell;
        ASSERT_EQ(got.points[2], pts.p[2]) << "cell " << cell;
        ASSERT_TRUE(SameCells(b, mine)) << "chain after cell " << cell;
        for (int own = 1; own <= 2; ++own) {
          OwnSide side(own);
          // The engine's Evaluate takes the two players' points as separate numbers and no side;
          // the side comes from OwnSide above.
          ASSERT_EQ(Engine::Evaluate(b, pts.p[1], pts.p[2]), indep::Evaluate(mine, pts, own));
          ASSERT_TRUE(SameCells(b, mine)) << "Evaluate changed the board";
        }
      }
    }
  }
}

// Boards that still carry working marks: the chain, the reply scan and the value read them.
TEST(IndependentEngine, RulesOnBoardsWithLeftoverMarks) {
  std::mt19937 rng(20);
  for (indep::Grid g : RandomGrids(20, 20)) {
    AddRandomMarks(rng, g);
    for (int side = 1; side <= 2; ++side) {
      indep::Grid mine = g;
      Board b = ToBoard(g);
      const indep::Points pts = indep::ResolveChain(mine, side);
      const ChainPoints got = Engine::ResolveChain(b, side);
      ASSERT_EQ(got.points[1], pts.p[1]);
      ASSERT_EQ(got.points[2], pts.p[2]);
      ASSERT_TRUE(SameCells(b, mine)) << "chain";
      OwnSide own(side);
      // 7 for player 1 and 3 for player 2, the same numbers the engine gets; both sides value the
      // board as it was before the chain.
      const indep::Points given{{0, 7, 3}};
      ASSERT_EQ(Engine::Evaluate(ToBoard(g), 7, 3), indep::Evaluate(g, given, side));
      // Both boards go back to the start so the reply scan does not see the chain's result.
      mine = g;
      b = ToBoard(g);
      ASSERT_EQ(Engine::WorstReply(b, indep::Other(side)),
                indep::WorstReply(mine, indep::Other(side), side));
      ASSERT_TRUE(SameCells(b, mine)) << "reply";
    }
  }
}

TEST(IndependentEngine, WorstReplyValueAndPosition) {
  for (const indep::Grid& g : RandomGrids(16, 6)) {
    for (int own = 1; own <= 2; ++own) {
      OwnSide side(own);
      indep::Grid mine = g;
      Board b = ToBoard(g);
      // The boards are compared too, since WorstReply leaves the board after the chosen reply.
      const int value = indep::WorstReply(mine, indep::Other(own), own);
      ASSERT_EQ(Engine::WorstReply(b, indep::Other(own)), value);
      ASSERT_TRUE(SameCells(b, mine));
    }
  }
}

struct SearchCase {
  Layout layout;
  uint32_t boardSeed;
  uint32_t searchSeed;
  int own;
};

// A clock for searches cut short: the start reads kClockBase, the next calls read exactly 2000
// ms later (not yet over the limit) and, from call number g_clockLimit on, 2001 ms. The base
// makes the difference wrap around 2^32.
const uint32_t kClockBase = 0xfffffc00u;
// Calls so far; it is reset before every search so each one meets the clock from its first call.
int g_clockCalls = 0;
int g_clockLimit = 0;

// Example with g_clockLimit 3: calls 1 and 2 read 2000 ms after the start, so samples 1 and 2 are
// scored, and call 3 reads 2001 and ends the search with samples 2. With limit 1 no sample is
// scored, and the result keeps index -1 and value -10000.
uint32_t FakeTicks() {
  const int call = g_clockCalls++;
  if (call == 0) return kClockBase;
  return kClockBase + (call < g_clockLimit ? 2000u : 2001u);
}

// The engine's search against ours; short searches also check its step-by-step form (whole
// ones of that form are slow and compared with the fast form by the search's own tests).
// clockLimit 0: no time limit; else the time limit ends the search at sample clockLimit.
void ExpectSameSearch(const indep::Grid& g, uint32_t seed, int own, int clockLimit = 0) {
  OwnSide side(own);
  // The search reads stop by reference; here it stays false throughout.
  const bool noStop = false;
  g_clockCalls = 0;
  g_clockLimit = clockLimit;
  const indep::Found want = indep::Search(g, own, seed, noStop, clockLimit ? FakeTicks : nullptr);
  SearchOptions options;
  options.useSeed = true;
  options.seed = seed;
  options.timeLimit = clockLimit != 0;
  options.tickCount = clockLimit ? FakeTicks : nullptr;
  const Board b = ToBoard(g);
  // The step-by-step form runs only in short searches, as a second round of the same comparison.
  for (int form = 0; form < (clockLimit ? 2 : 1); ++form) {
    SearchReport report;
    // Each form restarts the clock, so it meets the same call sequence as our search did.
    g_clockCalls = 0;
    const Move m =
        form == 0 ? Engine::Search(b, options, &report) : ReferenceSearch(b, options, &report);
    SCOPED_TRACE(form == 0 ? "Search" : "ReferenceSearch");
    EXPECT_EQ(m.x, want.x);
    EXPECT_EQ(m.y, want.y);
    EXPECT_EQ(report.bestCell, want.index);
    EXPECT_EQ(report.bestValue, want.value);
    EXPECT_EQ(report.samples, want.samples);
    EXPECT_FALSE(report.stopped);
  }
}

TEST(IndependentEngine, WholeSearchesWithFixedSeeds) {
  std::mt19937 rng(17);
  const Layout layouts[] = {Layout::Settled, Layout::MarkerStacks,    Layout::Floating,
                            Layout::Lines,   Layout::FullWithMarkers, Layout::Full,
                            Layout::Empty,   Layout::NoCells};
  // own alternates between the players from one layout to the next.
  int own = 1;
  for (Layout layout : layouts) {
    const indep::Grid g = RandomGrid(rng, layout);
    const uint32_t seed = static_cast<uint32_t>(rng());
    SCOPED_TRACE(testing::Message() << "layout " << static_cast<int>(layout) << " seed " << seed);
    ExpectSameSearch(g, seed, own);
    own = indep::Other(own);
  }
}

// Short searches make the result depend on the order of the drawn cells, and so on the
// generator; they also pin the time limit (strictly over 2000 ms, across the clock's wrap).
TEST(IndependentEngine, SearchesCutShortByTheClock) {
  std::mt19937 rng(19);
  const Layout layouts[] = {Layout::Settled, Layout::MarkerStacks, Layout::Floating,
                            Layout::Lines,   Layout::Empty,        Layout::FullWithMarkers};
  for (int round = 0; round < 4; ++round) {
    for (Layout layout : layouts) {
      indep::Grid g = RandomGrid(rng, layout);
      // The last round also leaves working marks on the boards.
      if (round == 3) AddRandomMarks(rng, g);
      const uint32_t seed = static_cast<uint32_t>(rng());
      const int own = static_cast<int>(rng() % 2) + 1;
      for (int limit : {1, 2, 3, 6, 40}) {
        SCOPED_TRACE(testing::Message() << "layout " << static_cast<int>(layout) << " seed " << seed
                                        << " limit " << limit);
        ExpectSameSearch(g, seed, own, limit);
      }
    }
  }
}

// One legal cell: every sample draws it.
TEST(IndependentEngine, SearchWithOneLegalCell) {
  // Every cell but 4 holds a piece, and 4 sits in the top row above the piece at 14, so it is the
  // only legal cell.
  indep::Grid g(100);
  for (int i = 0; i < 100; ++i) {
    g[i].x = 40 + (i % 10) * 32;
    g[i].y = 70 + (i / 10) * 32;
    if (i != 4) {
      g[i].occupied = 1;
      g[i].owner = (i / 10 + i % 10 + i / 30) % 2 + 1;
    }
  }
  ExpectSameSearch(g, 5, 2);
  OwnSide side(2);
  const bool noStop = false;
  // With one legal cell k is always 1, so every sample places at 4.
  EXPECT_EQ(indep::Search(g, 2, 5, noStop).index, 4);
}

TEST(IndependentEngine, SearchStoppedBeforeItStarts) {
  std::mt19937 rng(18);
  const indep::Grid g = RandomGrid(rng, Layout::Settled);
  SearchOptions options;
  options.useSeed = true;
  options.seed = 3;
  options.timeLimit = false;
  // The engine's stop flag is set before the call and cleared afterwards, so later searches are
  // not stopped.
  g_stopSearch = true;
  SearchReport report;
  const Move m = Engine::Search(ToBoard(g), options, &report);
  g_stopSearch = false;
  EXPECT_EQ(m.x, -1);
  EXPECT_EQ(m.y, -1);
  const bool stop = true;
  // Our search returns its empty result, index -1, when stop is already true.
  EXPECT_EQ(indep::Search(g, 1, 3, stop).index, -1);
}

}  // namespace
