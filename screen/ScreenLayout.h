#pragma once
// The game screen as one table: the anchors, the twelve regions, the board and the numbers,
// as boxes around a point (the anchor, or the centre of a template found) in game-window
// pixels, with the templates and colours the reader looks for there. Boxes include both
// ends; colours are 0x00BBGGRR.
#include <windows.h>

#include "engine/GameState.h"
#include "resources/resource.h"

// A box relative to a point.
struct Offsets {
  int left, top, right, bottom;
};

inline RECT Around(int x, int y, const Offsets& box) {
  RECT rect = {x + box.left, y + box.top, x + box.right, y + box.bottom};
  return rect;
}

// A colour as the reader counts it: pixels whose channels each lie within the tolerance.
struct ColourMatch {
  COLORREF colour;
  int tolerance;
};

// ---- Anchors. The board anchor is the centre of its patch; on the results screen the
// centre of a results strip takes its place.
constexpr int kBoardAnchorBitmap = IDB_ANCHOR;
constexpr int kBoardAnchorTolerance = 25;
// Searched in this order.
constexpr int kResultsStrips[] = {IDB_RESULTS_STRIP_998, IDB_RESULTS_STRIP_997,
                                  IDB_RESULTS_STRIP_996};
constexpr int kResultsStripTolerance = 35;
// A strip counts when a dark band lies right of it (at least kResultsBandPixels of one
// colour, else of the other)...
constexpr Offsets kResultsBand = {35, -8, 140, 10};
constexpr ColourMatch kResultsBandColours[] = {{0x212121, 5}, {0x000000, 5}};
constexpr int kResultsBandPixels = 50;
// ...and an orange mark below it, else above it.
constexpr Offsets kResultsMarks[] = {{20, 12, 30, 28}, {20, -23, 30, -7}};
constexpr ColourMatch kResultsMarkColour = {0x0096FF, 35};
constexpr int kResultsMarkPixels = 10;

// Anchor searches: sectors 5 and 6 are bands this far each way from the window's middle;
// sector 7 is the box this far each way from the last hit.
constexpr int kSectorBandHalfWidth = 30;
constexpr int kNearHitReach = 25;

// ---- The twelve regions: where SetupRegions puts each, and the test that writes its flag.
// A mark test leaves its region as it is; a button test that finds its template moves the
// region to `aroundHit` from the template's centre.
struct RegionLayout {
  StateFlag flag;
  bool placed;  // false: the region keeps kUnplacedRegion
  Offsets fromAnchor;
  int bitmap;     // the mark's or button's template; 0: none
  int tolerance;  // of a mark test; the button tests search at 0
  Offsets aroundHit;
};

// A rectangle of no width and no height: never clicked.
constexpr RECT kUnplacedRegion = {0, 10, 0, 10};

constexpr RegionLayout kRegionLayouts[kFlagCount] = {
    {kFlagUnused0, true, {-130, 324, -84, 365}, 0, 0, {}},
    {kFlagGameOverMark, true, {220, -111, 250, -85}, IDB_REGION1_MARK, 0, {}},
    {kFlagNoButton, true, {178, 87, 228, 120}, IDB_NO, 0, {-15, -12, 15, 12}},
    {kFlagPlayAgainButton, true, {9, 69, 88, 104}, IDB_PLAY_AGAIN, 0, {-35, -15, 35, 12}},
    {kFlagYesButton, true, {137, 87, 185, 119}, IDB_YES, 0, {-15, -12, 15, 12}},
    {kFlagStartGameButton, true, {98, 132, 198, 170}, IDB_START_GAME, 0, {-35, -12, 35, 12}},
    // Tested by a results strip in kResultsButtonSearch (anchor mode 2 only).
    {kFlagResultsButton,
     true,
     {-130, 324, -84, 365},
     0,
     kResultsStripTolerance,
     {30, -12, 152, 15}},
    {kFlagUnused7, false, {}, 0, 0, {}},
    {kFlagYellowSide, true, {291, 76, 307, 92}, IDB_REGION8_MARK, 25, {}},
    {kFlagOpponentToMove, true, {50, 75, 70, 95}, IDB_REGION9_MARK, 0, {}},
    {kFlagBoardFrozen, true, {393, -286, 407, -272}, IDB_REGION10_MARK, 15, {}},
    {kFlagUnused11, false, {}, 0, 0, {}},
};
constexpr Offsets kResultsButtonSearch = {-82, -66, 216, 86};

constexpr bool RegionsInFlagOrder() {
  for (int i = 0; i < kFlagCount; ++i)
    if (kRegionLayouts[i].flag != i) return false;
  return true;
}
static_assert(RegionsInFlagOrder(), "row i of kRegionLayouts is region i");

// ---- The board: cell (row, column) has its centre at (kCellX0 + kCellPitch * column,
// kCellY0 + kCellPitch * row) from the anchor, and is read from the sample box around it.
constexpr int kBoardSize = 10;
constexpr int kCellX0 = 38;
constexpr int kCellY0 = -305;
constexpr int kCellPitch = 32;
constexpr Offsets kCellSample = {-9, -15, 9, 9};
// Tried in this order; the first colour with more than kCellPixelsAbove pixels decides.
constexpr ColourMatch kGreenPiece = {0x13FF27, 20};
constexpr ColourMatch kYellowPiece = {0x0EFFFF, 20};
constexpr ColourMatch kBlueMarker = {0xB1534E, 15};
constexpr ColourMatch kWhiteMarker = {0xFFFFFF, 20};
constexpr int kCellPixelsAbove = 5;
// The picture of the board kept for the board display.
constexpr Offsets kBoardPicture = {24, -321, 341, -2};

// ---- The numbers: each in its box from the anchor, in one of the game's digit fonts.
constexpr int kTokenFont = 2001;
constexpr int kSmallCountFont = 2002;
constexpr int kScoreFont = 2003;
constexpr int kGameScoreFont = 2004;

struct NumberLayout {
  int font;
  Offsets box;
  COLORREF text;
  COLORREF background;
  int tolerance;
};
// Near black (green 1): the game's own colour for this count.
constexpr NumberLayout kSmallCount = {
    kSmallCountFont, {174, 139, 202, 166}, 0x000100, 0xFFFFFF, 50};
constexpr NumberLayout kYellowScore = {kScoreFont, {77, 39, 124, 77}, 0x36DCFD, 0x000000, 50};
constexpr NumberLayout kGreenScore = {kScoreFont, {236, 37, 287, 82}, 0x18FA1B, 0x000000, 50};
// Tokens of the first kind; those of the second kind are drawn in kTokensWonGreen.
constexpr NumberLayout kTokensWon = {kTokenFont, {259, -158, 367, -138}, 0x00FFFF, 0x000000, 50};
constexpr COLORREF kTokensWonGreen = 0x4AFF4A;
constexpr NumberLayout kBonusTokens = {kTokenFont, {99, 190, 237, 217}, 0x232324, 0xFFFFFF, 25};
constexpr NumberLayout kGameScore = {
    kGameScoreFont, {267, -264, 362, -245}, 0xFFFFFF, 0x000000, 50};

// ---- Everything a read looks at lies in this box around the anchor (the regions, the
// board, the numbers, the results strip and its marks), widened by the reach of the next
// anchor search and a margin.
constexpr int kGameAreaMargin = kNearHitReach + 30;
constexpr Offsets kGameArea = {-82 - kGameAreaMargin, -321 - kGameAreaMargin, 407 + kGameAreaMargin,
                               217 + kGameAreaMargin};
