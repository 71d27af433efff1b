#pragma once
// The reference game's screen as one table: every place, picture and colour that the assistant
// looks for, in game-window pixels. All offsets are from the anchor (ax, ay), the centre of the
// 12 x 12 anchor patch (IDB_ANCHOR), and are measured like the assistant measures them: from the
// outer top-left corner of the game window, frame included. Boxes include both ends.
//
// What the marks mean in this game (the assistant reads them as flags of its state string):
//   mark 8  (bitmap 220, region 8):  you play yellow (side 2); absent: you play green (side 1).
//   mark 9  (bitmap 221, region 9):  the opponent is to move; clicks on the board are ignored.
//   mark 10 (bitmap 223, region 10): the board is frozen: the game is over.
//   mark 1  (bitmap 222, region 1):  the game is over. 10 and 1 always come together, and the
//                                     tokens won and the game score then show on a dark panel
//                                     over the board's right-hand columns, rows 1 to 5.
// On the results screen the strip (998, 997 or 996) takes the anchor's role: its centre is the
// anchor, and the numbers stand at the same offsets from it as at the end of a board-mode game.
#include <cstdint>

#include "engine/GameState.h"
#include "resources/resource.h"

namespace refgame {

// 0x00BBGGRR, as the assistant writes colours.
using Colour = uint32_t;

struct Box {
  int left, top, right, bottom;  // both ends included
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
  bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  Box Offset(int dx, int dy) const { return Box{left + dx, top + dy, right + dx, bottom + dy}; }
  Box Grow(int n) const { return Box{left - n, top - n, right + n, bottom + n}; }
};

// The whole game area around the anchor.
constexpr Box kGameArea{-6, -321, 407, 166};
// The panel the game area is drawn on (a little larger, so the page shows round it).
constexpr Box kGamePanel{-18, -333, 419, 178};
constexpr Box kAnchorPatch{-6, -6, 5, 5};

// Board: cell (r, c) has its centre at (38 + 32c, -305 + 32r) and covers 32 x 32 pixels.
constexpr int kCellX0 = 38;
constexpr int kCellY0 = -305;
constexpr int kCellPitch = 32;
constexpr int kBoardSize = 10;
constexpr Box kBoard{kCellX0 - 16, kCellY0 - 16, kCellX0 - 16 + kBoardSize* kCellPitch - 1,
                     kCellY0 - 16 + kBoardSize* kCellPitch - 1};  // (22, -321, 341, -2)
constexpr int kPieceRadius = 12;

// Region marks: the region the assistant searches and where in it the game draws the mark.
struct MarkPlace {
  int flag;
  int bitmap;     // an IDB_ id of resources/resource.h
  Box region;     // the assistant's search rectangle
  int left, top;  // top-left pixel of the mark
};
constexpr MarkPlace kMarks[] = {
    {kFlagYellowSide, IDB_REGION8_MARK, {291, 76, 307, 92}, 295, 80},
    {kFlagOpponentToMove, IDB_REGION9_MARK, {50, 75, 70, 95}, 55, 80},
    {kFlagBoardFrozen, IDB_REGION10_MARK, {393, -286, 407, -272}, 397, -282},
    // Region 1 lies over cells (6, 6) and (7, 6): the mark sits at the region's right edge,
    // across the gap between the two cells' colour-sample boxes, so it reads as no marker.
    {kFlagGameOverMark, IDB_REGION1_MARK, {220, -111, 250, -85}, 236, -106},
};

// Numbers: rectangle, font and colours as the assistant reads them.
struct NumberPlace {
  int font;
  Box rect;
  Colour text;
  Colour background;
};
constexpr Colour kTokenYellow = 0x00FFFF;
constexpr Colour kTokenGreen = 0x4AFF4A;
constexpr NumberPlace kSmallCount{2002, {174, 139, 202, 166}, 0x000100, 0xFFFFFF};
constexpr NumberPlace kYellowScore{2003, {77, 39, 124, 77}, 0x36DCFD, 0x000000};
constexpr NumberPlace kGreenScore{2003, {236, 37, 287, 82}, 0x18FA1B, 0x000000};
// End of a game (board mode: from the board anchor; results screen: from the strip's centre).
constexpr NumberPlace kTokensWon{2001, {259, -158, 367, -138}, kTokenYellow, 0x000000};
constexpr NumberPlace kGameScore{2004, {267, -264, 362, -245}, 0xFFFFFF, 0x000000};
// Box round a number that holds only its background colour (the rectangle with a margin).
constexpr int kNumberMargin = 4;
// Dark panel over the board's right-hand columns at the end of a game: holds both numbers.
constexpr Box kGameOverPanel{250, -272, 374, -130};
// Digits start this far right of the rectangle's left edge (the reader needs an empty column
// inside the rectangle before a glyph).
constexpr int kDigitIndent = 3;

// Results screen, from the strip's centre (hx, hy).
constexpr Box kResultsButton{30, -12, 151, 14};    // dark band; its click opens "Play Again?"
constexpr Box kResultsOrangeMark{20, 16, 28, 27};  // orange mark below the band's left end
constexpr Colour kResultsBand = 0x212121;
constexpr Colour kResultsOrange = 0x0096FF;
constexpr Box kResultsPanel{-40, -290, 400, 60};

// Pop-up windows ("Play Again?", "Waiting for Player", "Joining Player"): the assistant takes
// each with the anchor (1, 1); a button is its template drawn on a face of the template's own
// background colour, and a click anywhere on the face presses it.
struct PopupButton {
  int bitmap;
  Box region;     // the assistant's search rectangle (from anchor (1, 1))
  int left, top;  // top-left pixel of the template
  Box face;       // the pressable face
};
constexpr PopupButton kPlayAgainButton{
    IDB_PLAY_AGAIN, {10, 70, 89, 105}, 22, 82, {12, 72, 86, 101}};
constexpr PopupButton kStartGameButton{
    IDB_START_GAME, {99, 133, 199, 171}, 119, 147, {110, 136, 188, 166}};
constexpr PopupButton kYesButton{IDB_YES, {138, 88, 186, 120}, 150, 99, {142, 89, 178, 117}};
constexpr PopupButton kNoButton{IDB_NO, {179, 88, 229, 121}, 200, 100, {190, 90, 226, 118}};
constexpr int kPopupWidth = 300;
constexpr int kPopupHeight = 200;

// Board colours (the assistant's cell reader counts these).
constexpr Colour kGreenPiece = 0x13FF27;
constexpr Colour kYellowPiece = 0x0EFFFF;
constexpr Colour kMarkerBlue = 0xB1534E;
constexpr Colour kMarkerWhite = 0xFFFFFF;

// Colours of the rest, chosen far from every colour above.
constexpr Colour kPageColour = 0xD8D4D0;
constexpr Colour kGamePanelColour = 0x5A3C32;
constexpr Colour kBoardColour = 0x3A2620;
constexpr Colour kGridColour = 0x4E342C;
constexpr Colour kPieceRim = 0x202020;
constexpr Colour kLabelColour = 0x504840;
constexpr Colour kResultsPanelColour = 0x6A5048;
constexpr Colour kPopupColour = 0xE6E0DC;

// Where the anchor goes in a window of w x h pixels whose client area starts at (cx, cy):
// the game area centred, and never cut by the window's edge or frame.
struct Point {
  int x, y;
};
inline Point BoardAnchorFor(int w, int h, int cx, int cy) {
  int ax = (w - kGameArea.Width()) / 2 - kGameArea.left;
  int ay = (h - kGameArea.Height()) / 2 - kGameArea.top;
  if (ax + kGamePanel.left < cx) ax = cx - kGamePanel.left;
  if (ay + kGamePanel.top < cy) ay = cy - kGamePanel.top;
  return Point{ax, ay};
}
// The results strip: at the board anchor's height, and right of a third of the window's width
// (a strip left of that stops the assistant from counting the game).
inline Point ResultsAnchorFor(int w, int h, int cx, int cy) {
  Point a = BoardAnchorFor(w, h, cx, cy);
  if (a.x < w / 3 + 10) a.x = w / 3 + 10;
  if (a.y + kResultsPanel.top < cy) a.y = cy - kResultsPanel.top;
  return a;
}

}  // namespace refgame
