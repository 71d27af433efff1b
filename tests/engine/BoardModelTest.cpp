/*
 * Checks the engine's cell and board types. A default cell holds no piece and no point, and B lays
 * cells out row by row with fixed centre spacing. A copied board shares no cells with its source,
 * and the engine's queries on a board with no cells give zero or empty answers. TestBoards
 * supplies B, Rows, EmptyText and Marks.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/engine/TestBoards.h"

TEST(BoardModel, DefaultCellIsEmptyWithNoPoint) {
  glimmox cell;
  EXPECT_EQ(cell.cleared, 0);
  EXPECT_EQ(cell.inLine, 0);
  EXPECT_EQ(cell.marker, 0);
  EXPECT_EQ(cell.occupied, 0);
  EXPECT_EQ(cell.owner, 0u);
  EXPECT_EQ(cell.x, -1);
  EXPECT_EQ(cell.y, -1);
  Move move;
  EXPECT_FALSE(IsHintValid(move));
}

// On boards made by B, cell centres start at (38, 95) and step 32 pixels per column and per row.
// So cell 99, at column 9 and row 9, lies at (38 + 288, 95 + 288) = (326, 383).
TEST(BoardModel, CellIndexIsRowMajorFromTheTopLeft) {
  Board board = B(EmptyText());
  struct {
    int cell, x, y;
  } cases[] = {
      {0, 38, 95}, {9, 38 + 9 * 32, 95}, {90, 38, 95 + 9 * 32}, {99, 38 + 9 * 32, 95 + 9 * 32}};
  for (auto c : cases) {
    EXPECT_EQ(board[c.cell].x, c.x) << c.cell;
    EXPECT_EQ(board[c.cell].y, c.y) << c.cell;
  }
  // The cell below i is i + 10.
  EXPECT_EQ(board[45 + 10].y - board[45].y, 32);
  EXPECT_EQ(board[45 + 10].x, board[45].x);
}

// FindLines runs on the copy only, where it changes the marks around the row of four G cells. The
// source's marks must still equal an empty board's, which shows that nothing is shared.
TEST(BoardModel, CopyIsIndependentOfItsSource) {
  Board source = B(Rows("..........", "..........", "..........", "..........", "..........",
                        "..........", "..........", "..........", "..........", "GGGG......"));
  Board copy = source;
  bool found = false;
  EXPECT_EQ(Engine::FindLines(copy, 1, found, false), 100);
  EXPECT_EQ(Marks(source), Marks(B(EmptyText())));
  EXPECT_NE(Marks(copy), Marks(source));
}

// An empty Board must give neutral answers: no change against its copy, zero moves, pieces and
// lines, and no chain points. FindLines must also reset found from true to false.
TEST(BoardModel, BoardOfNoCellsHasNoMovesLinesOrPieces) {
  Board none;
  Board copy = none;
  EXPECT_TRUE(copy.empty());
  EXPECT_FALSE(Engine::BoardChanged(none, copy));
  EXPECT_EQ(Engine::CountLegalMoves(none), 0);
  EXPECT_EQ(Engine::NthLegalMove(none, 1), 0);
  EXPECT_EQ(Engine::CountPieces(none, 1), 0);
  bool found = true;
  EXPECT_EQ(Engine::FindLines(none, 1, found, true), 0);
  EXPECT_FALSE(found);
  ChainPoints points = Engine::ResolveChain(none, 2);
  EXPECT_EQ(points.points[1], 0);
  EXPECT_EQ(points.points[2], 0);
  EXPECT_EQ(Engine::WorstReply(none, 2), 10000);
}
