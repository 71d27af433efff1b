#pragma once
// The reference game's command line (see README.md for the full list).
#include <string>
#include <vector>

#include "tools/refgame/Looks.h"

namespace refgame {

enum class Screen { Board, GameOver, Results, PlayAgain, Waiting, Joining };

struct Options {
  std::string windowClass = "Chrome_WidgetWin_1";
  std::string title = "Glimmox - Vorlo Games";
  int width = 1024, height = 768;  // outer window size
  int x = 0, y = 0;                // outer window position on the screen
  bool frame = true;               // a captioned frame; false: a bare pop-up window
  int movesPerGame = 20;           // moves of both sides together
  int opponentDelayMs = 600;
  int gameOverMs = 2500;  // how long the board shows the end before the results
  unsigned seed = 1;

  // Scenario: the screen to start on and what it shows.
  Screen screen = Screen::Board;
  std::string boardFile;  // empty: a new game's board
  int side = 1;           // the player's side: 1 green, 2 yellow
  bool playerToMove = true;
  int smallCount = 3;
  int yellowScore = -1, greenScore = -1;  // -1: from the game
  int tokens = -1, gameScore = -1;        // -1: from the game
  bool greenTokens = false;               // tokens of the second kind, shown in green
  int strip = 998;
  std::vector<Screen> afterPlayAgain;  // pop-ups shown after "Play Again" is pressed
  bool forceMarks = false;             // --marks given: show exactly these marks
  std::vector<int> marks;              // of 1, 8, 9, 10; "none" for no mark at all

  Looks looks;  // --look: how items are drawn, as a browser may

  std::string bmpFile;  // shown as the whole client area instead of the game
  std::string logFile;
  bool logMoves = false;  // the log also gets the pointer's moves over the game's windows
};

// Parses argv[1..argc-1]. Returns false with a message in *error on a bad option.
bool ParseOptions(const std::vector<std::string>& args, Options* out, std::string* error);
const char* ScreenName(Screen screen);

}  // namespace refgame
