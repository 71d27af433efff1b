/*
 * Checks the described art before anything is written, adding messages to a CheckReport instead of
 * stopping at the first problem. CheckBitmaps works on drawn canvases held in the same order as
 * Bitmaps(). It compares their sizes with the description, then makes sure each searched template
 * varies in colour and is never found inside another searched template set on a black or white
 * frame. CheckGlyphTable walks DigitFonts() in order alongside GlyphSectionRanges(). For each font
 * it applies the fixed font rules and the shape rules, encodes every drawing, reads it back
 * through MatchGlyph against the built table, and totals the font's entries so each section must
 * begin where the previous one ended.
 */
#include "tools/artgen/Checks.h"

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <set>

#include "screen/GlyphMatch.h"
#include "tools/artgen/GlyphCode.h"

namespace {

// Every message passes four ints; the format uses as many as it names and the rest are ignored.
// Output longer than the 256-byte buffer is cut short by snprintf.
std::string Format(const char* format, int a, int b = 0, int c = 0, int d = 0) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, a, b, c, d);
  return buffer;
}

// Each channel must be within tolerance on its own: 0x102030 and 0x1A2030 differ only by 10 in
// blue, so they are near at tolerance 10 but not at 9.
bool Near(Colour a, Colour b, int tolerance) {
  return std::abs(int(RedOf(a)) - RedOf(b)) <= tolerance &&
         std::abs(int(GreenOf(a)) - GreenOf(b)) <= tolerance &&
         std::abs(int(BlueOf(a)) - BlueOf(b)) <= tolerance;
}

// The index of the matching description picks the canvas, so drawn must follow the order of
// Bitmaps(). The first entry with the id wins, and null means no entry has it.
const Canvas* ById(const std::vector<Canvas>& drawn, int id) {
  const auto& art = Bitmaps();
  for (size_t i = 0; i < art.size(); ++i)
    if (art[i].id == id) return &drawn[i];
  return nullptr;
}

// A glyph drawing the recogniser can cut and read: rows of one width, an empty column at each
// side and none inside, text in the first and last rows, 3, 5 or 7 runs per row.
void CheckDrawing(int font, const DigitDrawing& d, size_t index, CheckReport* report) {
  // The first row sets the width that every other row must match.
  const int width = d.rows.empty() ? 0 : int(d.rows[0].size());
  auto fail = [&](const char* what) {
    report->errors.push_back(Format("font %d template %d ('%c'): ", font, int(index), d.ch) + what);
  };
  // Stopping at the first row of another width keeps the column scan below from indexing past the
  // end of a shorter row.
  for (const std::string& r : d.rows)
    if (int(r.size()) != width) return fail("rows of different widths");
  for (int x = 0; x < width; ++x) {
    bool any = false;
    for (const std::string& r : d.rows) any = any || r[size_t(x)] == '#';
    // Columns 0 and width-1 must be blank and every column between them must hold text.
    const bool border = x == 0 || x == width - 1;
    if (border && any) fail("text in a border column");
    if (!border && !any) fail("empty column inside the digit");
  }
  if (d.rows.front().find('#') == std::string::npos || d.rows.back().find('#') == std::string::npos)
    fail("first or last row without text");
  std::vector<int32_t> code = EncodeDrawing(d.rows);
  // Values above zero are counted as runs of the current row. A 0 closes a row, and its count must
  // be 3, 5 or 7. A negative value only resets the count.
  int runs = 0;
  for (int32_t v : code) {
    if (v > 0) {
      ++runs;
    } else {
      if (v == 0 && runs != 3 && runs != 5 && runs != 7) fail("row without 3, 5 or 7 runs");
      runs = 0;
    }
  }
}

// The region-1 mark lies over two cells of the board: none of its pixels may count as a
// piece or a marker there.
void CheckRegion1Mark(const std::vector<Canvas>& drawn, CheckReport* report) {
  // Without template 222 in the description this check adds nothing.
  const Canvas* mark = ById(drawn, 222);
  if (!mark) return;
  // Only the first offending pixel is reported before the scan stops, so a mark with many such
  // pixels still gives one error.
  for (int y = 0; y < mark->Height(); ++y)
    for (int x = 0; x < mark->Width(); ++x) {
      const Colour p = mark->At(x, y);
      // Each listed colour has its own tolerance; a pixel within it in all three channels is
      // refused.
      if (Near(p, 0x13FF27, 20) || Near(p, 0x0EFFFF, 20) || Near(p, 0xB1534E, 15) ||
          Near(p, 0xFFFFFF, 20)) {
        report->errors.push_back(
            Format("template 222 pixel (%d, %d) reads as a piece or marker", x, y));
        return;
      }
    }
}

// What the game's fonts must look like: the order of the templates, their rows and widths.
struct FontRule {
  int font;
  // One character per template, in the font's order, compared as a whole string.
  std::string order;
  // Expected row count, from the character and how many earlier templates of the same font carry
  // that character.
  int (*rows)(char ch, int nthOfChar);
  // Whether the first row's width is allowed for the character.
  bool (*width)(char ch, int width);
};

// Font 2003's order holds '1' three times: the first two (nth 0 and 1) must have 14 rows and the
// third 15. In fonts 2001 and 2004, '1' must be 5 wide, '0' 10 wide, and any other character 8 or
// 9.
const FontRule kFontRules[] = {
    {2001, "254038619", [](char ch, int) { return ch == '4' ? 11 : 10; },
     [](char ch, int w) { return ch == '1'   ? w == 5
                                 : ch == '0' ? w == 10
                                             : (w == 8 || w == 9); }},
    {2004, "105243698", [](char ch, int) { return ch == '4' ? 11 : 10; },
     [](char ch, int w) { return ch == '1'   ? w == 5
                                 : ch == '0' ? w == 10
                                             : (w == 8 || w == 9); }},
    {2002, "10753", [](char ch, int) { return ch == '0' || ch == '3' ? 18 : 17; },
     [](char, int w) { return w >= 8 && w <= 12; }},
    {2003, "00123334544567688991127",
     [](char ch, int nth) { return ch == '1' && nth < 2 ? 14 : 15; },
     [](char ch, int w) { return ch == '1' ? w == 5 : (w >= 10 && w <= 14); }},
};

// Templates the game's fonts are known by, run for run (rows joined, each ended by 0).
struct TellingTemplate {
  int font;
  // Position of the template within its font, not its character.
  int index;
  std::vector<int32_t> runs;  // a prefix of the stored entries
};

// Each pair is one row's runs and how many times that row repeats; every copy ends with 0, and
// code comes last. For example, {{{2,1,2},2}} with -1 gives 2,1,2,0,2,1,2,0,-1.
std::vector<int32_t> RowsOf(std::initializer_list<std::pair<std::vector<int32_t>, int>> rows,
                            int32_t code) {
  std::vector<int32_t> out;
  for (const auto& r : rows)
    for (int n = 0; n < r.second; ++n) {
      out.insert(out.end(), r.first.begin(), r.first.end());
      out.push_back(0);
    }
  out.push_back(code);
  return out;
}

const std::vector<TellingTemplate>& TellingTemplates() {
  // Built once, on the first call. The first entry lists only two rows; the others list whole rows
  // followed by a final value.
  static const std::vector<TellingTemplate> telling = {
      {2001, 0, {2, 2, 1, 2, 2, 0, 1, 2, 3, 2, 1, 0}},
      {2001, 7, RowsOf({{{2, 1, 2}, 1}, {{1, 2, 2}, 1}, {{2, 1, 2}, 7}, {{1, 3, 1}, 1}}, -1)},
      {2004, 0, RowsOf({{{2, 1, 2}, 1}, {{1, 2, 2}, 1}, {{2, 1, 2}, 7}, {{1, 3, 1}, 1}}, -1)},
      {2002, 2,
       RowsOf({{{9, 1, 2}, 1},
               {{1, 10, 1}, 2},
               {{7, 3, 2}, 1},
               {{7, 2, 3}, 2},
               {{6, 2, 4}, 2},
               {{5, 2, 5}, 2},
               {{4, 2, 6}, 3},
               {{3, 3, 6}, 1},
               {{3, 2, 7}, 3}},
              -7)},
      {2003, 2, RowsOf({{{3, 1, 1}, 3}, {{2, 2, 1}, 2}, {{1, 3, 1}, 6}, {{1, 2, 2}, 3}}, -1)},
  };
  return telling;
}

void CheckFontRules(const DigitFont& font, CheckReport* report) {
  for (const FontRule& rule : kFontRules) {
    if (rule.font != font.id) continue;
    std::string order;
    // Counts each character seen so far. The array is indexed through unsigned char so that
    // characters above 127 never give a negative index.
    int nth[256] = {};
    for (size_t i = 0; i < font.templates.size(); ++i) {
      const DigitDrawing& d = font.templates[i];
      order += d.ch;
      const int n = nth[static_cast<unsigned char>(d.ch)]++;
      if (int(d.rows.size()) != rule.rows(d.ch, n))
        report->errors.push_back(Format("font %d template %d ('%c') has %d rows", font.id, int(i),
                                        d.ch, int(d.rows.size())));
      // A template with no rows is measured as width 0.
      if (!rule.width(d.ch, d.rows.empty() ? 0 : int(d.rows[0].size())))
        report->errors.push_back(
            Format("font %d template %d ('%c') has the wrong width", font.id, int(i), d.ch));
    }
    // A missing, extra or swapped template shows as one error that lists the actual order.
    if (order != rule.order)
      report->errors.push_back(Format("font %d: templates out of order", font.id) + " (" + order +
                               ")");
  }
  for (const TellingTemplate& t : TellingTemplates()) {
    if (t.font != font.id) continue;
    std::vector<int32_t> code;
    // A font with too few templates leaves code empty, which fails the size test below.
    if (t.index < int(font.templates.size())) {
      code = EncodeDrawing(font.templates[size_t(t.index)].rows);
      // This is the same replacement BuildGlyphTable makes, so the known runs are compared with
      // what the table stores.
      code.back() = GlyphCharacterCode(font.templates[size_t(t.index)].ch);
    }
    // Only the first t.runs.size() values must agree; a longer code passes if it starts the same
    // way.
    if (code.size() < t.runs.size() || !std::equal(t.runs.begin(), t.runs.end(), code.begin()))
      report->errors.push_back(
          Format("font %d template %d differs from the known drawing", font.id, t.index));
  }
}

}  // namespace

// Every placement lying wholly inside the image is tried, top row first and left to right within a
// row, and the first one where every pixel is Near the template's pixel wins. A template larger
// than the image either way fails at once, and a 0x0 template matches at (0, 0).
bool FindTemplateIn(const Canvas& image, const Canvas& tmpl, int tolerance, int* x, int* y) {
  *x = *y = -1;
  if (tmpl.Width() > image.Width() || tmpl.Height() > image.Height()) return false;
  for (int top = 0; top + tmpl.Height() <= image.Height(); ++top)
    for (int left = 0; left + tmpl.Width() <= image.Width(); ++left) {
      bool match = true;
      for (int j = 0; j < tmpl.Height() && match; ++j)
        for (int i = 0; i < tmpl.Width() && match; ++i)
          match = Near(image.At(left + i, top + j), tmpl.At(i, j), tolerance);
      if (match) {
        *x = left;
        *y = top;
        return true;
      }
    }
  return false;
}

void CheckBitmaps(const std::vector<Canvas>& drawn, CheckReport* report) {
  const auto& art = Bitmaps();
  // drawn is indexed by the description's position, so it must hold at least as many canvases as
  // Bitmaps() has entries.
  for (size_t i = 0; i < art.size(); ++i)
    if (drawn[i].Width() != art[i].width || drawn[i].Height() != art[i].height)
      report->errors.push_back(Format("bitmap %d has the wrong size", art[i].id));
  for (const TemplateSearch& s : TemplateSearches()) {
    const Canvas* t = ById(drawn, s.id);
    if (!t) {
      report->errors.push_back(Format("template %d is not described", s.id));
      continue;
    }
    // No plain area can match: two pixels of the template are further apart than twice the
    // tolerance in some channel.
    bool varied = false;
    // Each pixel is compared with the top-left pixel only. At tolerance 10, some pixel must differ
    // from it by more than 20 in at least one channel.
    for (int j = 0; j < t->Height() && !varied; ++j)
      for (int i = 0; i < t->Width() && !varied; ++i)
        varied = !Near(t->At(i, j), t->At(0, 0), 2 * s.tolerance);
    if (!varied) report->errors.push_back(Format("template %d could match a plain area", s.id));
    // No template matches inside another template of the game screen, framed by black or
    // white as the game may show them.
    for (const TemplateSearch& other : TemplateSearches()) {
      if (other.id == s.id) continue;
      const Canvas* o = ById(drawn, other.id);
      for (Colour frame : {Colour(0x000000), Colour(0xFFFFFF)}) {
        // The frame is as wide and tall as the searched template, so placements lying partly or
        // wholly off the other template's edge are searched too. Each of the two frame colours can
        // add its own error.
        Canvas framed(o->Width() + 2 * t->Width(), o->Height() + 2 * t->Height(), frame);
        framed.Blit(t->Width(), t->Height(), *o);
        int x, y;
        if (FindTemplateIn(framed, *t, s.tolerance, &x, &y))
          report->errors.push_back(Format("template %d matches inside template %d at tolerance %d",
                                          s.id, other.id, s.tolerance));
      }
    }
  }
  CheckRegion1Mark(drawn, report);
}

void CheckGlyphTable(const std::vector<int32_t>& table, CheckReport* report) {
  const auto& fonts = DigitFonts();
  const auto& ranges = GlyphSectionRanges();
  if (table.size() != 2906)
    report->errors.push_back(Format("glyph table has %d entries, not 2906", int(table.size())));
  // Index in the table where the current font's section starts.
  size_t at = 0;
  for (size_t f = 0; f < fonts.size(); ++f) {
    const DigitFont& font = fonts[f];
    // Four entries per section besides the templates: font id, 2 and 0 before them and the end
    // mark after, as BuildGlyphTable writes them.
    size_t entries = 4;
    // Reset for each font, so identical codes in different fonts are not compared. Codes keep the
    // final value EncodeDrawing gives them, so two equal drawings of different characters still
    // count as a repeat.
    std::set<std::vector<int32_t>> seen;
    CheckFontRules(font, report);
    for (size_t i = 0; i < font.templates.size(); ++i) {
      CheckDrawing(font.id, font.templates[i], i, report);
      std::vector<int32_t> code = EncodeDrawing(font.templates[i].rows);
      // For example, a font whose two templates encode to 40 and 45 values totals 4 + 40 + 45 = 89
      // entries.
      entries += code.size();
      if (!seen.insert(code).second)
        report->errors.push_back(
            Format("font %d template %d repeats an earlier one", font.id, int(i)));
      // Each drawing reads back as its own character through the recogniser's first match.
      const char read = MatchGlyph(table.data(), table.size(), font.id, code);
      if (read != font.templates[i].ch)
        report->errors.push_back(Format("font %d template %d ('%c') reads as '%c'", font.id, int(i),
                                        font.templates[i].ch, read));
    }
    // A font beyond the known ranges still moves at forward but is checked against no range.
    if (f < ranges.size()) {
      // first and last are both inclusive: a range from 0 to 88 wants 89 entries.
      const int want = ranges[f].last - ranges[f].first + 1;
      report->notes.push_back(
          Format("section %d (font %d): %d entries, wanted %d", int(f + 1), font.id, int(entries),
                 want) +
          (int(entries) == want ? "" : Format("  (off by %d)", int(entries) - want)));
      // The section must belong to this font, start exactly at at and hold want entries. After a
      // first section of 89 entries starting at 0, the next must start at 89.
      if (ranges[f].font != font.id || int(at) != ranges[f].first || int(entries) != want)
        report->errors.push_back(Format("section %d does not span its entries", int(f + 1)));
    }
    at += entries;
  }
}
