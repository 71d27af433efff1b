// The reference game's rules of play (turns, legal cells, the end of a game) and its command line.
#include <gtest/gtest.h>

#include <random>

#include "engine/BoardText.h"
#include "tools/refgame/GameModel.h"
#include "tools/refgame/Options.h"

using refgame::GameModel;
using refgame::MoveResult;

namespace {

// Cells are placed from an anchor at 100,400; a text that does not parse fails the test, and the
// board is returned as the parser left it.
Board FromText(const char* text) {
  Board b;
  EXPECT_TRUE(ParseBoardText(text, 100, 400, &b));
  return b;
}

// Ten empty rows of ten, so the floor is the only support.
const char* kEmpty =
    "..........\n..........\n..........\n..........\n..........\n"
    "..........\n..........\n..........\n..........\n..........\n";

}  // namespace

// Start takes the board, the player's side (1 is green here), whether the player moves first and
// the move limit. Cells are numbered row by row from the top, so 95 lies in the bottom row and 0
// in the top one.
TEST(RefGameModel, PlayerMovesOnlyOnLegalCellsAndInTurn) {
  GameModel game;
  game.Start(FromText(kEmpty), 1, true, 10);
  EXPECT_EQ(MoveResult::Illegal, game.PlayerMove(0));    // floating cell
  EXPECT_EQ(MoveResult::Illegal, game.PlayerMove(100));  // off the board
  EXPECT_EQ(MoveResult::Played, game.PlayerMove(95));
  EXPECT_EQ(1u, game.GetBoard()[95].owner);
  // After the player's move every further player move gets NotYourTurn until the opponent has
  // replied.
  EXPECT_EQ(MoveResult::NotYourTurn, game.PlayerMove(85));
  EXPECT_FALSE(game.PlayerToMove());
  // A fixed seed keeps the opponent's choice the same on every run.
  std::mt19937 random(7);
  int cell = game.OpponentMove(random);
  ASSERT_GE(cell, 0);
  EXPECT_EQ(2u, game.GetBoard()[cell].owner);
  EXPECT_TRUE(game.PlayerToMove());
  EXPECT_EQ(-1, game.OpponentMove(random));  // not its turn
  EXPECT_EQ(2, game.MovesPlayed());
}

// With the limit at 3 and the opponent first, the moves go opponent, player at 99, opponent; after
// the third, both sides are refused. As side 2, the player's piece is stored as owner 2.
TEST(RefGameModel, GameEndsAfterTheMoveLimit) {
  GameModel game;
  game.Start(FromText(kEmpty), 2, false, 3);
  std::mt19937 random(1);
  EXPECT_EQ(MoveResult::NotYourTurn, game.PlayerMove(90));
  ASSERT_GE(game.OpponentMove(random), 0);
  EXPECT_EQ(MoveResult::Played, game.PlayerMove(99));
  EXPECT_EQ(2u, game.GetBoard()[99].owner);
  ASSERT_GE(game.OpponentMove(random), 0);
  EXPECT_TRUE(game.IsOver());
  EXPECT_EQ(MoveResult::GameOver, game.PlayerMove(98));
  EXPECT_EQ(-1, game.OpponentMove(random));
}

TEST(RefGameModel, GameEndsWhenNoCellIsLegal) {
  // Full board but for one cell: the move there ends the game whatever the limit.
  Board b = FromText(
      "GGYYGGYYG.\nYYGGYYGGYY\nGGYYGGYYGG\nYYGGYYGGYY\nGGYYGGYYGG\n"
      "YYGGYYGGYY\nGGYYGGYYGG\nYYGGYYGGYY\nGGYYGGYYGG\nYYGGYYGGYY\n");
  GameModel game;
  game.Start(b, 1, true, 100);
  ASSERT_FALSE(game.IsOver());
  // Cell 9 is the last cell of the top row, resting on the yellow piece at 19; filling it leaves
  // no empty cell, so the game ends after one move of a limit of 100.
  EXPECT_EQ(MoveResult::Played, game.PlayerMove(9));
  EXPECT_TRUE(game.IsOver());

  // A board that starts full is over before any move.
  GameModel stuck;
  Board full = b;
  full[9].owner = 1;
  full[9].occupied = 1;
  stuck.Start(full, 1, true, 100);
  EXPECT_TRUE(stuck.IsOver());
}

TEST(RefGameModel, ChainPointsAndTheEndNumbers) {
  // Green completes a row of four on the floor: 100 points, one token, a won game.
  GameModel game;
  game.Start(FromText("..........\n..........\n..........\n..........\n..........\n"
                      "..........\n..........\n..........\n..........\nGGG.......\n"),
             1, true, 10);
  // 93 follows 90, 91 and 92 in the bottom row; the four green pieces are taken off, so 90 is
  // empty again, and the 100 counts both as green's points and as the game score.
  EXPECT_EQ(MoveResult::Played, game.PlayerMove(93));
  EXPECT_EQ(100, game.Points(1));
  EXPECT_EQ(0, game.Points(2));
  EXPECT_EQ(0u, game.GetBoard()[90].owner);  // the run is cleared
  EXPECT_EQ(100, game.GameScore());
  EXPECT_EQ(1 + 5, game.TokensWon());
}

// The player is green, so the opponent plays yellow; the yellow run at 95 to 97 can become four at
// either end, 94 or 98, and either way yellow scores 100.
TEST(RefGameModel, OpponentTakesAScoringMove) {
  GameModel game;
  game.Start(FromText("..........\n..........\n..........\n..........\n..........\n"
                      "..........\n..........\n..........\n..........\n.....YYY..\n"),
             1, false, 10);
  std::mt19937 random(3);
  int cell = game.OpponentMove(random);
  EXPECT_TRUE(cell == 94 || cell == 98) << cell;
  EXPECT_EQ(100, game.Points(2));
}

TEST(RefGameModel, NewBoardsAreRepeatableAndPlayable) {
  // The same seed and anchor give the same board. Column 0's centre lies 38 right of the anchor's
  // x, and row 9's centre is at 400 - 305 + 32 x 9 = 383; every cell starts empty, and a game on
  // the board can begin.
  Board a = GameModel::NewBoard(5, 300, 400), b = GameModel::NewBoard(5, 300, 400);
  EXPECT_EQ(FormatBoardText(a), FormatBoardText(b));
  ASSERT_EQ(100u, a.size());
  EXPECT_EQ(300 + 38, a[0].x);
  EXPECT_EQ(400 - 305 + 32 * 9, a[99].y);
  for (const glimmox& c : a) EXPECT_EQ(0, c.occupied);
  GameModel game;
  game.Start(a, 1, true, 20);
  EXPECT_FALSE(game.IsOver());
}

// Values are mapped, not just stored: yellow becomes side 2, opponent turns playerToMove off, the
// --then list keeps its order, --marks sets forceMarks as well as the list, --green-tokens takes
// no value and --no-frame clears frame.
TEST(RefGameOptions, ParsesEveryOption) {
  refgame::Options o;
  std::string error;
  ASSERT_TRUE(refgame::ParseOptions({"--class",
                                     "MozillaWindowClass",
                                     "--title",
                                     "Glimmox test",
                                     "--size",
                                     "800x600",
                                     "--pos",
                                     "10,-5",
                                     "--moves",
                                     "4",
                                     "--delay",
                                     "50",
                                     "--gameover-ms",
                                     "100",
                                     "--seed",
                                     "9",
                                     "--screen",
                                     "results",
                                     "--board",
                                     "b.txt",
                                     "--side",
                                     "yellow",
                                     "--turn",
                                     "opponent",
                                     "--count",
                                     "5",
                                     "--yellow-score",
                                     "12",
                                     "--green-score",
                                     "30",
                                     "--tokens",
                                     "8",
                                     "--score",
                                     "1500",
                                     "--green-tokens",
                                     "--strip",
                                     "996",
                                     "--then",
                                     "joining,waiting",
                                     "--marks",
                                     "1,10",
                                     "--bmp",
                                     "x.bmp",
                                     "--log",
                                     "l.txt",
                                     "--no-frame"},
                                    &o, &error))
      << error;
  EXPECT_EQ("MozillaWindowClass", o.windowClass);
  EXPECT_EQ("Glimmox test", o.title);
  EXPECT_EQ(800, o.width);
  EXPECT_EQ(600, o.height);
  EXPECT_EQ(10, o.x);
  EXPECT_EQ(-5, o.y);
  EXPECT_EQ(4, o.movesPerGame);
  EXPECT_EQ(50, o.opponentDelayMs);
  EXPECT_EQ(100, o.gameOverMs);
  EXPECT_EQ(9u, o.seed);
  EXPECT_EQ(refgame::Screen::Results, o.screen);
  EXPECT_EQ("b.txt", o.boardFile);
  EXPECT_EQ(2, o.side);
  EXPECT_FALSE(o.playerToMove);
  EXPECT_EQ(5, o.smallCount);
  EXPECT_EQ(12, o.yellowScore);
  EXPECT_EQ(30, o.greenScore);
  EXPECT_EQ(8, o.tokens);
  EXPECT_EQ(1500, o.gameScore);
  EXPECT_TRUE(o.greenTokens);
  EXPECT_EQ(996, o.strip);
  ASSERT_EQ(2u, o.afterPlayAgain.size());
  EXPECT_EQ(refgame::Screen::Joining, o.afterPlayAgain[0]);
  EXPECT_EQ(refgame::Screen::Waiting, o.afterPlayAgain[1]);
  EXPECT_TRUE(o.forceMarks);
  EXPECT_EQ((std::vector<int>{1, 10}), o.marks);
  EXPECT_EQ("x.bmp", o.bmpFile);
  EXPECT_EQ("l.txt", o.logFile);
  EXPECT_FALSE(o.frame);
}

TEST(RefGameOptions, DefaultsAndRejects) {
  refgame::Options o;
  std::string error;
  // No arguments leave the defaults. '--marks none' still forces marks, but with an empty list,
  // unlike leaving --marks out.
  ASSERT_TRUE(refgame::ParseOptions({}, &o, &error));
  EXPECT_EQ("Chrome_WidgetWin_1", o.windowClass);
  EXPECT_EQ(1024, o.width);
  EXPECT_EQ(768, o.height);
  EXPECT_FALSE(o.forceMarks);
  ASSERT_TRUE(refgame::ParseOptions({"--marks", "none"}, &o, &error));
  EXPECT_TRUE(o.forceMarks);
  EXPECT_TRUE(o.marks.empty());

  // Each case has one fault: a size without x or of 10x768, a zero or badly ended move count, an
  // unknown side, screen, strip, follow-on screen, mark or turn, a missing or empty value, an
  // unknown option or a negative count.
  const std::vector<std::vector<std::string>> bad = {
      {"--size", "1024"}, {"--size", "10x768"}, {"--moves", "0"},   {"--moves", "3x"},
      {"--side", "red"},  {"--screen", "menu"}, {"--strip", "999"}, {"--then", "results"},
      {"--marks", "2"},   {"--title", ""},      {"--delay"},        {"--bogus", "1"},
      {"--count", "-1"},  {"--turn", "nobody"},
  };
  // A fresh Options with movesPerGame at 77 must come back with it unchanged, so a parse that
  // fails must leave its output untouched.
  for (const auto& args : bad) {
    refgame::Options kept;
    kept.movesPerGame = 77;
    EXPECT_FALSE(refgame::ParseOptions(args, &kept, &error)) << args[0];
    EXPECT_EQ(77, kept.movesPerGame) << "options changed on failure: " << args[0];
  }
}
