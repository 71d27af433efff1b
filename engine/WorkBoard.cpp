/*
 * Runs the rules of EngineRules.cpp on a compact board with one byte per cell, holding owner bits
 * and flag bits. Each Work function follows its Board counterpart step for step, and a precomputed
 * step table replaces Step's edge checks. BuildMasks turns a board into per-player row bitmasks.
 * WorkResolveChain uses these masks to skip boards where no pass can change anything, and
 * WorkEvaluate uses them to score lines by bit counting.
 */
#include "engine/WorkBoard.h"

#include <cstring>

namespace {

int Other(int player) { return player == 1 ? 2 : 1; }

// Directions: +1, +10, +11, +9, then their opposites at index + 4.
const int kDirections[8] = {1, 10, 11, 9, -1, -10, -11, -9};

// next[k][c] is the cell one step from c in kDirections[k], or -1 when the step leaves the board
// or crosses a side edge, as Step gives for 100 cells. k ^ 4 is the opposite direction. Example: c
// = 19 with k = 0 gives 20, which is in column 0, so -1.
struct StepTable {
  int8_t next[8][100];
  StepTable() {
    for (int k = 0; k < 8; k++) {
      for (int c = 0; c < 100; c++) {
        int d = kDirections[k];
        int n = c + d;
        bool ok = n >= 0 && n <= 99;
        if (ok && (d == 1 || d == 11 || d == -9)) ok = n % 10 != 0;
        if (ok && (d == -1 || d == -11 || d == 9)) ok = n % 10 != 9;
        next[k][c] = static_cast<int8_t>(ok ? n : -1);
      }
    }
  }
};
const StepTable kSteps;

// Each player's pieces as ten row masks (bit c = column c), plus the marks present anywhere.
struct RowMasks {
  uint16_t rows[3][10];
  uint8_t marks;
};

void BuildMasks(const WorkBoard& board, RowMasks* m) {
  std::memset(m, 0, sizeof(*m));
  if (board.size == 0) return;
  uint8_t marks = 0;
  for (int r = 0; r < 10; r++) {
    for (int c = 0; c < 10; c++) {
      uint8_t v = board.cell[r * 10 + c];
      marks |= v;
      m->rows[v & kCellOwner][r] |= static_cast<uint16_t>(1u << c);
    }
  }
  // marks records only leftover cleared or inLine flags, not markers.
  m->marks = marks & (kCellCleared | kCellInLine);
}

// Bits set in a row mask (at most 16 bits); plain arithmetic, as the 32-bit target may lack
// a population-count instruction and the library call costs more than this.
int Pop(unsigned v) {
  // Each step sums bit counts in wider fields: 2, then 4, 8 and 16 bits. The result is at most 16,
  // so five bits hold it.
  v = v - ((v >> 1) & 0x5555u);
  v = (v & 0x3333u) + ((v >> 2) & 0x3333u);
  v = (v + (v >> 4)) & 0x0f0fu;
  return static_cast<int>((v + (v >> 8)) & 0x1fu);
}

bool HasRunOfFour(const uint16_t* rows) {
  for (int r = 0; r < 10; r++) {
    unsigned x = rows[r];
    // Bit c survives only when columns c to c+3 are all set. Shifts never move bits between rows,
    // so no run wraps an edge.
    if (x & (x >> 1) & (x >> 2) & (x >> 3)) return true;
  }
  for (int r = 0; r + 3 < 10; r++) {
    unsigned a = rows[r], b = rows[r + 1], c = rows[r + 2], d = rows[r + 3];
    // The same column in all four rows is a vertical run. Columns c+1, c+2, c+3 in the lower rows
    // form the +11 diagonal, and c-1, c-2, c-3 form the +9 diagonal.
    if ((a & b & c & d) || (a & (b >> 1) & (c >> 2) & (d >> 3)) ||
        (a & (b << 1) & (c << 2) & (d << 3)))
      return true;
  }
  return false;
}

// The evaluation score of FindLines for a player without any run of four and a board without
// marks. Every start cell then scores, in each of its eight directions, 2 when the next cell
// is its own and 1 more when the one after is too (runs are at most three long). Summed over
// both ends of each pair and triple: 4 per adjacent pair and 2 per triple on each axis.
int LineScoreWithoutRuns(const uint16_t* rows) {
  int pairs = 0;
  int triples = 0;
  for (int r = 0; r < 10; r++) {
    unsigned x = rows[r];
    unsigned p = x & (x >> 1);
    pairs += Pop(p);
    triples += Pop(p & (x >> 2));
  }
  for (int r = 0; r + 1 < 10; r++) {
    unsigned a = rows[r], b = rows[r + 1];
    // a & b pairs vertically, a & (b >> 1) pairs along +11, and a & (b << 1) pairs along +9. Bits
    // shifted past column 9 meet no bit of a.
    pairs += Pop(a & b) + Pop(a & (b >> 1)) + Pop(a & (b << 1));
    if (r + 2 < 10) {
      unsigned c = rows[r + 2];
      triples += Pop(a & b & c) + Pop(a & (b >> 1) & (c >> 2)) + Pop(a & (b << 1) & (c << 2));
    }
  }
  // Example: one row of three gives 2 pairs and 1 triple, so 4 * 2 + 2 = 10, matching FindLines' 3
  // + 2 + 2 + 3.
  return 4 * pairs + 2 * triples;
}

int CountOf(const uint16_t* rows) {
  int n = 0;
  for (int r = 0; r < 10; r++) n += Pop(rows[r]);
  return n;
}

bool IsLegal(const WorkBoard& board, int i) {
  uint8_t v = board.cell[i];
  if (v & kCellOccupied) return false;
  if ((v & kCellMarker) || i >= 90) return true;
  // i + 10 stays below 100 here, because a compact board has 100 cells or none, and the bottom row
  // has already returned.
  return (board.cell[i + 10] & (kCellMarker | kCellOccupied)) != 0;
}

const uint8_t kContent = kCellOwner | kCellMarker | kCellOccupied;

}  // namespace

bool ToWorkBoard(const Board& board, WorkBoard* out) {
  if (board.empty()) {
    out->size = 0;
    return true;
  }
  // Any size but 0 or 100, or any owner above 2, returns false, and Engine::Search then falls back
  // to ReferenceSearch. Cell coordinates are not copied; the search reads them from the original
  // board.
  if (board.size() != 100) return false;
  out->size = 100;
  for (int i = 0; i < 100; i++) {
    const glimmox& g = board[i];
    if (g.owner > 2) return false;
    out->cell[i] = static_cast<uint8_t>(
        g.owner | (g.marker ? kCellMarker : 0) | (g.occupied ? kCellOccupied : 0) |
        (g.cleared ? kCellCleared : 0) | (g.inLine ? kCellInLine : 0));
  }
  return true;
}

int WorkLegalCells(const WorkBoard& board, uint8_t cells[100]) {
  int n = 0;
  for (int i = 0; i < board.size; i++) {
    // Cells come in increasing order, as NthLegalMove counts them, so cells[k - 1] equals
    // NthLegalMove(board, k).
    if (IsLegal(board, i)) cells[n++] = static_cast<uint8_t>(i);
  }
  return n;
}

void WorkPlacePiece(WorkBoard& board, int cell, int player) {
  if (cell < 0 || cell >= board.size) return;
  uint8_t* b = board.cell;
  if (!(b[cell] & kCellMarker)) {
    b[cell] = static_cast<uint8_t>((b[cell] & ~kCellOwner) | kCellOccupied | (player & 3));
    return;
  }
  uint8_t moved = b[cell] & kContent;
  int c = cell;
  // Only owner, marker and occupied move. Each cell keeps its own cleared and inLine bits, as the
  // Board form copies only those three fields.
  for (; c >= 10; c -= 10) b[c] = static_cast<uint8_t>((b[c] & ~kContent) | (b[c - 10] & kContent));
  b[c] &= static_cast<uint8_t>(~kContent);
  c = cell;
  while (c >= 10 && (b[c] & (kCellOccupied | kCellMarker))) c -= 10;
  b[c] = static_cast<uint8_t>((b[c] & ~kContent) | moved);
}

int WorkFindLines(WorkBoard& board, int player, bool& found, bool evaluate) {
  found = false;
  int score = 0;
  uint8_t* b = board.cell;
  for (int pass = 0; pass < 2; pass++) {
    for (int s = 0; s < board.size; s++) {
      if ((b[s] & kCellOwner) != player || (b[s] & kCellInLine)) continue;
      // Uses the same two passes of four directions as FindLines, in the same order. back walks
      // the opposite direction to flag the whole line.
      for (int k = pass * 4; k < pass * 4 + 4; k++) {
        const int8_t* next = kSteps.next[k];
        int length = 1;
        for (int c = next[s]; c >= 0 && (b[c] & kCellOwner) == player; c = next[c]) length++;
        if (length >= 4) {
          found = true;
          score += length == 4 ? 100 : 200;
          b[s] |= kCellInLine;
          for (int c = next[s]; c >= 0; c = next[c]) b[c] |= kCellInLine;
          const int8_t* back = kSteps.next[k ^ 4];
          for (int c = back[s]; c >= 0; c = back[c]) b[c] |= kCellInLine;
          for (int i = 0, c = s; i < length; i++, c = next[c]) b[c] |= kCellCleared;
        } else if (length >= 2 && evaluate) {
          score += length;
        }
      }
    }
  }
  return score;
}

void WorkClearLines(WorkBoard& board, int player) {
  for (int i = 0; i < board.size; i++) {
    uint8_t v = board.cell[i];
    if (!(v & kCellInLine)) continue;
    if (v & kCellOwner) {
      if ((v & kCellOwner) == player && !(v & kCellCleared))
        v &= static_cast<uint8_t>(~kCellInLine);
      else
        v = static_cast<uint8_t>((v & kCellMarker) | kCellCleared);
    }
    if (v & kCellMarker)
      v = static_cast<uint8_t>((v & kCellCleared) | kCellOccupied | (player & 3));
    board.cell[i] = v;
  }
}

void WorkApplyGravity(WorkBoard& board) {
  uint8_t* b = board.cell;
  for (int i = 0; i < board.size; i++) {
    while (b[i] & kCellCleared) {
      int c = i;
      for (; c >= 10; c -= 10) b[c] = b[c - 10];
      b[c] = 0;
    }
    b[i] &= static_cast<uint8_t>(~kCellInLine);
  }
}

ChainPoints WorkResolveChain(WorkBoard& board, int mover) {
  ChainPoints result;
  RowMasks m;
  BuildMasks(board, &m);
  // Without a run of four and without marks every pass is quiet and changes nothing.
  if (!m.marks && !HasRunOfFour(m.rows[1]) && !HasRunOfFour(m.rows[2])) return result;
  int current = mover;
  int quiet = 0;
  int finds = 0;
  for (;;) {
    bool found = false;
    int score = WorkFindLines(board, current, found, false);
    if (current == 1 || current == 2) result.points[current] += score;
    WorkClearLines(board, current);
    current = Other(current);
    if (found) {
      quiet = 0;
      if (++finds == 2) {
        WorkApplyGravity(board);
        finds = 0;
      }
    } else {
      WorkApplyGravity(board);
      finds = 0;
      if (++quiet == 3) break;
    }
  }
  return result;
}

int WorkEvaluate(const WorkBoard& board, const ChainPoints& points, int own) {
  const int other = Other(own);
  int value = (own == 1 || own == 2 ? points.points[own] : 0) - points.points[other];
  // An empty board, which WorkWorstReply leaves when no reply exists, scores only the points, as
  // Evaluate would with no pieces.
  if (board.size == 0) return value;
  RowMasks m;
  BuildMasks(board, &m);
  int lines[2];
  const int players[2] = {other, own};
  for (int j = 0; j < 2; j++) {
    int p = players[j];
    if (p != 1 && p != 2) {
      lines[j] = 0;  // nobody owns a cell of player 0 or 3 in a compact board
      continue;
    }
    // The bit-count score applies only without leftover flags and without a run of four. Otherwise
    // WorkFindLines runs on a copy, because it writes flags.
    if (!m.marks && !HasRunOfFour(m.rows[p])) {
      lines[j] = LineScoreWithoutRuns(m.rows[p]);
    } else {
      WorkBoard copy = board;
      bool found = false;
      lines[j] = WorkFindLines(copy, p, found, true);
    }
  }
  int ownCount = own == 1 || own == 2 ? CountOf(m.rows[own]) : 0;
  return value + ownCount - CountOf(m.rows[other]) + lines[1] - lines[0];
}

int WorkWorstReply(WorkBoard& board, int opponent, int own) {
  int best = 10000;
  WorkBoard bestBoard;  // no cells
  uint8_t cells[100];
  int n = WorkLegalCells(board, cells);
  for (int k = 0; k < n; k++) {
    WorkBoard trial = board;
    WorkPlacePiece(trial, cells[k], opponent);
    ChainPoints points = WorkResolveChain(trial, opponent);
    int value = WorkEvaluate(trial, points, own);
    if (value < best) {
      best = value;
      bestBoard = trial;
    }
  }
  // Ties keep the first cell. With no legal reply, board becomes the empty board and the function
  // returns 10000, as WorstReply does.
  board = bestBoard;
  return best;
}
