// Glyph codes and their matching against small template tables: plain logic, run natively too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/GlyphMatch.h"

namespace {

// Font 2001: '1' and '7' of three rows; font 2002 (no mismatch allowed): '0', and 'A'.
const int32_t kTable[] = {2001, 2, 0, 4,     1, 4, 0, 4, 1, 4, 0, 4,  1,    4,    0,   -1,  1,
                          7,    1, 0, 7,     1, 1, 0, 4, 1, 4, 0, -7, 2000, 2002, 0,   0,   1,
                          1,    1, 0, -9999, 1, 3, 1, 0, 1, 1, 1, 1,  1,    0,    -65, 2000};
const size_t kTableSize = sizeof(kTable) / sizeof(kTable[0]);

// Matches a code against the file's shared table, passing its element count so reading stops at
// the table's end.
char Match(int font, const std::vector<int32_t>& code) {
  return MatchGlyph(kTable, kTableSize, font, code);
}

}  // namespace

// As the cases show, each row is coded as alternating run lengths starting with background, ended
// by 0, and the whole code ends with -1: "..#.." gives 2, 1, 2, 0 and "#####" starts with a
// zero-length background run.
TEST(EncodeGlyph, RunsOfEitherColourRowByRow) {
  struct Case {
    std::vector<std::string> rows;
    std::vector<int32_t> code;
  } cases[] = {
      {{"..#..", ".###.", "#...#"}, {2, 1, 2, 0, 1, 3, 1, 0, 1, 3, 1, 0, -1}},
      {{"##...", "#####"}, {2, 3, 0, 5, 0, -1}},
      {{}, {-1}},
  };
  for (const Case& c : cases) {
    // Width is taken from the first row; no rows give width 0 and a code of just -1.
    const int width = c.rows.empty() ? 0 : int(c.rows[0].size());
    EXPECT_EQ(c.code, EncodeGlyph(width, int(c.rows.size()),
                                  [&c](int x, int y) { return c.rows[y][x] == '#'; }));
  }
}

// The cases show '0' coded as -9999, the other digits as their negated value and other characters
// as their negated character code, each converting back unchanged.
TEST(GlyphCharacter, CodesOfTemplates) {
  const struct {
    char ch;
    int32_t code;
  } cases[] = {{'0', -9999}, {'1', -1}, {'9', -9}, {'A', -65}, {'.', -46}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.code, GlyphCharacterCode(c.ch)) << c.ch;
    EXPECT_EQ(c.ch, GlyphCharacter(c.code)) << c.ch;
  }
}

// As the cases show, a match needs the same number of rows and runs per row; runs off by one are
// free, while larger mismatches are limited per font, with font 2002 allowing none; '.' means no
// template matched.
TEST(MatchGlyph, ReadsTemplatesWithinTheLimits) {
  struct Case {
    const char* what;
    int font;
    std::vector<int32_t> code;
    char expected;
  } cases[] = {
      {"exact 1", 2001, {4, 1, 4, 0, 4, 1, 4, 0, 4, 1, 4, 0, -1}, '1'},
      {"exact 7", 2001, {1, 7, 1, 0, 7, 1, 1, 0, 4, 1, 4, 0, -1}, '7'},
      {"every run off by one", 2001, {5, 2, 3, 0, 3, 1, 5, 0, 4, 2, 3, 0, -1}, '1'},
      {"two runs off by two", 2001, {3, 7, 1, 0, 7, 1, 3, 0, 4, 1, 4, 0, -1}, '7'},
      {"three runs off by two", 2001, {3, 7, 1, 0, 7, 1, 3, 0, 4, 3, 4, 0, -1}, '.'},
      {"a run off by many", 2001, {4, 9, 4, 0, 4, 1, 4, 0, 4, 1, 4, 0, -1}, '1'},
      {"one row more", 2001, {4, 1, 4, 0, 4, 1, 4, 0, 4, 1, 4, 0, 4, 1, 4, 0, -1}, '.'},
      {"one row fewer", 2001, {4, 1, 4, 0, 4, 1, 4, 0, -1}, '.'},
      {"a row with more runs", 2001, {4, 1, 4, 0, 4, 1, 1, 1, 2, 0, 4, 1, 4, 0, -1}, '.'},
      {"a row with fewer runs", 2001, {4, 1, 4, 0, 9, 0, 4, 1, 4, 0, -1}, '.'},
      {"zero code", 2002, {1, 1, 1, 0, -1}, '0'},
      {"no mismatch allowed", 2002, {1, 3, 1, 0, -1}, '.'},
      {"off by one is free", 2002, {2, 2, 2, 0, -1}, '0'},
      {"other character code", 2002, {1, 3, 1, 0, 1, 1, 1, 1, 1, 0, -1}, 'A'},
      {"font not in table", 2003, {4, 1, 4, 0, 4, 1, 4, 0, 4, 1, 4, 0, -1}, '.'},
      {"no rows", 2001, {-1}, '.'},
      {"empty code", 2001, {}, '.'},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, Match(c.font, c.code)) << c.what;
}

// When several templates pass, the first one in table order is returned.
TEST(MatchGlyph, FirstTemplateWithinTheLimitsWins) {
  // Both templates accept the glyph within two mismatches: table order decides.
  const int32_t table[] = {2004, 2, 0, 4, 4, 4, 0, -3, 4, 5, 4, 0, -8, 2000};
  std::vector<int32_t> code = {4, 5, 4, 0, -1};
  EXPECT_EQ('3', MatchGlyph(table, 14, 2004, code));
  // A section whose templates all fail answers '.' without reading the next section.
  const int32_t two[] = {2001, 0, 0, 1, 1, 0, -1, 2000, 2002, 0, 0, 5, 5, 0, -2, 2000};
  // Font 2001's section fails, and the answer is '.' even though font 2002's later template would
  // match this code.
  EXPECT_EQ('.', MatchGlyph(two, 16, 2001, {5, 5, 0, -1}));
  EXPECT_EQ('2', MatchGlyph(two, 16, 2002, {5, 5, 0, -1}));
}

// The element count passed in bounds every read, so a missing end mark or a section head cut short
// yields '.' instead of a read beyond the array.
TEST(MatchGlyph, TruncatedTablesAreSafe) {
  // No end mark, or a section head cut short: no read past the table.
  const int32_t noEnd[] = {2001, 2, 0, 2, 1, 2, 0, -1};
  EXPECT_EQ('.', MatchGlyph(noEnd, 8, 2001, {2, 1, 2, 0, -1}));
  const int32_t cut[] = {2001, 2};
  EXPECT_EQ('.', MatchGlyph(cut, 2, 2001, {2, 1, 2, 0, -1}));
}
