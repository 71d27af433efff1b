/*
 * Measures and draws label text from a table of '#'-drawn glyphs, looked up one character at a
 * time. Characters missing from the font are skipped by all three functions.
 */
#include "tools/artgen/LabelFont.h"

namespace {

// Linear search: when two glyphs share a character, the first wins.
const LabelGlyph* Find(const LabelFont& font, char ch) {
  for (const LabelGlyph& g : font.glyphs)
    if (g.ch == ch) return &g;
  return nullptr;
}

int GlyphWidth(const LabelGlyph& g) { return g.rows.empty() ? 0 : int(g.rows[0].size()); }

}  // namespace

int LabelTextWidth(const LabelFont& font, const std::string& text, bool bold) {
  int width = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const LabelGlyph* g = Find(font, text[i]);
    if (!g) continue;
    // With glyphs 4 and 5 wide, spacing 1 and bold, the width is 5 + 1 + 6 = 12. A space gets no
    // bold column.
    width += GlyphWidth(*g) + (bold && text[i] != ' ' ? 1 : 0);
    // Spacing follows a found character unless it is the text's last, so a missing last character
    // still leaves one spacing behind.
    if (i + 1 < text.size()) width += font.spacing;
  }
  return width;
}

bool DrawLabel(Canvas& canvas, const LabelFont& font, int x, int y, const std::string& text,
               Colour colour, bool bold) {
  bool complete = true;
  for (char ch : text) {
    const LabelGlyph* g = Find(font, ch);
    if (!g) {
      complete = false;
      continue;
    }
    for (size_t row = 0; row < g->rows.size(); ++row)
      for (size_t col = 0; col < g->rows[row].size(); ++col)
        if (g->rows[row][col] == '#') {
          canvas.Set(x + int(col), y + int(row), colour);
          // Bold repeats each pixel one column to the right, which makes the glyph one column
          // wider.
          if (bold) canvas.Set(x + int(col) + 1, y + int(row), colour);
        }
    // Unlike LabelTextWidth, spacing is added after the last character too, and a missing
    // character moves x by nothing.
    x += GlyphWidth(*g) + (bold && ch != ' ' ? 1 : 0) + font.spacing;
  }
  return complete;
}

bool LabelHasDescender(const LabelFont& font, const std::string& text) {
  for (char ch : text) {
    const LabelGlyph* g = Find(font, ch);
    if (!g) continue;
    // Rows from kLabelCapHeight on, rows 7 and 8 of a nine-row glyph, are the ones below the
    // baseline.
    for (size_t row = kLabelCapHeight; row < g->rows.size(); ++row)
      if (g->rows[row].find('#') != std::string::npos) return true;
  }
  return false;
}
