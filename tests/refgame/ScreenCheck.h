#pragma once
// Reads a picture of the reference game the way the assistant reads the screen: template
// search with a tolerance (first match, top row first), the anchor's sector search and the
// results-screen confirmation, the cell colour counts, and the digit reader with the glyph
// table. The tests run it on painted frames and on real screen captures.
#include <string>

#include "engine/glimmox.h"
#include "tools/refgame/Frame.h"
#include "tools/refgame/Layout.h"
#include "tools/refgame/Painter.h"
#include "tools/refgame/Scene.h"

namespace refcheck {

using refgame::Box;
using refgame::Colour;
using refgame::Image;
using refgame::Point;

Image ToImage(const refgame::Frame& frame);
// The game's pictures from the test program's own resources, loaded on the first call (a
// picture that is missing fails the test that asked).
const refgame::Pictures& GamePictures();

bool Matches(Colour a, Colour b, int tolerance);
// First top-left position (top row first, then left to right) inside `area` (inclusive)
// where the template matches; *centre = top-left + half the template's size.
bool FindTemplate(const Image& image, const Image& tpl, Box area, int tolerance, Point* centre);
int CountColour(const Image& image, Box area, Colour colour, int tolerance);

// The results-screen confirmation of a strip hit: dark band and orange mark.
bool ConfirmResults(const Image& image, Point hit);

// What one sector's search finds: mode 2 (a confirmed strip), 1 (the anchor patch) or 0.
struct SectorHit {
  int mode = 0;
  Point at{0, 0};
};
Box SectorRect(int sector, int w, int h, Point lastHit);
SectorHit SearchSector(const Image& image, const refgame::Pictures& pictures, Box rect);

// Every sector 1 to 6 finds either nothing or `anchor` in `mode`, at least one finds it, and
// the box round it (sector 7) finds it again. Returns "" or what went wrong.
std::string CheckOnlyAnchor(const Image& image, const refgame::Pictures& pictures, int mode,
                            Point anchor);

// The board as the cell reader sees it: 100 cells, owner/occupied/marker from colour counts.
Board ReadCells(const Image& image, Point anchor);
// Which of the marks (kMarks) the region tests find, by the flag each sets.
void ReadMarks(const Image& image, const refgame::Pictures& pictures, Point anchor,
               bool (&out)[kFlagCount]);

// A number as its reader reads it (rectangle moved by the anchor, tolerance 50).
int ReadNumberAt(const Image& image, const refgame::NumberPlace& place, Point anchor, Colour text);

// The digit reader: the characters read in `rect` ('.' for an unknown glyph).
std::string ReadText(const Image& image, Box rect, int font, Colour text, Colour background,
                     int tolerance);
// The number as the assistant parses it: digits only.
int ParseNumber(const std::string& text);
// What the reader gives for `value` in `font`: digits the font cannot read drop out.
int ReadableValue(int font, int value);

}  // namespace refcheck
