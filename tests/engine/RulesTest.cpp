/*
 * Checks each rule function of the engine on hand-written boards given as text: ten rows of ten
 * characters with row 9 at the bottom, where G is a piece of player 1, Y one of player 2, M a
 * marker and . an empty cell. Each table case runs one function and compares the returned points,
 * the board text and the working marks with the expected ones. The tests that call Evaluate and
 * WorstReply set g_ownSide first.
 */
#include <gtest/gtest.h>

#include "engine/BoardText.h"
#include "engine/Engine.h"
#include "tests/engine/TestBoards.h"

namespace {

// Lists the engine's legal cells in the order NthLegalMove numbers them, from k = 1 up to the
// count.
std::vector<int> LegalCells(const Board& board) {
  std::vector<int> cells;
  for (int k = 1; k <= Engine::CountLegalMoves(board); k++)
    cells.push_back(Engine::NthLegalMove(board, k));
  return cells;
}

// Rows 0 to 5 empty, the four bottom rows given.
std::string Bottom(const char* r6, const char* r7, const char* r8, const char* r9) {
  return Rows("..........", "..........", "..........", "..........", "..........", "..........",
              r6, r7, r8, r9);
}

}  // namespace

// In the second case column 0 has M at 70, G at 80 and M at 90. So 60 rests on a marker, 70 and 90
// are markers, and 80 holds a piece. In the third case the Y at 60 floats over empty 70 and 80, so
// 50 is playable and 70 is not.
TEST(Rules, LegalCellsRestOnTheFloorAPieceOrAMarker) {
  struct Case {
    std::string board;
    std::vector<int> legal;
  } cases[] = {
      {EmptyText(), {90, 91, 92, 93, 94, 95, 96, 97, 98, 99}},
      // A marker is playable with pieces on it; cells above pieces and markers are too.
      {Bottom("..........", "M.........", "G.........", "M........."),
       {60, 70, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99}},
      // A floating piece: the empty cell under it is not playable, the one above is.
      {Bottom("Y.........", "..........", "..........", "YGGGYYGGYY"),
       {50, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89}},
  };
  for (const Case& c : cases) {
    Board board = B(c.board);
    EXPECT_EQ(LegalCells(board), c.legal) << c.board;
    EXPECT_EQ(Engine::CountLegalMoves(board), static_cast<int>(c.legal.size()));
    // Asking for one past the last legal cell gives 0.
    EXPECT_EQ(Engine::NthLegalMove(board, static_cast<int>(c.legal.size()) + 1), 0);
  }
  Board empty = B(EmptyText());
  EXPECT_EQ(Engine::NthLegalMove(empty, 1), 90);
  EXPECT_EQ(Engine::NthLegalMove(empty, 10), 99);
}

// Example, marker in a stack: column 0 holds G at 60 and 70, M at 80 and Y at 90. Placing at 80
// shifts the Gs down to 70 and 80 and empties 60. The climb from 80 then passes both Gs and puts
// the marker at 60.
TEST(Rules, PlacePieceTable) {
  struct Case {
    const char* what;
    std::string before;
    int cell;
    int player;
    std::string after;
  } cases[] = {
      {"ordinary cell", Bottom("..........", "..........", "..........", "G........."), 91, 2,
       Bottom("..........", "..........", "..........", "GY........")},
      {"bottom marker under two pieces: they drop, the marker goes where the top one was",
       Bottom("..........", "Y.........", "G.........", "M........."), 90, 1,
       Bottom("..........", "M.........", "Y.........", "G.........")},
      {"marker with nothing on it", Bottom("..........", "..........", "..........", "..M......."),
       92, 2, Bottom("..........", "..........", "..........", "..M.......")},
      {"marker in a stack", Bottom("G.........", "G.........", "M.........", "Y........."), 80, 2,
       Bottom("M.........", "G.........", "G.........", "Y.........")},
      {"piece above a gap drops too",
       Bottom("..........", "G.........", "..........", "M........."), 90, 1,
       Bottom("..........", "..........", "G.........", "M.........")},
      {"marker on a marker", Bottom("..........", "..........", "M.........", "M........."), 90, 1,
       Bottom("..........", "..........", "M.........", "M.........")},
      {"top-row marker",
       Rows(".M........", ".G........", ".Y........", ".G........", ".Y........", ".G........",
            ".Y........", ".G........", ".Y........", ".G........"),
       1, 2,
       Rows(".M........", ".G........", ".Y........", ".G........", ".Y........", ".G........",
            ".Y........", ".G........", ".Y........", ".G........")},
  };
  for (const Case& c : cases) {
    Board board = B(c.before);
    board[c.cell].inLine = 1;  // working marks and points stay with the position
    Engine::PlacePiece(board, c.cell, c.player);
    EXPECT_EQ(FormatBoardText(board), c.after) << c.what;
    // inLine belongs to the cell index, so it is still on c.cell after the contents moved.
    EXPECT_EQ(board[c.cell].inLine, 1) << c.what;
    Board expected = B(c.after);
    // x and y also stay with the index, so they match a freshly built board.
    for (int i = 0; i < 100; i++) {
      EXPECT_EQ(board[i].occupied, expected[i].occupied) << c.what << " cell " << i;
      EXPECT_EQ(board[i].x, expected[i].x);
      EXPECT_EQ(board[i].y, expected[i].y);
    }
  }
}

// In the expected marks, x stands on the run cells and i on the rest of the marked line. In the
// wrapped cases 8, 9 and 10, 11 are not one run because a run stops at the board edge, so only two
// pairs score, 4 each.
TEST(Rules, FindLinesTable) {
  struct Case {
    const char* what;
    std::string board;
    int player;
    bool evaluate;
    int score;
    bool found;
    std::string marks;
  } cases[] = {
      {"four in the bottom row", Bottom("..........", "..........", "Y.........", "GGGG.Y...."), 1,
       false, 100, true, Bottom("..........", "..........", "..........", "xxxxiiiiii")},
      {"four in evaluation mode", Bottom("..........", "..........", "..........", "GGGG......"), 1,
       true, 100, true, Bottom("..........", "..........", "..........", "xxxxiiiiii")},
      {"five", Bottom("..........", "..........", "..........", ".GGGGG...."), 1, false, 200, true,
       Bottom("..........", "..........", "..........", "ixxxxxiiii")},
      {"other player's four is not ours",
       Bottom("..........", "..........", "..........", "YYYY...G.."), 1, false, 0, false,
       EmptyText()},
      {"column then row: the second pass finds the row from its far end",
       Rows(".G........", ".G........", ".G........", ".GGGG.....", "..........", "..........",
            "..........", "..........", "..........", ".........."),
       1, false, 200, true,
       Rows(".x........", ".x........", ".x........", "ixxxxiiiii", ".i........", ".i........",
            ".i........", ".i........", ".i........", ".i........")},
      {"a five whose first cell is already on a line scores as a four",
       Bottom("G.........", "G.........", "G.........", "GGGGG....."), 1, false, 200, true,
       Rows("i.........", "i.........", "i.........", "i.........", "i.........", "i.........",
            "x.........", "x.........", "x.........", "xxxxxiiiii")},
      {"down-left diagonal marks its whole diagonal",
       Rows("......Y...", ".....Y....", "....Y.....", "...Y......", "..........", "..........",
            "..........", "..........", "..........", ".........."),
       2, false, 100, true,
       Rows("......x...", ".....x....", "....x.....", "...x......", "..i.......", ".i........",
            "i.........", "..........", "..........", "..........")},
      {"runs do not wrap around the edge",
       Rows("........GG", "GG........", "..........", "..........", "..........", "..........",
            "..........", "..........", "..........", ".........."),
       1, false, 0, false, EmptyText()},
      {"wrapped pairs still count as pairs",
       Rows("........GG", "GG........", "..........", "..........", "..........", "..........",
            "..........", "..........", "..........", ".........."),
       1, true, 8, false, EmptyText()},
      {"lone horizontal pair", Bottom("..........", "..........", "..........", "...YY....."), 2,
       true, 4, false, EmptyText()},
      {"lone vertical pair", Bottom("..........", "..........", "...Y......", "...Y......"), 2,
       true, 4, false, EmptyText()},
      {"lone triple: 3 + 2 from each end",
       Bottom("..........", "..........", "..........", "...YYY...."), 2, true, 10, false,
       EmptyText()},
      {"triple outside evaluation", Bottom("..........", "..........", "..........", "...YYY...."),
       2, false, 0, false, EmptyText()},
      {"lone piece", Bottom("..........", "..........", "..........", "...Y......"), 2, true, 0,
       false, EmptyText()},
  };
  for (const Case& c : cases) {
    Board board = B(c.board);
    // found starts opposite to the expected value, so a match shows FindLines set it.
    bool found = !c.found;
    EXPECT_EQ(Engine::FindLines(board, c.player, found, c.evaluate), c.score) << c.what;
    EXPECT_EQ(found, c.found) << c.what;
    EXPECT_EQ(Marks(board), c.marks) << c.what;
    // FindLines changes only the marks, never the contents.
    EXPECT_EQ(FormatBoardText(board), FormatBoardText(B(c.board))) << c.what;
  }
}

// Green's four at 90 to 93 marks all of row 9. The run and yellow's 95 are removed and marked
// cleared, the marker at 96 becomes green's, the Gs at 97 and 99 stay, and the empty 94 and 98
// keep their mark. No gravity runs, so the G at 80 stays over the gap.
TEST(Rules, ClearLinesRemovesTheRunAndTheOtherPlayerAndTakesMarkers) {
  Board board = B(Bottom("..........", "..........", "G.....Y...", "GGGG.YMG.G"));
  bool found = false;
  ASSERT_EQ(Engine::FindLines(board, 1, found, false), 100);
  Engine::ClearLines(board, 1);
  EXPECT_EQ(FormatBoardText(board), Bottom("..........", "..........", "G.....Y...", "......GG.G"));
  EXPECT_EQ(Marks(board), Bottom("..........", "..........", "..........", "ccccic..i."));
  // The new piece from the marker is a real piece.
  EXPECT_EQ(board[96].occupied, 1);
  EXPECT_EQ(board[96].marker, 0);
}

TEST(Rules, GravityClosesSeveralClearedCellsInOneColumn) {
  // Closing the cleared cells 53 and 73 drops the five pieces above 53 two rows and the Y at 63
  // one row.
  Board board = B(Rows("...G......", "...Y......", "...G......", "...Y......", "...G......",
                       "..........", "...Y......", "..........", "...G......", "...Y......"));
  board[53].cleared = 1;
  board[73].cleared = 1;
  board[73].inLine = 1;
  board[5].inLine = 1;  // an empty cell left on a line
  Engine::ApplyGravity(board);
  EXPECT_EQ(FormatBoardText(board),
            Rows("..........", "..........", "...G......", "...Y......", "...G......", "...Y......",
                 "...G......", "...Y......", "...G......", "...Y......"));
  EXPECT_EQ(Marks(board), EmptyText());
  Board fresh = B(EmptyText());
  for (int i = 0; i < 100; i++) {
    EXPECT_EQ(board[i].x, fresh[i].x);
    EXPECT_EQ(board[i].y, fresh[i].y);
  }
}

// Mover's four: green clears 90 to 93 and also yellow's 94, which lies on the marked row. Yellow's
// turn then finds no run, and gravity drops the Ys at 80 and 81 to the bottom row.
TEST(Rules, ResolveChainTable) {
  struct Case {
    const char* what;
    std::string before;
    int mover;
    int points1, points2;
    std::string after;
  } cases[] = {
      {"no run: nothing happens", Bottom("..........", "..........", "..Y.......", "GGYGYYG..."), 1,
       0, 0, Bottom("..........", "..........", "..Y.......", "GGYGYYG...")},
      {"mover's four: cleared and closed up from above",
       Bottom("..........", "..........", "YY........", "GGGGY....."), 1, 100, 0,
       Bottom("..........", "..........", "..........", "YY........")},
      {"a chain that clears twice: green's diagonal lets yellow's lines through",
       Rows("..........", "..........", "..........", "..........", "..........", "..........",
            "....G.....", "....GG....", "....YYGYY.", "Y...YYYGY."),
       1, 100, 200,
       Rows("..........", "..........", "..........", "..........", "..........", "..........",
            "..........", "..........", "....G.....", "Y...YY..Y.")},
  };
  for (const Case& c : cases) {
    Board board = B(c.before);
    ChainPoints points = Engine::ResolveChain(board, c.mover);
    EXPECT_EQ(points.points[1], c.points1) << c.what;
    EXPECT_EQ(points.points[2], c.points2) << c.what;
    EXPECT_EQ(FormatBoardText(board), c.after) << c.what;
    // A finished chain leaves no marks behind.
    EXPECT_EQ(Marks(board), EmptyText()) << c.what;
  }
}

TEST(Rules, EvaluateValuesThePositionForTheOwnSide) {
  // Green: 3 pieces, a pair (4). Yellow: 2 pieces, apart (0).
  Board board = B(Bottom("..........", "..........", "G.........", "GY.G.Y...."));
  for (int own : {1, 2}) {
    g_ownSide = own;
    int sign = own == 1 ? 1 : -1;
    // Own 1 with no points: 0 + (3 - 2) + (4 - 0) = 5. With points 100 and 30 it is 70 + 1 + 4 =
    // 75. Own 2 gets the negation of each.
    EXPECT_EQ(Engine::Evaluate(board, 0, 0), sign * (3 - 2 + 4 - 0));
    EXPECT_EQ(Engine::Evaluate(board, 100, 30), sign * (70 + 1 + 4));
  }
  g_ownSide = 1;
  // A board of no cells has no pieces or lines, so only the points count: 5 - 7.
  EXPECT_EQ(Engine::Evaluate(Board(), 5, 7), -2);
  EXPECT_EQ(Marks(board), EmptyText());
}

TEST(Rules, WorstReplyTakesTheFirstLowestReply) {
  g_ownSide = 1;
  // Yellow can complete four in the bottom row at 93; nothing else comes close.
  Board board = B(Bottom("..........", "..........", "G.........", "YYY......."));
  // Yellow at 93 makes four, scoring 100 for yellow and clearing the whole bottom row. Gravity
  // then drops the G at 80 to 90, so green keeps one piece: 0 - 100 + 1 - 0 = -99.
  int value = Engine::WorstReply(board, 2);
  EXPECT_EQ(FormatBoardText(board), Bottom("..........", "..........", "..........", "G........."));
  EXPECT_EQ(value, -100 + 1);
  // No reply: a board of no cells and 10000.
  Board full = B(Rows("GGYYGGYYGG", "YYGGYYGGYY", "GGYYGGYYGG", "YYGGYYGGYY", "GGYYGGYYGG",
                      "YYGGYYGGYY", "GGYYGGYYGG", "YYGGYYGGYY", "GGYYGGYYGG", "YYGGYYGGYY"));
  // No cell of the full board is playable, so no reply is tried.
  EXPECT_EQ(Engine::WorstReply(full, 2), 10000);
  EXPECT_TRUE(full.empty());
}
