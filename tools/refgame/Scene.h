#pragma once
// Everything one screen of the reference game shows; the painter turns it into pixels.
#include <map>

#include "engine/glimmox.h"
#include "tools/refgame/Frame.h"
#include "tools/refgame/Layout.h"
#include "tools/refgame/Looks.h"
#include "tools/refgame/Options.h"

namespace refgame {

struct Scene {
  Screen screen = Screen::Board;
  Point anchor{0, 0};           // board anchor, or the results strip's centre
  Board board;                  // 100 cells (board and game-over screens)
  bool marks[kFlagCount] = {};  // the marks shown, by the flag each sets (kMarks)
  int smallCount = 3;
  int yellowScore = 0, greenScore = 0;
  int tokens = 0, gameScore = 0;  // end of the game
  bool greenTokens = false;
  int strip = IDB_RESULTS_STRIP_998;
  int playerSide = 1;
  bool playerToMove = true;
  Looks looks;  // how each item is drawn: colour changes and moves
};

// The template bitmaps by resource id, as loaded from the program's resources.
struct Pictures {
  std::map<int, Image> byId;
  const Image* Find(int id) const {
    auto it = byId.find(id);
    return it == byId.end() || it->second.Empty() ? nullptr : &it->second;
  }
};

}  // namespace refgame
