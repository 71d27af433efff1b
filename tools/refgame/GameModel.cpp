/*
 * Runs one game between the player and a computer opponent, with the engine supplying the rules.
 * NewBoard builds a 10 x 10 board with seeded markers. Start resets the turn, the move count and
 * the points. PlayerMove and OpponentMove both finish in Play, which places the piece, resolves
 * its chain, adds both sides' points, hands the turn over and ends the game at the move limit or
 * when no legal move is left. Sides are 1 and 2, so 3 - side is the other side. Until Start runs,
 * m_over stays true and every move is refused.
 */
#include "tools/refgame/GameModel.h"

#include "tools/refgame/Layout.h"

namespace refgame {

const char* MoveResultName(MoveResult result) {
  switch (result) {
    case MoveResult::Played: return "played";
    case MoveResult::NotYourTurn: return "not-your-turn";
    case MoveResult::Illegal: return "illegal-cell";
    case MoveResult::GameOver: return "game-over";
  }
  return "?";
}

// Cell centres follow Layout's table: cell 23 is in column 3, row 2, so x = ax + 38 + 96 and y =
// ay - 305 + 64.
Board GameModel::NewBoard(unsigned seed, int ax, int ay) {
  Board board(kBoardSize * kBoardSize);
  for (int i = 0; i < kBoardSize * kBoardSize; ++i) {
    board[i].x = ax + kCellX0 + kCellPitch * (i % kBoardSize);
    board[i].y = ay + kCellY0 + kCellPitch * (i / kBoardSize);
  }
  // mt19937's raw output is the same everywhere, so a seed gives the same board on every build.
  std::mt19937 random(seed);
  // Each of the six draws picks a column and a row from 7 to 9. Two draws can hit the same cell,
  // so a board may end up with fewer than six markers.
  for (int n = 0; n < 6; ++n) {
    int column = static_cast<int>(random() % kBoardSize);
    int row = 7 + static_cast<int>(random() % 3);
    board[row * kBoardSize + column].marker = 1;
  }
  return board;
}

void GameModel::Start(const Board& board, int playerSide, bool playerToMove, int movesLimit) {
  m_board = board;
  // Any side other than 2 is taken as 1.
  m_playerSide = playerSide == 2 ? 2 : 1;
  m_toMove = playerToMove ? m_playerSide : 3 - m_playerSide;
  m_movesPlayed = 0;
  m_movesLimit = movesLimit;
  m_points[0] = m_points[1] = m_points[2] = 0;
  // A board of the wrong size, or one with no legal move, starts the game already over.
  m_over = m_board.size() != 100 || Engine::CountLegalMoves(m_board) == 0;
}

// Checks the cell against each of the engine's legal moves by their 1-based index, counting them
// afresh from the board on every call.
bool GameModel::IsLegal(int cell) const {
  if (cell < 0 || cell >= static_cast<int>(m_board.size())) return false;
  int n = Engine::CountLegalMoves(m_board);
  for (int k = 1; k <= n; ++k) {
    if (Engine::NthLegalMove(m_board, k) == cell) return true;
  }
  return false;
}

MoveResult GameModel::PlayerMove(int cell) {
  if (m_over) return MoveResult::GameOver;
  if (m_toMove != m_playerSide) return MoveResult::NotYourTurn;
  if (!IsLegal(cell)) return MoveResult::Illegal;
  Play(cell, m_playerSide);
  return MoveResult::Played;
}

int GameModel::OpponentMove(std::mt19937& random) {
  if (m_over || m_toMove == m_playerSide) return -1;
  int side = OpponentSide();
  int n = Engine::CountLegalMoves(m_board);
  if (n == 0) return -1;
  // first rotates where the scan starts, so among equal gains the winner depends on the seed. For
  // example, n = 5 and first = 3 scan the moves k = 4, 5, 1, 2, 3.
  int first = static_cast<int>(random() % static_cast<unsigned>(n));
  int bestCell = -1;
  int bestGain = -1;
  for (int j = 0; j < n; ++j) {
    int cell = Engine::NthLegalMove(m_board, (first + j) % n + 1);
    // Each candidate is tried on a copy, so m_board is untouched until Play.
    Board trial = m_board;
    Engine::PlacePiece(trial, cell, side);
    ChainPoints p = Engine::ResolveChain(trial, side);
    // The gain counts only the points that this chain gives the side, less what it gives the other
    // side.
    int gain = p.points[side] - p.points[3 - side];
    if (gain > bestGain) {
      bestGain = gain;
      bestCell = cell;
    }
  }
  Play(bestCell, side);
  return bestCell;
}

int GameModel::TokensWon() const {
  int own = m_points[m_playerSide];
  int other = m_points[3 - m_playerSide];
  // Own 250 against 180 gives 2 + 5 = 7 tokens. Equal points get no bonus.
  return own / 100 + (own > other ? 5 : 0);
}

void GameModel::Play(int cell, int side) {
  Engine::PlacePiece(m_board, cell, side);
  ChainPoints p = Engine::ResolveChain(m_board, side);
  m_points[1] += p.points[1];
  m_points[2] += p.points[2];
  ++m_movesPlayed;
  m_toMove = 3 - side;
  // The limit counts both sides' moves, so when turns alternate a limit of 20 gives each side ten.
  if (m_movesPlayed >= m_movesLimit || Engine::CountLegalMoves(m_board) == 0) m_over = true;
}

}  // namespace refgame
