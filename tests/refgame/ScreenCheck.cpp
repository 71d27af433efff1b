/*
 * Reads pictures of the reference game as screen captures are read, so tests can check template
 * hits, sector search results, cell states, marks and digits against known layouts. Crop and
 * Binarise feed both FindTemplate and the digit reader ReadText. FindTemplate drives SearchSector,
 * which CheckOnlyAnchor runs over every rectangle that SectorRect produces. ReadCells and
 * ConfirmResults judge pixels by CountColour, and ReadMarks uses FindTemplate against the shared
 * GamePictures. Each function works only from its arguments except GamePictures, whose loaded
 * pictures persist for the whole test run.
 */
#include "tests/refgame/ScreenCheck.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "screen/GlyphMatch.h"
#include "screen/GlyphTemplateTable.h"
#include "tools/refgame/WinPictures.h"

namespace refcheck {
namespace {

// Extracts one 8-bit channel, for example shift 8 of 0x0096FF gives 0x96.
int Channel(Colour c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

bool InImage(const Image& image, int x, int y) {
  return x >= 0 && y >= 0 && x < image.width && y < image.height;
}

// Crops an inclusive rectangle; pixels outside the image read as black.
Image Crop(const Image& image, Box box) {
  Image out;
  // A box whose width or height comes out as zero or less gives an empty image instead of a
  // negative size.
  out.width = box.Width() > 0 ? box.Width() : 0;
  out.height = box.Height() > 0 ? box.Height() : 0;
  // Zero-filling first is what makes pixels outside the source stay black.
  out.pixels.assign(static_cast<size_t>(out.width) * out.height, 0);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      if (InImage(image, box.left + x, box.top + y))
        out.pixels[static_cast<size_t>(y) * out.width + x] = image.At(box.left + x, box.top + y);
  return out;
}

// Text / background classes of a binarised picture.
std::vector<uint8_t> Binarise(const Image& image, Colour text, int tolerance) {
  std::vector<uint8_t> bits(image.pixels.size());
  // One byte per pixel, 1 where every channel lies within tolerance of the text colour.
  for (size_t i = 0; i < bits.size(); ++i) bits[i] = Matches(image.pixels[i], text, tolerance);
  return bits;
}

// True when no pixel in column x of the w-by-h bit grid is text.
bool ColumnEmpty(const std::vector<uint8_t>& bits, int w, int h, int x) {
  for (int y = 0; y < h; ++y)
    if (bits[static_cast<size_t>(y) * w + x]) return false;
  return true;
}

}  // namespace

const refgame::Pictures& GamePictures() {
  // A function-local static, so the pictures load once on the first call and every later call
  // returns the same object.
  static refgame::Pictures pictures = [] {
    refgame::Pictures p;
    // A load failure is recorded against the calling test, but the possibly incomplete pictures
    // are still cached and returned.
    EXPECT_EQ(0, LoadGamePictures(GetModuleHandleA(nullptr), &p));
    return p;
  }();
  return pictures;
}

Image ToImage(const refgame::Frame& frame) {
  Image image;
  image.width = frame.Width();
  image.height = frame.Height();
  image.pixels = frame.Pixels();
  return image;
}

// Only the three low bytes are compared, each against the same tolerance, so a difference in the
// top byte never affects the result.
bool Matches(Colour a, Colour b, int tolerance) {
  for (int shift : {0, 8, 16})
    if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance) return false;
  return true;
}

bool FindTemplate(const Image& image, const Image& tpl, Box area, int tolerance, Point* centre) {
  // Cropping first lets an area that extends past the image still be searched, with the missing
  // pixels treated as black.
  Image region = Crop(image, area);
  if (tpl.Empty() || tpl.width > region.width || tpl.height > region.height) return false;
  // Scanning stops at the first full match, so when a template matches in several places the
  // topmost, then leftmost, one wins.
  for (int y = 0; y + tpl.height <= region.height; ++y) {
    for (int x = 0; x + tpl.width <= region.width; ++x) {
      bool all = true;
      for (int ty = 0; ty < tpl.height && all; ++ty)
        for (int tx = 0; tx < tpl.width && all; ++tx)
          all = Matches(region.At(x + tx, y + ty), tpl.At(tx, ty), tolerance);
      if (all) {
        *centre = Point{area.left + x + tpl.width / 2, area.top + y + tpl.height / 2};
        return true;
      }
    }
  }
  return false;
}

int CountColour(const Image& image, Box area, Colour colour, int tolerance) {
  int n = 0;
  // Both bounds are inclusive, and pixels that fall outside the image are skipped instead of
  // counted.
  for (int y = area.top; y <= area.bottom; ++y)
    for (int x = area.left; x <= area.right; ++x)
      if (InImage(image, x, y) && Matches(image.At(x, y), colour, tolerance)) ++n;
  return n;
}

bool ConfirmResults(const Image& image, Point h) {
  // A band to the right of the hit, 106 by 19 pixels, must hold at least 50 pixels near either
  // 0x212121 or 0x000000.
  Box band{h.x + 35, h.y - 8, h.x + 140, h.y + 10};
  if (CountColour(image, band, 0x212121, 5) < 50 && CountColour(image, band, 0x000000, 5) < 50)
    return false;
  // Then at least 10 pixels near 0x0096FF with tolerance 35 are needed in an 11 by 17 box, either
  // below the hit (y+12 to y+28) or above it (y-23 to y-7).
  return CountColour(image, Box{h.x + 20, h.y + 12, h.x + 30, h.y + 28}, 0x0096FF, 35) >= 10 ||
         CountColour(image, Box{h.x + 20, h.y - 23, h.x + 30, h.y - 7}, 0x0096FF, 35) >= 10;
}

// Sectors 1 to 4 are quadrants, 5 a vertical band and 6 a horizontal band 61 pixels wide; for w
// 800 and h 600, sector 2 is {400, 0, 800, 300}. Any other number gives a 51 by 51 box around
// `last`.
Box SectorRect(int sector, int w, int h, Point last) {
  switch (sector) {
    case 1: return Box{0, 0, w / 2, h / 2};
    case 2: return Box{w / 2, 0, w, h / 2};
    case 3: return Box{0, h / 2, w / 2, h};
    case 4: return Box{w / 2, h / 2, w, h};
    case 5: return Box{w / 2 - 30, 0, w / 2 + 30, h};
    case 6: return Box{0, h / 2 - 30, w, h / 2 + 30};
    default: return Box{last.x - 25, last.y - 25, last.x + 25, last.y + 25};
  }
}

SectorHit SearchSector(const Image& image, const refgame::Pictures& pictures, Box rect) {
  SectorHit hit;
  // Strips are tried in this order and a missing picture is skipped; if a strip matches but is not
  // confirmed, the search falls through to the anchor.
  for (int id : {IDB_RESULTS_STRIP_998, IDB_RESULTS_STRIP_997, IDB_RESULTS_STRIP_996}) {
    const Image* tpl = pictures.Find(id);
    Point p;
    if (tpl && FindTemplate(image, *tpl, rect, 35, &p)) {
      if (ConfirmResults(image, p)) {
        hit.mode = 2;
        hit.at = p;
        return hit;
      }
      break;  // the first strip found is the one confirmed, or none is
    }
  }
  const Image* anchor = pictures.Find(IDB_ANCHOR);
  Point p;
  if (anchor && FindTemplate(image, *anchor, rect, 25, &p)) {
    hit.mode = 1;
    hit.at = p;
  }
  return hit;
}

std::string CheckOnlyAnchor(const Image& image, const refgame::Pictures& pictures, int mode,
                            Point anchor) {
  std::string problems;
  int found = 0;
  // Sector 7 is the box around `anchor` itself, so it is compared even when it finds nothing,
  // while sectors 1 to 6 that find nothing are skipped.
  for (int sector = 1; sector <= 7; ++sector) {
    SectorHit hit =
        SearchSector(image, pictures, SectorRect(sector, image.width, image.height, anchor));
    if (hit.mode == 0 && sector < 7) continue;
    // Only sectors 1 to 6 count towards `found`, so a hit from sector 7 alone still reports that
    // no sector finds the anchor.
    if (sector < 7) ++found;
    if (hit.mode != mode || hit.at.x != anchor.x || hit.at.y != anchor.y)
      problems += "sector " + std::to_string(sector) + " finds mode " + std::to_string(hit.mode) +
                  " at " + std::to_string(hit.at.x) + "," + std::to_string(hit.at.y) + "; ";
  }
  if (found == 0) problems += "no sector finds the anchor";
  return problems;
}

int ReadNumberAt(const Image& image, const refgame::NumberPlace& place, Point anchor, Colour text) {
  return ParseNumber(
      ReadText(image, refgame::NumberRect(place, anchor), place.font, text, place.background, 50));
}

Board ReadCells(const Image& image, Point a) {
  Board board;
  for (int r = 0; r < 10; ++r) {
    for (int c = 0; c < 10; ++c) {
      glimmox cell;
      // Cells are 32 pixels apart; cell (0, 0) is centred on (a.x + 38, a.y - 305) and is tested
      // in a 19 by 25 box around that point.
      cell.x = a.x + 38 + 32 * c;
      cell.y = a.y - 305 + 32 * r;
      Box box{cell.x - 9, cell.y - 15, cell.x + 9, cell.y + 9};
      // The first colour with more than 5 pixels decides the cell, so owner 1 wins over owner 2,
      // and a marker is set only on a cell that is not occupied.
      if (CountColour(image, box, 0x13FF27, 20) > 5) {
        cell.owner = 1;
        cell.occupied = 1;
      } else if (CountColour(image, box, 0x0EFFFF, 20) > 5) {
        cell.owner = 2;
        cell.occupied = 1;
      } else if (CountColour(image, box, 0xB1534E, 15) > 5 ||
                 CountColour(image, box, 0xFFFFFF, 20) > 5) {
        cell.marker = 1;
      }
      board.push_back(cell);
    }
  }
  return board;
}

void ReadMarks(const Image& image, const refgame::Pictures& pictures, Point a,
               bool (&out)[kFlagCount]) {
  // Every flag is cleared first, so flags with no test below always read false.
  for (int i = 0; i < kFlagCount; ++i) out[i] = false;
  const struct {
    int flag, id, tolerance;
  } tests[] = {{kFlagOpponentToMove, IDB_REGION9_MARK, 0},
               {kFlagYellowSide, IDB_REGION8_MARK, 25},
               {kFlagBoardFrozen, IDB_REGION10_MARK, 15},
               {kFlagGameOverMark, IDB_REGION1_MARK, 0}};
  for (const auto& t : tests) {
    const Image* tpl = pictures.Find(t.id);
    Box region{};
    for (const refgame::MarkPlace& m : refgame::kMarks)
      if (m.flag == t.flag) region = m.region.Offset(a.x, a.y);
    Point p;
    // A tolerance of 0 requires an exact match on each channel.
    out[t.flag] = tpl && FindTemplate(image, *tpl, region, t.tolerance, &p);
  }
}

std::string ReadText(const Image& image, Box rect, int font, Colour text, Colour background,
                     int tolerance) {
  (void)background;  // the glyph code only tells text from the rest
  Image region = Crop(image, rect);
  const int w = region.width, h = region.height;
  std::vector<uint8_t> bits = Binarise(region, text, tolerance);
  std::string result;
  int column = 0;
  for (;;) {
    int start = -1;
    // A glyph may start only after an empty column has been seen, and `start` is that empty
    // column, so a glyph touching the left edge is never read.
    bool armed = false;
    for (int x = column; x < w; ++x) {
      bool empty = ColumnEmpty(bits, w, h, x);
      if (!armed) {
        armed = empty;
      } else if (!empty) {
        start = x - 1;
        break;
      }
    }
    int end = -1;
    if (start >= 0)
      for (int x = start + 1; x < w; ++x)
        if (ColumnEmpty(bits, w, h, x)) {
          end = x;
          break;
        }
    // The loop ends when no glyph start or no closing empty column remains, so a glyph running
    // into the right edge is dropped.
    if (start < 0 || end < 0) break;
    int top = -1, bottom = -1;
    // The last pixel row is never used for the vertical trim.
    for (int y = 0; y <= h - 2; ++y)
      for (int x = start; x < end; ++x)
        if (bits[static_cast<size_t>(y) * w + x]) {
          if (top < 0) top = y;
          bottom = y;
        }
    if (top >= 0) {
      // The crop includes the empty column on each side, which the templates also expect.
      Image glyph = Crop(region, Box{start, top, end, bottom});
      std::vector<uint8_t> gb = Binarise(glyph, text, tolerance);
      std::vector<int32_t> code = EncodeGlyph(glyph.width, glyph.height, [&](int x, int y) {
        return gb[static_cast<size_t>(y) * glyph.width + x] != 0;
      });
      result += MatchGlyph(GlyphTemplateTable, kGlyphTemplateTableSize, font, code);
    }
    // The next search begins at the closing empty column, so it can act as the leading gap for the
    // next glyph.
    column = end;
  }
  return result;
}

// Every digit is kept and everything else is skipped, so "1.2" gives 12. The sign applies only
// when '-' is the first character, and empty text gives 0.
int ParseNumber(const std::string& text) {
  int value = 0;
  for (char ch : text)
    if (ch >= '0' && ch <= '9') value = value * 10 + (ch - '0');
  if (!text.empty() && text[0] == '-') value = -value;
  return value;
}

// Drops the digits the font's templates lack and parses what is left: font 2002 turns 1234 into
// 13, and a value made only of dropped digits gives 0.
int ReadableValue(int font, int value) {
  std::string kept;
  for (char ch : std::to_string(value)) {
    bool readable = true;
    if ((font == 2001 || font == 2004) && ch == '7') readable = false;
    if (font == 2002 && std::string("24689").find(ch) != std::string::npos) readable = false;
    if (readable) kept += ch;
  }
  return ParseNumber(kept);
}

}  // namespace refcheck
