/*
 * Builds Boards from the ten-line text form and draws a Board's working marks back as text; B
 * reports a parse failure as a test failure but still returns the board.
 */
#include "tests/engine/TestBoards.h"

#include <gtest/gtest.h>

#include "engine/BoardText.h"

Board B(const std::string& text) {
  Board board;
  EXPECT_TRUE(ParseBoardText(text, 0, 400, &board)) << text;
  return board;
}

std::string Rows(const char* r0, const char* r1, const char* r2, const char* r3, const char* r4,
                 const char* r5, const char* r6, const char* r7, const char* r8, const char* r9) {
  std::string text;
  // Each row gets its own newline, so the text ends with one.
  for (const char* r : {r0, r1, r2, r3, r4, r5, r6, r7, r8, r9}) text += std::string(r) + "\n";
  return text;
}

std::string Marks(const Board& board) {
  std::string text;
  for (size_t i = 0; i < board.size(); i++) {
    char ch = board[i].cleared ? (board[i].inLine ? 'x' : 'c') : (board[i].inLine ? 'i' : '.');
    text += ch;
    if (i % 10 == 9) text += '\n';
  }
  return text;
}

std::string EmptyText() {
  std::string text;
  for (int r = 0; r < 10; r++) text += "..........\n";
  return text;
}
