#pragma once
// How the game's items look on this screen: a browser draws with colour changes and may put a
// picture a few pixels off. Each item the assistant reads can get a colour shift, noise and a
// move of its own, so tests can put it exactly at the edge of what the assistant accepts.
#include <string>

#include "tools/refgame/Layout.h"

namespace refgame {

// What the assistant reads, one by one.
enum class Item {
  Anchor,   // patch 157
  Strip,    // results strip 998, 997 or 996
  Buttons,  // the pop-up buttons, template and face
  Mark1,
  Mark8,
  Mark9,
  Mark10,
  GreenPiece,
  YellowPiece,
  MarkerBlue,   // the marker's diamond
  MarkerWhite,  // the marker's centre
  Band,         // the results button's dark band
  Orange,       // the orange mark beside it
  SmallCount,
  YellowScore,
  GreenScore,
  Tokens,
  GameScore,
};
constexpr int kItemCount = static_cast<int>(Item::GameScore) + 1;

const char* ItemName(Item item);
// The per-channel tolerance the assistant reads the item with (0: exact).
int ReadTolerance(Item item);

struct Look {
  // Levels added to blue, green and red; per pixel and channel the sign points away from the
  // end of 0..255 it would pass, so every channel lands exactly this far from the game's own.
  int shift[3] = {0, 0, 0};
  // Each pixel's channels then move by a fixed pseudo-random amount in -noise..noise.
  int noise = 0;
  int dx = 0, dy = 0;
  // The item's colour instead of the game's (filled items and digits).
  bool hasColour = false;
  Colour colour = 0;
  // The item's box instead of the game's (band and orange mark, from the strip's centre).
  bool hasBox = false;
  Box box{0, 0, 0, 0};

  bool ChangesColour() const { return shift[0] || shift[1] || shift[2] || noise; }
  // The colour the pixel at (x, y) shows for the game's colour c.
  Colour Apply(Colour c, int x, int y) const;
  Colour Base(Colour game) const { return hasColour ? colour : game; }
  Box BoxOr(const Box& game) const { return hasBox ? box : game; }
};

struct Looks {
  Look items[kItemCount];
  const Look& Of(Item item) const { return items[static_cast<int>(item)]; }
  Look& Of(Item item) { return items[static_cast<int>(item)]; }
};

// One --look value: ITEM:KEY=VALUE. ITEM is an item's name or a group (templates, marks,
// pieces, markers, numbers, all); KEY is shift (N, or B,G,R, or "edge" for the item's read
// tolerance), noise (N or "edge"), move (DX,DY), colour (0xBBGGRR) or box (L,T,R,B).
// False with a message on a bad value; *looks is then unchanged.
bool ParseLook(const std::string& text, Looks* looks, std::string* error);

}  // namespace refgame
