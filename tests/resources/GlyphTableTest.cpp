// The glyph table holds the game's four digit fonts as the recogniser expects them, and the
// digit drawings the reference game draws with read back through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "resources/DigitFontData.h"
#include "screen/GlyphMatch.h"
#include "screen/GlyphTemplateTable.h"

namespace {

using Runs = std::vector<int32_t>;

// One parsed template: each row is a list of run widths, and `code` is the negative value that
// ended the template.
struct Template {
  std::vector<Runs> rows;
  int32_t code = 0;
  std::vector<int32_t> entries;  // as stored, rows ended by 0, then the code
};

// `first` is the index of the font id at the head of the section, and `last` is the index of its
// 2000 end mark.
struct Section {
  int font = 0, mismatchLimit = -1, rowLimit = -1;
  size_t first = 0, last = 0;  // head and end mark
  std::vector<Template> templates;
};

// Walks the table as font id, limits, templates, end mark, four times.
std::vector<Section> ParseTable() {
  // Positive entries are runs, 0 closes a row and a negative entry closes the template. Scanning
  // stops at 2000, and `i++` steps past the end mark to reach the next section's head.
  std::vector<Section> sections;
  size_t i = 0;
  const size_t n = kGlyphTemplateTableSize;
  while (i + 3 <= n) {
    Section s;
    s.first = i;
    s.font = GlyphTemplateTable[i];
    s.mismatchLimit = GlyphTemplateTable[i + 1];
    s.rowLimit = GlyphTemplateTable[i + 2];
    i += 3;
    Template t;
    Runs row;
    while (i < n && GlyphTemplateTable[i] != 2000) {
      const int32_t v = GlyphTemplateTable[i++];
      t.entries.push_back(v);
      if (v > 0) {
        row.push_back(v);
      } else if (v == 0) {
        t.rows.push_back(row);
        row.clear();
      } else {
        t.code = v;
        s.templates.push_back(t);
        t = Template();
      }
    }
    s.last = i++;
    sections.push_back(s);
  }
  return sections;
}

int WidthOf(const Runs& row) {
  int w = 0;
  for (int32_t r : row) w += r;
  return w;
}

struct SectionRule {
  int font;
  size_t first, last;
  std::string order;
};

// Expected font, head index, end-mark index and characters in table order. Font 2001 lists no '7'
// and font 2002 none of 2, 4, 6, 8 or 9, which matches the digits ReadableValue drops for those
// fonts.
const SectionRule kSections[] = {
    {2001, 0, 454, "254038619"},
    {2004, 455, 909, "105243698"},
    {2002, 910, 1312, "10753"},
    {2003, 1313, 2905, "00123334544567688991127"},
};

// `nthOfChar` counts the earlier templates of the same character, so only the first two '1'
// templates of the last font have 14 rows.
int ExpectedRows(int font, char ch, int nthOfChar) {
  switch (font) {
    case 2001:
    case 2004: return ch == '4' ? 11 : 10;
    case 2002: return ch == '0' || ch == '3' ? 18 : 17;
    default: return ch == '1' && nthOfChar < 2 ? 14 : 15;
  }
}

// The width is the sum of a row's runs, taken from the first row.
bool WidthAllowed(int font, char ch, int w) {
  switch (font) {
    case 2001:
    case 2004: return ch == '1' ? w == 5 : ch == '0' ? w == 10 : (w == 8 || w == 9);
    case 2002: return w >= 8 && w <= 12;
    default: return ch == '1' ? w == 5 : (w >= 10 && w <= 14);
  }
}

TEST(GlyphTable, SectionsSpanTheirEntriesWithHeadsAndEndMarks) {
  const std::vector<Section> sections = ParseTable();
  ASSERT_EQ(sections.size(), 4u);
  for (size_t s = 0; s < 4; ++s) {
    SCOPED_TRACE(kSections[s].font);
    EXPECT_EQ(sections[s].font, kSections[s].font);
    // Each section's head must carry limits 2 and 0.
    EXPECT_EQ(sections[s].mismatchLimit, 2);
    EXPECT_EQ(sections[s].rowLimit, 0);
    EXPECT_EQ(sections[s].first, kSections[s].first);
    EXPECT_EQ(sections[s].last, kSections[s].last);
    EXPECT_EQ(GlyphTemplateTable[kSections[s].last], 2000);
  }
}

TEST(GlyphTable, TemplatesHaveTheFontsOrderRowsAndWidths) {
  for (const Section& s : ParseTable()) {
    SCOPED_TRACE(s.font);
    const SectionRule* rule = nullptr;
    for (const SectionRule& r : kSections)
      if (r.font == s.font) rule = &r;
    ASSERT_NE(rule, nullptr);
    std::string order;
    // Counters per character that supply nthOfChar to ExpectedRows.
    std::map<char, int> nth;
    std::set<std::vector<int32_t>> seen;
    for (const Template& t : s.templates) {
      const char ch = GlyphCharacter(t.code);
      order += ch;
      SCOPED_TRACE(std::string("template ") + std::to_string(order.size() - 1) + " '" + ch + "'");
      EXPECT_EQ(int(t.rows.size()), ExpectedRows(s.font, ch, nth[ch]++));
      ASSERT_FALSE(t.rows.empty());
      const int width = WidthOf(t.rows[0]);
      EXPECT_TRUE(WidthAllowed(s.font, ch, width)) << "width " << width;
      for (const Runs& row : t.rows) {
        EXPECT_EQ(WidthOf(row), width);
        // Background, text, ..., background: the glyph keeps an empty column on each side.
        EXPECT_TRUE(row.size() == 3 || row.size() == 5 || row.size() == 7) << row.size();
      }
      // Whole entry lists are compared, so two templates that differ only in their code still
      // count as distinct.
      EXPECT_TRUE(seen.insert(t.entries).second) << "repeats an earlier template";
    }
    EXPECT_EQ(order, rule->order);
  }
}

// Each pair is a row of runs and a repeat count; {{2, 1, 2}, 7} appends 2, 1, 2, 0 seven times,
// and the code is added once at the end.
std::vector<int32_t> Rows(std::initializer_list<std::pair<Runs, int>> rows, int32_t code) {
  std::vector<int32_t> out;
  for (const auto& r : rows)
    for (int i = 0; i < r.second; ++i) {
      out.insert(out.end(), r.first.begin(), r.first.end());
      out.push_back(0);
    }
  out.push_back(code);
  return out;
}

TEST(GlyphTable, TellingTemplatesStandVerbatim) {
  const std::vector<Section> s = ParseTable();
  ASSERT_EQ(s.size(), 4u);
  // Only the first two rows of the first '2' template are compared.
  const std::vector<int32_t> twoStart = {2, 2, 1, 2, 2, 0, 1, 2, 3, 2, 1, 0};
  EXPECT_TRUE(std::equal(twoStart.begin(), twoStart.end(), s[0].templates[0].entries.begin()));
  // The '1' of fonts 2001 and 2004 has 1 + 1 + 7 + 1 = 10 rows of width 5, as ExpectedRows and
  // WidthAllowed require.
  const std::vector<int32_t> one =
      Rows({{{2, 1, 2}, 1}, {{1, 2, 2}, 1}, {{2, 1, 2}, 7}, {{1, 3, 1}, 1}}, -1);
  EXPECT_EQ(s[0].templates[7].entries, one);
  EXPECT_EQ(s[1].templates[0].entries, one);
  // Font 2002's '7' has 17 rows, each with runs summing to 12.
  EXPECT_EQ(s[2].templates[2].entries, Rows({{{9, 1, 2}, 1},
                                             {{1, 10, 1}, 2},
                                             {{7, 3, 2}, 1},
                                             {{7, 2, 3}, 2},
                                             {{6, 2, 4}, 2},
                                             {{5, 2, 5}, 2},
                                             {{4, 2, 6}, 3},
                                             {{3, 3, 6}, 1},
                                             {{3, 2, 7}, 3}},
                                            -7));
  // The first '1' of font 2003 has 3 + 2 + 6 + 3 = 14 rows of width 5.
  EXPECT_EQ(s[3].templates[2].entries,
            Rows({{{3, 1, 1}, 3}, {{2, 2, 1}, 2}, {{1, 3, 1}, 6}, {{1, 2, 2}, 3}}, -1));
}

// A drawing's template: its glyph code ended by the character's code.
std::vector<int32_t> Encode(const DigitGlyph& g) {
  std::vector<int32_t> code =
      EncodeGlyph(g.width, g.height, [&g](int x, int y) { return g.rows[y][x] == '#'; });
  // The last value from EncodeGlyph is overwritten with the character's code, which makes the
  // result comparable with a table template.
  code.back() = GlyphCharacterCode(g.ch);
  return code;
}

TEST(DigitFonts, EachDrawingEncodesToItsTableTemplate) {
  const std::vector<Section> sections = ParseTable();
  ASSERT_EQ(kDigitFontCount, 4);
  for (const Section& s : sections) {
    SCOPED_TRACE(s.font);
    const DigitFontInfo* font = FindDigitFont(s.font);
    ASSERT_NE(font, nullptr);
    ASSERT_EQ(size_t(font->count), s.templates.size());
    for (int i = 0; i < font->count; ++i) {
      SCOPED_TRACE(i);
      for (int y = 0; y < font->glyphs[i].height; ++y)
        ASSERT_EQ(std::string(font->glyphs[i].rows[y]).size(), size_t(font->glyphs[i].width));
      EXPECT_EQ(Encode(font->glyphs[i]), s.templates[size_t(i)].entries);
    }
  }
  // A font id with no section has no font.
  EXPECT_EQ(FindDigitFont(2005), nullptr);
}

// A 220 by 30 bitmap, indexed as on[y][x].
struct Picture {
  int width = 220, height = 30;
  std::vector<std::vector<bool>> on = std::vector<std::vector<bool>>(30, std::vector<bool>(220));
};

void Plot(int x, int y, void* context) {
  auto* p = static_cast<Picture*>(context);
  // A failed ASSERT here leaves only Plot, so the test is marked failed but drawing goes on.
  ASSERT_TRUE(x >= 0 && y >= 0 && x < p->width && y < p->height);
  p->on[size_t(y)][size_t(x)] = true;
}

// Reads a picture as the reader does: glyphs between empty columns, rows trimmed to text,
// matched against the font's section of the table.
std::string ReadPicture(int font, const Picture& p) {
  auto empty = [&](int x) {
    for (int y = 0; y < p.height; ++y)
      if (p.on[size_t(y)][size_t(x)]) return false;
    return true;
  };
  std::string text;
  int x = 0;
  while (x < p.width) {
    if (empty(x)) {
      ++x;
      continue;
    }
    // As in ReadText, each glyph spans from the empty column before it to the empty column after
    // it, so its width is end - start + 1.
    const int start = x - 1;
    while (x < p.width && !empty(x)) ++x;
    const int end = x;  // empty column after the glyph
    int top = p.height, bottom = -1;
    for (int y = 0; y < p.height; ++y)
      for (int c = start; c < end; ++c)
        if (p.on[size_t(y)][size_t(c)]) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    auto on = [&](int gx, int gy) { return bool(p.on[size_t(top + gy)][size_t(start + gx)]); };
    const std::vector<int32_t> code = EncodeGlyph(end - start + 1, bottom - top + 1, on);
    text += MatchGlyph(GlyphTemplateTable, kGlyphTemplateTableSize, font, code);
  }
  return text;
}

TEST(DigitFonts, DrawnNumbersReadBackInEveryPhase) {
  for (const Section& s : ParseTable()) {
    const DigitFontInfo* font = FindDigitFont(s.font);
    ASSERT_NE(font, nullptr);
    std::string known;
    for (char d = '0'; d <= '9'; ++d)
      if (font->drawn[d - '0'] >= 0) known += d;
    for (int phase = 0; phase < 3; ++phase) {
      SCOPED_TRACE(std::to_string(s.font) + " phase " + std::to_string(phase));
      Picture p;
      const int width = DrawDigitText(*font, "0123456789", 4, 26, phase, Plot, &p);
      // Neighbours share one empty column.
      int expected = 1;
      // For glyphs 9 and 5 wide this gives 1 + 8 + 4 = 13.
      for (char d : known) expected += DigitGlyphFor(*font, d, phase)->width - 1;
      EXPECT_EQ(width, expected);
      EXPECT_EQ(ReadPicture(s.font, p), known);
    }
  }
}

TEST(DigitFonts, PhasesGoThroughEveryDrawingOfADigit) {
  const DigitFontInfo* scores = FindDigitFont(2003);
  ASSERT_NE(scores, nullptr);
  std::set<const DigitGlyph*> threes;
  // Six phases must cycle through exactly three distinct drawings of '3', the three '3' templates
  // in the font's order.
  for (int phase = 0; phase < 6; ++phase) threes.insert(DigitGlyphFor(*scores, '3', phase));
  EXPECT_EQ(threes.size(), 3u);
  const DigitFontInfo* tokens = FindDigitFont(2001);
  ASSERT_NE(tokens, nullptr);
  EXPECT_EQ(DigitGlyphFor(*tokens, '7', 0), nullptr);
  // A digit with a single drawing gives that same drawing in every phase.
  EXPECT_EQ(DigitGlyphFor(*tokens, '5', 1), DigitGlyphFor(*tokens, '5', 0));
  EXPECT_EQ(DigitGlyphFor(*tokens, 'x', 0), nullptr);
}

}  // namespace
