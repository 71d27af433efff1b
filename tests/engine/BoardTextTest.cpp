/*
 * Tests the round trip between board text (ten lines of ten characters) and Board. ParseBoardText
 * reads one character per cell and places each cell's centre relative to the anchor it is given.
 * FormatBoardText writes the same text back. Text of any other shape is refused and leaves the
 * target board as it was.
 */
#include <gtest/gtest.h>

#include "engine/BoardText.h"
#include "tests/engine/TestBoards.h"

// With the anchor at (100, 500), cell 0's centre is at (100 + 38, 500 − 305) = (138, 195). Each
// further column or row adds 32, so cell 93 is at (234, 483).
TEST(BoardText, ParsesCellsAndPlacesCentresFromTheAnchor) {
  std::string text = Rows("G.........", "..........", "..........", "..........", "..........",
                          "..........", "..........", "..........", "..........", ".Y.M......");
  Board board;
  ASSERT_TRUE(ParseBoardText(text, 100, 500, &board));
  ASSERT_EQ(board.size(), 100u);
  EXPECT_EQ(board[0].owner, 1u);
  EXPECT_EQ(board[0].occupied, 1);
  EXPECT_EQ(board[91].owner, 2u);
  EXPECT_EQ(board[91].occupied, 1);
  EXPECT_EQ(board[93].marker, 1);
  EXPECT_EQ(board[93].occupied, 0);
  EXPECT_EQ(board[93].owner, 0u);
  EXPECT_EQ(board[0].x, 138);
  EXPECT_EQ(board[0].y, 195);
  EXPECT_EQ(board[93].x, 100 + 38 + 3 * 32);
  EXPECT_EQ(board[93].y, 500 - 305 + 9 * 32);
  EXPECT_EQ(FormatBoardText(board), text);
}

// A text missing its final newline, and the same text with CRLF line ends, must both parse.
TEST(BoardText, AcceptsCrLfAndAMissingLastLineEnd) {
  std::string text = EmptyText();
  Board board;
  EXPECT_TRUE(ParseBoardText(text.substr(0, text.size() - 1), 0, 400, &board));
  std::string crlf;
  for (char ch : text) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  EXPECT_TRUE(ParseBoardText(crlf, 0, 400, &board));
}

// The board starts with three cells, so any write by a refused parse would change its size.
TEST(BoardText, RejectsOtherShapesAndLeavesTheBoardAlone) {
  std::string good = EmptyText();
  const std::string bad[] = {
      "",
      good.substr(11),                    // nine lines
      good + "..........\n",              // eleven lines
      good + "\n",                        // an empty line after the board
      "...........\n" + good.substr(11),  // a line of eleven
      "g.........\n" + good.substr(11),   // unknown character
      ".........\n" + good.substr(11),    // a line of nine
  };
  for (const std::string& text : bad) {
    Board board(3);
    EXPECT_FALSE(ParseBoardText(text, 0, 400, &board)) << text;
    EXPECT_EQ(board.size(), 3u);
  }
}

TEST(BoardText, FormatsBoardsOfNoCellsAsNothing) { EXPECT_EQ(FormatBoardText(Board()), ""); }
