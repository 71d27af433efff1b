// The rules on a Board, step by step. The search works on a compact copy (WorkBoard.h); these
// are the forms the rest of the program and the reference search use.
#include "engine/Engine.h"

namespace {

// Any value but 1 maps to 1, so Other(0) is 1, just as Other(2) is.
int Other(int player) { return player == 1 ? 2 : 1; }

int Size(const Board& board) { return static_cast<int>(board.size()); }

// The cell one step from c in direction d, or -1 when the step leaves the board or wraps
// around an edge. Steps past the board's own size stop too, so a short board is never
// read past its end.
int Step(int c, int d, int size) {
  int n = c + d;
  // Example: Step(19, 1, 100) gives n = 20, which is in column 0, so the step wrapped off the
  // right edge and the result is -1. Step(19, 10, 100) returns 29.
  if (n < 0 || n > 99 || n >= size) return -1;
  int col = n % 10;
  switch (d) {
    case 1:
    case 11:
    case -9: return col == 0 ? -1 : n;
    case -1:
    case -11:
    case 9: return col == 9 ? -1 : n;
    default: return n;  // +-10
  }
}

bool IsLegal(const Board& board, int i) {
  const glimmox& cell = board[i];
  if (cell.occupied) return false;
  // An empty cell on row 9, or an empty cell holding a marker, is always playable. Any other empty
  // cell needs a marker or a piece directly below it.
  if (cell.marker || i / 10 == 9) return true;
  int below = i + 10;
  return below < 100 && below < Size(board) && (board[below].marker || board[below].occupied);
}

int PointsOf(int player, int32_t points1, int32_t points2) {
  return player == 1 ? points1 : player == 2 ? points2 : 0;
}

}  // namespace

int Engine::CountLegalMoves(const Board& board) {
  int n = 0;
  for (int i = 0; i < Size(board); i++) n += IsLegal(board, i) ? 1 : 0;
  return n;
}

int Engine::NthLegalMove(const Board& board, int k) {
  int n = 0;
  for (int i = 0; i < Size(board); i++) {
    if (IsLegal(board, i) && ++n == k) return i;
  }
  // k counts from 1. With fewer than k legal cells the result is 0, which looks the same as cell 0
  // being the k-th legal cell.
  return 0;
}

void Engine::PlacePiece(Board& board, int cell, int player) {
  if (cell < 0 || cell >= Size(board)) return;
  glimmox& target = board[cell];
  if (!target.marker) {
    target.owner = static_cast<uint32_t>(player);
    target.occupied = 1;
    return;
  }
  // A played marker moves to the top of the stack standing on it: everything above drops
  // one row, then the marker goes into the first free cell from its old place upwards.
  uint32_t owner = target.owner;
  uint8_t marker = target.marker;
  uint8_t occupied = target.occupied;
  int c = cell;
  for (; c >= 10; c -= 10) {
    board[c].owner = board[c - 10].owner;
    board[c].marker = board[c - 10].marker;
    board[c].occupied = board[c - 10].occupied;
  }
  board[c].owner = 0;
  board[c].marker = 0;
  board[c].occupied = 0;
  c = cell;
  while (c >= 10 && (board[c].occupied || board[c].marker)) c -= 10;
  board[c].owner = owner;
  board[c].marker = marker;
  board[c].occupied = occupied;
}

int Engine::FindLines(Board& board, int player, bool& found, bool evaluate) {
  static const int kDirections[2][4] = {{1, 10, 11, 9}, {-1, -10, -11, -9}};
  found = false;
  int score = 0;
  const int size = Size(board);
  const uint32_t p = static_cast<uint32_t>(player);
  // The first pass looks along +1, +10, +11 and +9, and the second along the opposites. Cells
  // flagged inLine by an earlier find are not used as starts again.
  for (const int* dirs : kDirections) {
    for (int s = 0; s < size; s++) {
      if (board[s].owner != p || board[s].inLine) continue;
      for (int k = 0; k < 4; k++) {
        int d = dirs[k];
        int length = 1;
        for (int c = Step(s, d, size); c >= 0 && board[c].owner == p; c = Step(c, d, size))
          length++;
        if (length >= 4) {
          found = true;
          score += length == 4 ? 100 : 200;
          board[s].inLine = 1;
          // Every cell on the board line through s is flagged inLine out to both edges, whatever
          // it holds. Only the run itself, the length cells from s, gets cleared.
          for (int c = Step(s, d, size); c >= 0; c = Step(c, d, size)) board[c].inLine = 1;
          for (int c = Step(s, -d, size); c >= 0; c = Step(c, -d, size)) board[c].inLine = 1;
          for (int i = 0, c = s; i < length; i++, c += d) board[c].cleared = 1;
        } else if (length >= 2 && evaluate) {
          score += length;
        }
      }
    }
  }
  return score;
}

void Engine::ClearLines(Board& board, int player) {
  const uint32_t p = static_cast<uint32_t>(player);
  for (glimmox& cell : board) {
    if (!cell.inLine) continue;
    if (cell.owner != 0) {
      // The player's own pieces that were not in a run stay and only lose the flag. Every other
      // piece on a flagged line is removed and marked cleared for ApplyGravity.
      if (cell.owner == p && !cell.cleared) {
        cell.inLine = 0;
      } else {
        cell.owner = 0;
        cell.occupied = 0;
        cell.inLine = 0;
        cell.cleared = 1;
      }
    }
    // A marker on a flagged line becomes a piece of the player whose lines were found.
    if (cell.marker) {
      cell.marker = 0;
      cell.owner = p;
      cell.occupied = 1;
      cell.inLine = 0;
    }
  }
}

void Engine::ApplyGravity(Board& board) {
  const int size = Size(board);
  for (int i = 0; i < size; i++) {
    // Each pass drops the whole column above i by one row and empties row 0. The loop repeats
    // because the cell that fell into i may itself be cleared.
    while (board[i].cleared) {
      int c = i;
      for (; c >= 10; c -= 10) {
        board[c].cleared = board[c - 10].cleared;
        board[c].inLine = board[c - 10].inLine;
        board[c].marker = board[c - 10].marker;
        board[c].occupied = board[c - 10].occupied;
        board[c].owner = board[c - 10].owner;
      }
      board[c].cleared = 0;
      board[c].inLine = 0;
      board[c].marker = 0;
      board[c].occupied = 0;
      board[c].owner = 0;
    }
    board[i].inLine = 0;
  }
}

int Engine::CountPieces(const Board& board, int player) {
  int n = 0;
  for (const glimmox& cell : board) n += cell.owner == static_cast<uint32_t>(player) ? 1 : 0;
  return n;
}

ChainPoints Engine::ResolveChain(Board& board, int mover) {
  ChainPoints result;
  int current = mover;
  int quiet = 0;
  int finds = 0;
  for (;;) {
    bool found = false;
    int score = FindLines(board, current, found, false);
    if (current == 1 || current == 2) result.points[current] += score;
    ClearLines(board, current);
    current = Other(current);
    // Gravity runs after each quiet pass and after every second finding pass in a row. Three quiet
    // passes in a row end the chain. Example: mover finds, other finds (gravity), then three quiet
    // passes, each followed by gravity.
    if (found) {
      quiet = 0;
      if (++finds == 2) {
        ApplyGravity(board);
        finds = 0;
      }
    } else {
      ApplyGravity(board);
      finds = 0;
      if (++quiet == 3) break;
    }
  }
  return result;
}

int Engine::Evaluate(const Board& board, int32_t points1, int32_t points2) {
  const int own = g_ownSide;
  const int other = Other(own);
  bool found = false;
  // FindLines writes flags into the board, so each side is scored on its own copy. The value is
  // taken from g_ownSide's view.
  Board forOther = board;
  int otherLines = FindLines(forOther, other, found, true);
  Board forOwn = board;
  int ownLines = FindLines(forOwn, own, found, true);
  return PointsOf(own, points1, points2) - PointsOf(other, points1, points2) +
         CountPieces(board, own) - CountPieces(board, other) + ownLines - otherLines;
}

int Engine::WorstReply(Board& board, int opponent) {
  int best = 10000;
  Board bestBoard;
  int n = CountLegalMoves(Board(board));
  for (int k = 1; k <= n; k++) {
    Board trial = board;
    int i = NthLegalMove(trial, k);
    PlacePiece(trial, i, opponent);
    ChainPoints points = ResolveChain(trial, opponent);
    int value = Evaluate(trial, points.points[1], points.points[2]);
    if (value < best) {
      best = value;
      bestBoard = trial;
    }
  }
  // Ties keep the first reply in cell order. With no legal reply, the board becomes an empty Board
  // and the function returns 10000.
  board = bestBoard;
  return best;
}
