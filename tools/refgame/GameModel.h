#pragma once
// The game the reference game plays: a board, two sides, whose turn it is and the points so far.
// The rules are the engine's; this class only keeps turns, counts moves and ends the game.
#include <cstdint>
#include <random>
#include <string>

#include "engine/Engine.h"
#include "engine/glimmox.h"

namespace refgame {

enum class MoveResult { Played, NotYourTurn, Illegal, GameOver };
const char* MoveResultName(MoveResult result);

class GameModel {
public:
  // An empty board with a few markers near the floor, cells centred for the anchor (ax, ay).
  static Board NewBoard(unsigned seed, int ax, int ay);

  // Starts a game on a 100-cell board. movesLimit counts the moves of both sides.
  void Start(const Board& board, int playerSide, bool playerToMove, int movesLimit);

  MoveResult PlayerMove(int cell);
  // The opponent's move: the legal cell whose chain wins it most points, the first of equals
  // after a random start so games vary with the seed. Returns the cell, or -1 when it cannot
  // move (not its turn, or the game is over).
  int OpponentMove(std::mt19937& random);

  // Ends the game now (a scenario that starts on the end of a game).
  void Finish() { m_over = true; }

  bool IsLegal(int cell) const;
  bool IsOver() const { return m_over; }
  bool PlayerToMove() const { return !m_over && m_toMove == m_playerSide; }
  int PlayerSide() const { return m_playerSide; }
  int OpponentSide() const { return 3 - m_playerSide; }
  int MovesPlayed() const { return m_movesPlayed; }
  int MovesLimit() const { return m_movesLimit; }
  int Points(int side) const { return m_points[side]; }
  const Board& GetBoard() const { return m_board; }

  // What the end of the game shows: the player's points as the game score, and a token for
  // every line of four (100 points) plus 5 for a won game.
  int GameScore() const { return m_points[m_playerSide]; }
  int TokensWon() const;

private:
  void Play(int cell, int side);

  Board m_board;
  int m_playerSide = 1;
  int m_toMove = 1;
  int m_movesPlayed = 0;
  int m_movesLimit = 20;
  int32_t m_points[3] = {0, 0, 0};
  bool m_over = true;
};

}  // namespace refgame
