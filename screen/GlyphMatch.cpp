/*
 * Converts between characters and the negative codes that end templates, and picks the character
 * whose template fits a glyph code. Matching first finds the font's section and its two limits. It
 * then walks one template and the code side by side, counting runs that are off by more than one
 * and rows whose run counts differ, and it moves to the next template when either side ends
 * without a fit.
 */
#include "screen/GlyphMatch.h"

#include <cstdlib>

int32_t GlyphCharacterCode(char ch) {
  if (ch == '0') return -9999;
  // '7' gives -7; a character outside '0' to '9' gives its byte negated, so 'A' gives -65.
  if (ch >= '1' && ch <= '9') return -(ch - '0');
  return -int32_t(static_cast<unsigned char>(ch));
}

char GlyphCharacter(int32_t code) {
  if (code == -9999) return '0';
  if (code >= -9 && code <= -1) return static_cast<char>('0' - code);
  return static_cast<char>(-code);
}

char MatchGlyph(const int32_t* table, size_t tableSize, int fontId,
                const std::vector<int32_t>& code) {
  // Every entry equal to the font id starts the section again; the first end mark after it
  // ends the section.
  int32_t maxMismatches = 0;
  int32_t maxRowDifferences = 0;
  size_t s = 0;
  size_t e = 0;
  bool sectionFound = false;
  for (size_t i = 0; i < tableSize; ++i) {
    // The i + 3 bound keeps both limit entries inside the table, and the i >= s test below keeps
    // those two entries from being taken as the end mark.
    if (table[i] == fontId && i + 3 <= tableSize) {
      maxMismatches = table[i + 1];
      maxRowDifferences = table[i + 2];
      s = i + 3;
      sectionFound = true;
    } else if (sectionFound && table[i] == kGlyphSectionEnd && i >= s) {
      e = i;
      break;
    }
  }
  // With no end mark after the section, e stays 0, so that case also gives '.'.
  if (!sectionFound || e <= s) return '.';

  // Past the code's end every read gives -1, so a code without its own -1 still ends.
  auto glyphAt = [&code](size_t i) { return i < code.size() ? code[i] : -1; };
  size_t t = s;
  size_t g = 0;
  int32_t m = 0;
  int32_t d = 0;
  // Starts over with the template at `next`; false when the section has no more.
  auto tryTemplateAt = [&](size_t next) {
    t = next;
    g = 0;
    m = d = 0;
    return t < e;
  };
  for (;;) {
    int32_t gv = glyphAt(g);
    int32_t tv = table[t];
    bool glyphEnd = gv < 0;
    bool templateEnd = tv < 0;
    // Example with both limits 0: template 3, 0, -5 against code 3, 0, -1 pairs 3 with 3 and 0
    // with 0, then both sides are negative with no counts, giving '5'.
    if (glyphEnd && templateEnd && m <= maxMismatches && d <= maxRowDifferences) {
      return GlyphCharacter(tv);
    }
    if (templateEnd) {
      if (!tryTemplateAt(t + 1)) return '.';
      continue;
    }
    // The code ended first, so the rest of the template's runs and its terminator are skipped.
    if (glyphEnd) {
      while (t < e && table[t] >= 0) ++t;
      if (!tryTemplateAt(t + 1)) return '.';  // past the template's code
      continue;
    }
    // One row ended before the other: the row counts once, and the longer row's remaining runs are
    // skipped so that both sides go on from the same row end.
    if (gv == 0 && tv != 0) {
      ++d;
      while (t < e && table[t] > 0) ++t;
      if (t >= e) return '.';
      tv = table[t];
    } else if (tv == 0 && gv != 0) {
      ++d;
      while (glyphAt(g) > 0) ++g;
      gv = glyphAt(g);
    }
    // Taken in 64 bits so that no pair of entries overflows the difference; a run of 5 against 6
    // passes, but 5 against 7 counts.
    if (std::abs(static_cast<int64_t>(gv) - tv) > 1) ++m;
    ++t;
    ++g;
    if (t >= e) return '.';
  }
}
