// The art of the game screen and of the assistant's own window, described once.
//
// Colours are COLORREF values (0x00BBGGRR), as the screen reader compares them. Shapes are
// drawn with the operations of Canvas; glyphs and digits are pictures of '#' and '.'.
//
// Where the game draws each template (anchor (x, y) = centre of the anchor patch; all
// templates are drawn 1:1, pixel for pixel, as the bitmaps below):
// - 157 anchor patch, centred on (x, y): the board's lower left corner; nothing else on the
//   game screen uses its crimson, maroon or pink.
// - 222 region-1 mark, inside (x+220, y-111, x+250, y-85), over the board between cells (6, 6)
//   and (7, 6): shown at the end of a game. Its "white" is kept more than 20 away from pure
//   white so the cells under it never read as markers.
// - 220 region-8 mark inside (x+291, y+76, x+307, y+92), 221 region-9 mark inside (x+50, y+75,
//   x+70, y+95), 223 region-10 mark inside (x+393, y-286, x+407, y-272).
// - 998 (or 997, 996) results strip: on the results screen, with a dark band of 0x212121 from
//   its centre + 35 to + 140 (rows centre - 8 to + 10 at least) and an orange 0x0096FF mark at
//   centre + (20..30, 12..28). Orange is used nowhere else on the game screen.
// - 214 to 217 button labels on the pop-ups, each centred on a dark blue button face of the
//   same blue (at least 72 x 26, so the click box around the label stays on the button).
//   With the pop-up's anchor (1, 1) the labels' centres lie inside: Start Game (99..199,
//   133..171), Yes (138..186, 88..120), Play Again (10..89, 70..105), No (179..229, 88..121);
//   whole labels must fit in those rectangles.
// Every template carries two or more colours far apart, so no plain area can match it, and
// the generator checks that no template matches inside another at its search tolerance.
#include "tools/artgen/ArtDescription.h"

namespace {

// ---- colours ----
// game screen
const Colour kAnchorCrimson = MakeColour(0xE6, 0x14, 0x3C);
const Colour kAnchorMaroon = MakeColour(0x5A, 0x00, 0x14);
const Colour kAnchorPink = MakeColour(0xFF, 0xC8, 0xD2);
const Colour kMark8Red = MakeColour(0x8C, 0x10, 0x10);
const Colour kMark8Core = MakeColour(0x2C, 0x00, 0x00);
const Colour kMark9Red = MakeColour(0x74, 0x0C, 0x28);
const Colour kMark9Rim = MakeColour(0xB4, 0x30, 0x40);
const Colour kMark9Core = MakeColour(0xF0, 0xC0, 0xC0);
const Colour kMark10Red = MakeColour(0x9C, 0x00, 0x50);
const Colour kMark10Core = MakeColour(0x40, 0x00, 0x18);
const Colour kMark1Red = MakeColour(0xC8, 0x20, 0x20);
const Colour kMark1White = MakeColour(0xE0, 0xE0, 0xE0);  // not within 20 of white
const Colour kMark1Rim = MakeColour(0x64, 0x0C, 0x0C);
const Colour kOrange = 0x0096FF;  // results screen only
const Colour kStripYellow = MakeColour(0xFF, 0xD2, 0x78);
const Colour kStripPaleYellow = MakeColour(0xFF, 0xF0, 0x8C);
const Colour kStripYellow2 = MakeColour(0xFF, 0xFF, 0x5A);
const Colour kPopupBlue = MakeColour(0x14, 0x28, 0x64);
const Colour kWhite = 0xFFFFFF;
// assistant window
const Colour kSkinFrame = MakeColour(0x2E, 0x36, 0x46);
const Colour kSkinFrameLight = MakeColour(0x5C, 0x68, 0x7E);
const Colour kSkinFrameDark = MakeColour(0x16, 0x1A, 0x22);
const Colour kSkinPanel = MakeColour(0x10, 0x12, 0x16);
const Colour kSkinPaper = MakeColour(0xE8, 0xE4, 0xDA);
const Colour kSkinPaperDark = MakeColour(0xA8, 0xA4, 0x9A);
const Colour kSkinButtonBed = MakeColour(0x3C, 0x46, 0x5A);
const Colour kMarkerRed = MakeColour(0xE0, 0x10, 0x10);
const Colour kGreenPiece = 0x13FF27;
const Colour kYellowPiece = 0x0EFFFF;
const Colour kBoardDark = MakeColour(0x20, 0x30, 0x28);

// ---- label font ----
const LabelFont kLabelFont = {{
    {' ', {"...", "...", "...", "...", "...", "...", "...", "...", "..."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#", ".....", "....."}},
    {'C', {".###", "#...", "#...", "#...", "#...", "#...", ".###", "....", "...."}},
    {'E', {"####", "#...", "#...", "###.", "#...", "#...", "####", "....", "...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###.", ".....", "....."}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#", ".....", "....."}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#", ".....", "....."}},
    {'P', {"###.", "#..#", "#..#", "###.", "#...", "#...", "#...", "....", "...."}},
    {'S', {".###", "#...", "#...", ".##.", "...#", "...#", "###.", "....", "...."}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#..", ".....", "....."}},
    {'a', {"....", "....", ".##.", "...#", ".###", "#..#", ".###", "....", "...."}},
    {'d', {"...#", "...#", ".###", "#..#", "#..#", "#..#", ".###", "....", "...."}},
    {'e', {"....", "....", ".##.", "#..#", "####", "#...", ".###", "....", "...."}},
    {'g', {"....", "....", ".###", "#..#", "#..#", "#..#", ".###", "...#", ".##."}},
    {'h', {"#...", "#...", "###.", "#..#", "#..#", "#..#", "#..#", "....", "...."}},
    {'i', {"#", ".", "#", "#", "#", "#", "#", ".", "."}},
    {'l', {"#", "#", "#", "#", "#", "#", "#", ".", "."}},
    {'m', {".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#", ".....", "....."}},
    {'n', {"....", "....", "###.", "#..#", "#..#", "#..#", "#..#", "....", "...."}},
    {'o', {"....", "....", ".##.", "#..#", "#..#", "#..#", ".##.", "....", "...."}},
    {'p', {"....", "....", "###.", "#..#", "#..#", "#..#", "###.", "#...", "#..."}},
    {'r', {"...", "...", "#.#", "##.", "#..", "#..", "#..", "...", "..."}},
    {'s', {"....", "....", ".###", "#...", ".##.", "...#", "###.", "....", "...."}},
    {'t', {".#.", ".#.", "###", ".#.", ".#.", ".#.", "..#", "...", "..."}},
    {'u', {"....", "....", "#..#", "#..#", "#..#", "#..#", ".###", "....", "...."}},
    {'w', {".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#.", ".....", "....."}},
    {'x', {".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", ".....", "....."}},
    {'y', {"....", "....", "#..#", "#..#", "#..#", "#..#", ".###", "...#", ".##."}},
}};

// ---- drawing helpers ----

// The label centred in the canvas; capitals' top chosen so that the text with its
// descenders sits in the middle.
void CentreLabel(Canvas& c, const std::string& text, Colour colour, bool bold, int dx = 0,
                 int dy = 0) {
  const int w = LabelTextWidth(kLabelFont, text, bold);
  const int h = LabelHasDescender(kLabelFont, text) ? kLabelRows : kLabelCapHeight;
  DrawLabel(c, kLabelFont, (c.Width() - w) / 2 + dx, (c.Height() - h) / 2 + dy, text, colour, bold);
}

// Pop-up button label: white on the pop-up's dark blue, cut to the template's size.
std::function<void(Canvas&)> PopupLabel(const std::string& text) {
  return [text](Canvas& c) {
    c.Fill(kPopupBlue);
    CentreLabel(c, text, kWhite, false);
  };
}

enum class Face { Normal, Hover, Pressed, Disabled };

// A button face, 86 x 29: a bevelled plate with the label in the middle.
std::function<void(Canvas&)> ButtonFace(const std::string& label, Face face) {
  return [label, face](Canvas& c) {
    const Colour border = MakeColour(0x20, 0x10, 0x10);
    switch (face) {
      case Face::Normal:
        c.Fill(MakeColour(0xC0, 0x20, 0x20));
        c.Bevel(1, 1, c.Width() - 2, c.Height() - 2, 2, MakeColour(0xF0, 0x70, 0x70),
                MakeColour(0x70, 0x08, 0x08));
        CentreLabel(c, label, kWhite, true);
        break;
      case Face::Hover:
        c.Fill(MakeColour(0xF0, 0x8C, 0x1A));
        c.Bevel(1, 1, c.Width() - 2, c.Height() - 2, 2, MakeColour(0xFF, 0xC8, 0x78),
                MakeColour(0x94, 0x4C, 0x00));
        CentreLabel(c, label, kWhite, true);
        break;
      case Face::Pressed:
        c.Fill(MakeColour(0x96, 0x14, 0x14));
        c.Bevel(1, 1, c.Width() - 2, c.Height() - 2, 2, MakeColour(0x50, 0x04, 0x04),
                MakeColour(0xC8, 0x48, 0x48));
        CentreLabel(c, label, MakeColour(0xF0, 0xE0, 0xE0), true, 1, 1);
        break;
      case Face::Disabled:
        c.Fill(MakeColour(0x9A, 0x9A, 0x9A));
        c.Bevel(1, 1, c.Width() - 2, c.Height() - 2, 2, MakeColour(0xC8, 0xC8, 0xC8),
                MakeColour(0x60, 0x60, 0x60));
        CentreLabel(c, label, MakeColour(0xC8, 0xC8, 0xC8), true, 1, 1);
        CentreLabel(c, label, MakeColour(0x66, 0x66, 0x66), true);
        break;
    }
    c.FrameRect(0, 0, c.Width(), c.Height(), 1, border);
  };
}

// Results strip: two orange columns on the left, the rest of the given yellow.
std::function<void(Canvas&)> ResultsStrip(Colour yellow) {
  return [yellow](Canvas& c) {
    c.Fill(yellow);
    c.FillRect(0, 0, 2, c.Height(), kOrange);
  };
}

void DrawSkin(Canvas& c) {
  c.Fill(kSkinFrame);
  c.Bevel(0, 0, c.Width(), c.Height(), 2, kSkinFrameLight, kSkinFrameDark);
  // Board display: control 1009 sits at (8, 11); the board picture goes to (1, 6) in it, at
  // most 210 x 160.
  c.Bevel(6, 9, 216, 176, 2, kSkinFrameDark, kSkinFrameLight);
  c.FillRect(8, 11, 212, 172, kSkinPanel);
  // Statistics band: text slots 2 to 4 (rows 190 to 225, black text).
  c.Bevel(4, 186, 219, 43, 1, kSkinPaperDark, kWhite);
  c.FillRect(5, 187, 217, 41, kSkinPaper);
  c.FillRect(117, 189, 1, 16, kSkinPaperDark);
  // Buttons: the collapsed window starts at row 232 and keeps this bed and the status bar.
  c.Bevel(4, 234, 219, 68, 1, kSkinFrameDark, kSkinFrameLight);
  c.FillRect(5, 235, 217, 66, kSkinButtonBed);
  // Status bar: slot 0 from x 9, slot 1 from x w - 59, rows 309 to 326.
  c.Bevel(4, 305, 219, 23, 1, kSkinPaperDark, kWhite);
  c.FillRect(5, 306, 217, 21, kSkinPaper);
  c.FillRect(162, 307, 1, 19, kSkinPaperDark);
}

void DrawAnchor(Canvas& c) {
  c.Fill(kAnchorCrimson);
  c.FrameRect(0, 0, 12, 12, 1, kAnchorMaroon);
  c.FillRect(4, 4, 4, 4, kAnchorPink);
  c.FillRect(5, 5, 2, 2, kAnchorMaroon);
}

void DrawMark8(Canvas& c) {
  c.Fill(kMark8Red);
  c.FillRect(3, 3, 3, 3, kMark8Core);
}

void DrawMark9(Canvas& c) {
  c.Fill(kMark9Red);
  c.FrameRect(0, 0, 11, 11, 1, kMark9Rim);
  c.FillRect(4, 4, 3, 3, kMark9Core);
}

void DrawMark10(Canvas& c) {
  c.Fill(kMark10Red);
  c.FillRect(3, 1, 1, 5, kMark10Core);
  c.FillRect(1, 3, 5, 1, kMark10Core);
}

// Region-1 mark: a red badge with a light cross, on a dark red rim.
void DrawMark1(Canvas& c) {
  c.Fill(kMark1Rim);
  c.FillRect(1, 1, 13, 11, kMark1Red);
  for (int i = 0; i < 7; ++i) {
    c.Set(4 + i, 3 + i, kMark1White);
    c.Set(5 + i, 3 + i, kMark1White);
    c.Set(10 - i, 3 + i, kMark1White);
    c.Set(11 - i, 3 + i, kMark1White);
  }
}

void DrawArrowMarker(Canvas& c) {
  c.Fill(kWhite);
  c.FillRect(8, 1, 7, 11, kMarkerRed);
  c.FillPolygon({{1.5, 11.0}, {21.5, 11.0}, {11.5, 22.0}}, kMarkerRed);
}

void DrawFrameMarker(Canvas& c) {
  c.Fill(kWhite);
  c.FrameRect(0, 0, 20, 20, 3, kMarkerRed);
}

void DrawAppIcon(Canvas& c) {
  const int s = c.Width();
  const int edge = s >= 32 ? 2 : 1;
  c.FillRect(0, 0, s, s, kBoardDark);
  c.FrameRect(0, 0, s, s, edge, MakeColour(0x10, 0x18, 0x14));
  // Four pieces on a 2 x 2 board: green, yellow, a blue marker and green again.
  const int cell = (s - 2 * edge) / 2;
  const int d = cell - (s >= 32 ? 3 : 2);
  const Colour pieces[4] = {kGreenPiece, kYellowPiece, MakeColour(0x4E, 0x53, 0xB1), kGreenPiece};
  for (int i = 0; i < 4; ++i) {
    const int x = edge + (i % 2) * cell + (cell - d + 1) / 2;
    const int y = edge + (i / 2) * cell + (cell - d + 1) / 2;
    c.FillEllipse(x, y, d, d, pieces[i]);
  }
}

void DrawPlayIcon(Canvas& c) {
  const double s = c.Width();
  c.FillPolygon({{s * 0.22, s * 0.1}, {s * 0.22, s * 0.9}, {s * 0.88, s * 0.5}},
                MakeColour(0x18, 0xA0, 0x30));
}

void DrawFolderIcon(Canvas& c) {
  const Colour back = MakeColour(0xC8, 0x96, 0x28);
  const Colour front = MakeColour(0xF8, 0xD0, 0x50);
  const Colour edge = MakeColour(0x80, 0x58, 0x10);
  c.DrawPicture(0, 0,
                {"................", "................", ".EEEE...........", "EBBBBE..........",
                 "EBBBBBEEEEEEE...", "EBBBBBBBBBBBBE..", "EBBEEEEEEEEEEEEE", "EBEFFFFFFFFFFFFE",
                 "EBEFFFFFFFFFFFE.", "EEFFFFFFFFFFFFE.", "EEFFFFFFFFFFFE..", "EFFFFFFFFFFFFE..",
                 "EEEEEEEEEEEEE...", "................", "................", "................"},
                "BFE", {back, front, edge});
}

}  // namespace

const Colour kIconClear = MakeColour(0xFF, 0x00, 0xFF);

const std::vector<BitmapArt>& Bitmaps() {
  static const std::vector<BitmapArt> art = {
      // Button faces, 86 x 29, in sets of normal, hover, pressed, disabled.
      {138, "IDB_COLLAPSE_NORMAL", "138-collapse-normal.bmp", 86, 29, "Collapse, normal (red)",
       ButtonFace("Collapse", Face::Normal)},
      {139, "IDB_COLLAPSE_HOVER", "139-collapse-hover.bmp", 86, 29, "Collapse, hover (orange)",
       ButtonFace("Collapse", Face::Hover)},
      {140, "IDB_COLLAPSE_PRESSED", "140-collapse-pressed.bmp", 86, 29, "Collapse, pressed",
       ButtonFace("Collapse", Face::Pressed)},
      {141, "IDB_EXPAND_NORMAL", "141-expand-normal.bmp", 86, 29, "Expand, normal",
       ButtonFace("Expand", Face::Normal)},
      {142, "IDB_EXPAND_HOVER", "142-expand-hover.bmp", 86, 29, "Expand, hover",
       ButtonFace("Expand", Face::Hover)},
      {143, "IDB_EXPAND_PRESSED", "143-expand-pressed.bmp", 86, 29, "Expand, pressed",
       ButtonFace("Expand", Face::Pressed)},
      {144, "IDB_PLAYHINT_NORMAL", "144-playhint-normal.bmp", 86, 29, "Play Hint, normal",
       ButtonFace("Play Hint", Face::Normal)},
      {145, "IDB_PLAYHINT_HOVER", "145-playhint-hover.bmp", 86, 29, "Play Hint, hover",
       ButtonFace("Play Hint", Face::Hover)},
      {146, "IDB_PLAYHINT_PRESSED", "146-playhint-pressed.bmp", 86, 29, "Play Hint, pressed",
       ButtonFace("Play Hint", Face::Pressed)},
      {147, "IDB_SHOWHINT_NORMAL", "147-showhint-normal.bmp", 86, 29, "Show Hint, normal",
       ButtonFace("Show Hint", Face::Normal)},
      {148, "IDB_SHOWHINT_HOVER", "148-showhint-hover.bmp", 86, 29, "Show Hint, hover",
       ButtonFace("Show Hint", Face::Hover)},
      {149, "IDB_SHOWHINT_PRESSED", "149-showhint-pressed.bmp", 86, 29, "Show Hint, pressed",
       ButtonFace("Show Hint", Face::Pressed)},
      {150, "IDB_AUTOPLAY_NORMAL", "150-autoplay-normal.bmp", 86, 29, "AutoPlay, normal",
       ButtonFace("AutoPlay", Face::Normal)},
      {151, "IDB_AUTOPLAY_HOVER", "151-autoplay-hover.bmp", 86, 29, "AutoPlay, hover",
       ButtonFace("AutoPlay", Face::Hover)},
      {152, "IDB_AUTOPLAY_PRESSED", "152-autoplay-pressed.bmp", 86, 29, "AutoPlay, pressed",
       ButtonFace("AutoPlay", Face::Pressed)},
      {153, "IDB_STOP_NORMAL", "153-stop-normal.bmp", 86, 29, "Stop, normal",
       ButtonFace("Stop", Face::Normal)},
      {154, "IDB_STOP_HOVER", "154-stop-hover.bmp", 86, 29, "Stop, hover",
       ButtonFace("Stop", Face::Hover)},
      {155, "IDB_STOP_PRESSED", "155-stop-pressed.bmp", 86, 29, "Stop, pressed",
       ButtonFace("Stop", Face::Pressed)},
      {156, "IDB_SKIN", "156-skin.bmp", 227, 328,
       "main window skin: board panel, statistics band, button bed, status bar", DrawSkin},
      {157, "IDB_ANCHOR", "157-anchor.bmp", 12, 12,
       "board anchor: crimson patch, maroon rim, pink and maroon centre", DrawAnchor},
      {158, "IDB_ARROW_MARKER", "158-arrow-marker.bmp", 23, 23,
       "hint marker: red arrow pointing down on white", DrawArrowMarker},
      {159, "IDB_STOP_DISABLED", "159-stop-disabled.bmp", 86, 29, "Stop, disabled (grey)",
       ButtonFace("Stop", Face::Disabled)},
      {160, "IDB_COLLAPSE_DISABLED", "160-collapse-disabled.bmp", 86, 29, "Collapse, disabled",
       ButtonFace("Collapse", Face::Disabled)},
      {161, "IDB_EXPAND_DISABLED", "161-expand-disabled.bmp", 86, 29, "Expand, disabled",
       ButtonFace("Expand", Face::Disabled)},
      {162, "IDB_PLAYHINT_DISABLED", "162-playhint-disabled.bmp", 86, 29, "Play Hint, disabled",
       ButtonFace("Play Hint", Face::Disabled)},
      {163, "IDB_SHOWHINT_DISABLED", "163-showhint-disabled.bmp", 86, 29, "Show Hint, disabled",
       ButtonFace("Show Hint", Face::Disabled)},
      {164, "IDB_AUTOPLAY_DISABLED", "164-autoplay-disabled.bmp", 86, 29, "AutoPlay, disabled",
       ButtonFace("AutoPlay", Face::Disabled)},
      {165, "IDB_FRAME_MARKER", "165-frame-marker.bmp", 20, 20,
       "second marker: red square frame on white", DrawFrameMarker},
      // Pop-up button labels, white on dark blue (regions 2 to 5, tolerance 0).
      {214, "IDB_START_GAME", "214-start-game.bmp", 60, 9, "\"Start Game\" label (region 5)",
       PopupLabel("Start Game")},
      {215, "IDB_YES", "215-yes.bmp", 20, 9, "\"Yes\" label (region 4)", PopupLabel("Yes")},
      {216, "IDB_PLAY_AGAIN", "216-play-again.bmp", 55, 10, "\"Play Again\" label (region 3)",
       PopupLabel("Play Again")},
      {217, "IDB_NO", "217-no.bmp", 14, 9, "\"No\" label (region 2)", PopupLabel("No")},
      // Region marks of the board screen.
      {220, "IDB_REGION8_MARK", "220-region8-mark.bmp", 9, 9,
       "region 8 mark: dark red patch, black-red core", DrawMark8},
      {221, "IDB_REGION9_MARK", "221-region9-mark.bmp", 11, 11,
       "region 9 mark: dark red patch, light rim, pale core", DrawMark9},
      {222, "IDB_REGION1_MARK", "222-region1-mark.bmp", 15, 13,
       "region 1 mark: red badge with a light grey cross", DrawMark1},
      {223, "IDB_REGION10_MARK", "223-region10-mark.bmp", 7, 7,
       "region 10 mark: dark red patch with a dark plus", DrawMark10},
      // Results-screen strips, searched in this order: 998, 997, 996 (tolerance 35).
      {996, "IDB_RESULTS_STRIP_996", "996-results-strip.bmp", 7, 25,
       "results strip, third choice: two orange columns, yellow", ResultsStrip(kStripYellow2)},
      {997, "IDB_RESULTS_STRIP_997", "997-results-strip.bmp", 6, 25,
       "results strip, second choice: two orange columns, pale yellow",
       ResultsStrip(kStripPaleYellow)},
      {998, "IDB_RESULTS_STRIP_998", "998-results-strip.bmp", 7, 23,
       "results strip, first choice: two orange columns, yellow", ResultsStrip(kStripYellow)},
  };
  return art;
}

const std::vector<IconArt>& Icons() {
  static const std::vector<IconArt> art = {
      {128,
       "IDR_MAINFRAME",
       "128-glimmox.ico",
       {32, 16},
       "program icon: pieces on a board",
       DrawAppIcon},
      {133, "IDI_PLAY", "133-play.ico", {16}, "play triangle", DrawPlayIcon},
      {134, "IDI_OPEN_FOLDER", "134-open-folder.ico", {16}, "open folder", DrawFolderIcon},
  };
  return art;
}

const std::vector<TemplateSearch>& TemplateSearches() {
  static const std::vector<TemplateSearch> searches = {
      {157, 25}, {998, 35}, {997, 35}, {996, 35}, {214, 0}, {215, 0},
      {216, 0},  {217, 0},  {220, 25}, {221, 0},  {222, 0}, {223, 15},
  };
  return searches;
}

const LabelFont& ButtonLabelFont() { return kLabelFont; }

// ---- digit fonts ----
//
// Each template is a digit as the game draws it, between an empty column on the left and one
// on the right (the recogniser cuts glyphs at empty columns and keeps both). No column inside
// a digit is empty, and its first and last rows hold text.
//
// 2001 tokens won (yellow or green on black) and bonus tokens; 2004 game score (white on
// black): a 10-row font, the 4 one row taller; round tops carry a notch where the game's
// anti-aliasing leaves the middle pixel dark. 2004 differs from 2001 only in the 6's top and
// the 9's tail. 2002 small count (near black on white): a 17-row font, 0 and 3 one row taller.
// 2003 yellow and green scores: a heavy italic 15-row font; the game draws it at sub-pixel
// positions, so each digit comes in two or three drawings, one per phase.

namespace {

using Rows = std::vector<std::string>;

const Rows k2001Two = {"..##.##..", ".##...##.", "......##.", ".....##..", "....##...",
                       "...##....", "..##.....", ".##......", ".##......", ".#######."};
const Rows k2001Five = {".######.", ".##.....", ".##.....", ".##.##..", ".##..##.",
                        ".....##.", ".....##.", ".##..##.", ".##..##.", "..####.."};
const Rows k2001Four = {".....##..", "....###..", "...####..", "..##.##..",
                        "..#..##..", ".##..##..", ".#...##..", ".#######.",
                        ".....##..", ".....##..", ".....##.."};
const Rows k2001Zero = {"...####...", "..##..##..", ".##....##.", ".##....##.", ".##....##.",
                        ".##....##.", ".##....##.", ".##....##.", "..##..##..", "...####..."};
const Rows k2001Three = {"..##.##..", ".##...##.", "......##.", "......##.", "...####..",
                         "......##.", "......##.", "......##.", ".##...##.", "..#####.."};
const Rows k2001Eight = {"..##.##..", ".##...##.", ".##...##.", ".##...##.", "..#####..",
                         ".##...##.", ".##...##.", ".##...##.", ".##...##.", "..#####.."};
const Rows k2001Six = {"...####..", "..##.....", ".##......", ".##......", ".##.###..",
                       ".##...##.", ".##...##.", ".##...##.", ".##...##.", "..#####.."};
const Rows k2001One = {"..#..", ".##..", "..#..", "..#..", "..#..",
                       "..#..", "..#..", "..#..", "..#..", ".###."};
const Rows k2001Nine = {"..##.##..", ".##...##.", ".##...##.", ".##...##.", ".##...##.",
                        "..######.", "......##.", "......##.", ".....##..", "..####..."};
const Rows k2004Six = {"....###..", "..##.....", ".##......", ".##......", ".##.###..",
                       ".##...##.", ".##...##.", ".##...##.", ".##...##.", "..#####.."};
const Rows k2004Nine = {"..##.##..", ".##...##.", ".##...##.", ".##...##.", ".##...##.",
                        "..######.", "......##.", "......##.", ".....##..", "..###...."};

Rows Repeat(const std::string& row, int n) { return Rows(size_t(n), row); }

Rows Join(std::initializer_list<Rows> parts) {
  Rows out;
  for (const Rows& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

const Rows k2002One =
    Join({{"....##..", "...###..", "..####..", "..####.."}, Repeat("....##..", 12), {".######."}});
const Rows k2002Zero = Join(
    {{"...#####...", "..#######.."}, Repeat(".##.....##.", 14), {"..#######..", "...#####..."}});
const Rows k2002Seven =
    Join({{".........#..", ".##########.", ".##########.", ".......###..", ".......##...",
           ".......##...", "......##....", "......##....", ".....##.....", ".....##.....",
           "....##......", "....##......", "....##......", "...###......", "...##.......",
           "...##.......", "...##......."}});
const Rows k2002Five = Join({{".#########.", ".#########."},
                             Repeat(".##........", 5),
                             {".##.####...", ".####..###."},
                             Repeat("........##.", 4),
                             {".##.....##.", ".##.....##.", "..##...##..", "...#####..."}});
const Rows k2002Three =
    Join({{"..######...", ".##....##..", "........##.", "........##.", "........##.", ".......##..",
           "....####...", "....#####..", ".......##.."},
          Repeat("........##.", 5),
          {".##.....##.", ".##.....##.", "..##...##..", "...#####..."}});

const Rows k2003ZeroA = {".....#####..", "....#######.", "....##...##.", "...##....##.",
                         "...##...##..", "...##...##..", "..##....##..", "..##....##..",
                         "..##...##...", "..##...##...", ".##....##...", ".##...##....",
                         ".##...##....", ".#####......", "..####......"};
const Rows k2003ZeroB = {"....######..", "....#######.", "...##....##.", "...##....##.",
                         "...##...##..", "..##....##..", "..##....##..", "..##...##...",
                         "..##...##...", ".##....##...", ".##....##...", ".##...##....",
                         ".##...##....", ".######.....", "..####......"};
const Rows k2003OneA =
    Join({Repeat("...#.", 3), Repeat("..##.", 2), Repeat(".###.", 6), Repeat(".##..", 3)});
const Rows k2003OneB =
    Join({Repeat("...#.", 2), Repeat("..##.", 3), Repeat(".###.", 5), Repeat(".##..", 4)});
const Rows k2003OneC =
    Join({Repeat("...#.", 2), Repeat("..##.", 3), Repeat(".###.", 6), Repeat(".##..", 4)});
const Rows k2003TwoA = {".....####...", "....######..", "...##....##.", ".........##.",
                        "........##..", ".......##...", "......##....", ".....##.....",
                        "....##......", "...##.......", "..##........", ".##.........",
                        ".##.........", ".########...", ".########..."};
const Rows k2003TwoB = {"....#####...", "....######..", "...##....##.", ".........##.",
                        ".........##.", "........##..", ".......##...", "......##....",
                        ".....##.....", "....##......", "...##.......", "..##........",
                        ".##.........", ".#########..", ".########..."};
const Rows k2003ThreeA = {"....######..", "...########.", ".........##.", ".........##.",
                          "........##..", ".....####...", ".....#####..", ".........##.",
                          "........##..", "........##..", "........##..", ".##....##...",
                          ".##....##...", ".##...##....", "..#####....."};
const Rows k2003ThreeB = {"....#######.", "...########.", ".........##.", "........##..",
                          "........##..", ".....####...", "....######..", ".........##.",
                          ".........##.", "........##..", "........##..", ".##....##...",
                          ".##...##....", ".##...##....", "..#####....."};
const Rows k2003ThreeC = {"...#######..", "...########.", ".........##.", ".........##.",
                          "........###.", ".....####...", ".....#####..", "........###.",
                          "........##..", "........##..", ".......##...", ".##....##...",
                          ".##...###...", ".###..##....", "..#####....."};
const Rows k2003FourA = {".........##.", "........###.", ".......####.", "......##.##.",
                         ".....##..##.", "....##..##..", "...##...##..", "..##....##..",
                         ".##.....##..", ".##########.", ".##########.", ".......##...",
                         ".......##...", "......##....", "......##...."};
const Rows k2003FourB = {"........###.", "........###.", ".......####.", "......##.##.",
                         ".....##..##.", "....##...##.", "...##...##..", "..##....##..",
                         ".##.....##..", ".##########.", ".#########..", ".......##...",
                         ".......##...", ".......##...", "......##...."};
const Rows k2003FourC = {".........##.", "........###.", ".......####.", "......#####.",
                         ".....##.##..", "....##..##..", "...##...##..", "..##....##..",
                         ".##.....##..", ".##########.", ".##########.", ".......##...",
                         "......###...", "......##....", "......##...."};
const Rows k2003FiveA = {"....#######.", "....##......", "...##.......", "...##.......",
                         "...######...", "..########..", ".........##.", ".........##.",
                         "........##..", "........##..", "........##..", ".##....##...",
                         ".##....##...", ".##...##....", "..#####....."};
const Rows k2003FiveB = {"...########.", "...##.......", "...##.......", "...##.......",
                         "..#######...", "..##....##..", ".........##.", ".........##.",
                         ".........##.", "........##..", "........##..", ".##....##...",
                         ".##...###...", ".##...##....", "..#####....."};
const Rows k2003SixA = {"......####..", "....##......", "...##.......", "...##.......",
                        "..##........", "..##.####...", "..########..", ".###.....##.",
                        ".##......##.", ".##......##.", ".##.....##..", ".##.....##..",
                        ".##....##...", "..######....", "...####....."};
const Rows k2003SixB = {"......#####.", ".....##.....", "....##......", "...##.......",
                        "...##.......", "..##.####...", "..########..", ".###.....##.",
                        ".##......##.", ".##......##.", ".##.....##..", ".##.....##..",
                        ".##....##...", ".#######....", "..#####....."};
const Rows k2003SevenA = {"..########.", "..#######..", "........##.", ".......##..",
                          "......##...", "......##...", ".....##....", ".....##....",
                          "....##.....", "....##.....", "...##......", "...##......",
                          "..##.......", "..##.......", ".##........"};
const Rows k2003SevenB = {".#########.", ".########..", "........##.", ".......###.",
                          ".......##..", "......##...", "......##...", ".....##....",
                          ".....##....", "....##.....", "....##.....", "...##......",
                          "...##......", "..##.......", "..##......."};
const Rows k2003EightA = {".....#####..", "....#######.", "...##....##.", "...##....##.",
                          "...##...##..", "....#####...", "....#####...", "...#######..",
                          "..##.....##.", "..##.....##.", ".##.....##..", ".##.....##..",
                          ".##....##...", ".######.....", "..#####....."};
const Rows k2003EightB = {"....######..", "....#######.", "...##....##.", "...##....##.",
                          "...##...##..", "...######...", "....#####...", "...########.",
                          "..##.....##.", "..##.....##.", ".##.....##..", ".##.....##..",
                          ".##....##...", ".#######....", "..#####....."};
const Rows k2003NineA = {".....#####..", "....#######.", "...##....##.", "...##....##.",
                         "...##...###.", "....#######.", ".........##.", "........##..",
                         "........##..", ".......##...", ".......##...", "......##....",
                         ".##..##.....", ".##.##......", "..###......."};
const Rows k2003NineB = {"....######..", "....#######.", "...##....##.", "...##....##.",
                         "...##...###.", "...########.", ".........##.", "........##..",
                         "........##..", "........##..", ".......##...", "......##....",
                         ".##..###....", ".##.##......", "..###......."};

}  // namespace

const std::vector<DigitFont>& DigitFonts() {
  static const std::vector<DigitFont> fonts = {
      {2001,
       "tokens",
       "tokens won and bonus tokens",
       {{'2', k2001Two},
        {'5', k2001Five},
        {'4', k2001Four},
        {'0', k2001Zero},
        {'3', k2001Three},
        {'8', k2001Eight},
        {'6', k2001Six},
        {'1', k2001One},
        {'9', k2001Nine}},
       {3, 7, 0, 4, 2, 1, 6, -1, 5, 8}},
      {2004,
       "game score",
       "game score",
       {{'1', k2001One},
        {'0', k2001Zero},
        {'5', k2001Five},
        {'2', k2001Two},
        {'4', k2001Four},
        {'3', k2001Three},
        {'6', k2004Six},
        {'9', k2004Nine},
        {'8', k2001Eight}},
       {1, 0, 3, 5, 4, 2, 6, -1, 8, 7}},
      {2002,
       "small count",
       "small count",
       {{'1', k2002One}, {'0', k2002Zero}, {'7', k2002Seven}, {'5', k2002Five}, {'3', k2002Three}},
       {1, 0, -1, 4, -1, 3, -1, 2, -1, -1}},
      {2003,
       "scores",
       "yellow and green scores",
       {{'0', k2003ZeroA},  {'0', k2003ZeroB},  {'1', k2003OneA},   {'2', k2003TwoA},
        {'3', k2003ThreeA}, {'3', k2003ThreeB}, {'3', k2003ThreeC}, {'4', k2003FourA},
        {'5', k2003FiveA},  {'4', k2003FourB},  {'4', k2003FourC},  {'5', k2003FiveB},
        {'6', k2003SixA},   {'7', k2003SevenA}, {'6', k2003SixB},   {'8', k2003EightA},
        {'8', k2003EightB}, {'9', k2003NineA},  {'9', k2003NineB},  {'1', k2003OneB},
        {'1', k2003OneC},   {'2', k2003TwoB},   {'7', k2003SevenB}},
       {0, 2, 3, 4, 7, 8, 12, 13, 15, 17}},
  };
  return fonts;
}

const std::vector<NumberStyle>& NumberStyles() {
  static const std::vector<NumberStyle> styles = {
      {"TokensWon", 2001, 0x00FFFF, 0x000000, 50, "(x+259, y-158, x+367, y-138), yellow"},
      {"TokensWonGreen", 2001, 0x4AFF4A, 0x000000, 50, "(x+259, y-158, x+367, y-138), green"},
      {"BonusTokens", 2001, 0x232324, 0xFFFFFF, 25, "(x+99, y+190, x+237, y+217)"},
      {"GameScore", 2004, 0xFFFFFF, 0x000000, 50, "(x+267, y-264, x+362, y-245)"},
      {"SmallCount", 2002, 0x000100, 0xFFFFFF, 50, "(x+174, y+139, x+202, y+166)"},
      {"YellowScore", 2003, 0x36DCFD, 0x000000, 50, "(x+77, y+39, x+124, y+77)"},
      {"GreenScore", 2003, 0x18FA1B, 0x000000, 50, "(x+236, y+37, x+287, y+82)"},
  };
  return styles;
}

const std::vector<GlyphSectionRange>& GlyphSectionRanges() {
  static const std::vector<GlyphSectionRange> ranges = {
      {2001, 0, 454}, {2004, 455, 909}, {2002, 910, 1312}, {2003, 1313, 2905}};
  return ranges;
}
