/*
 * Turns '#'-drawn digit templates into glyph codes through EncodeGlyph and lays them out as the
 * glyph table that CheckGlyphTable later reads back.
 */
#include "tools/artgen/GlyphCode.h"

#include "screen/GlyphMatch.h"

std::vector<int32_t> EncodeDrawing(const std::vector<std::string>& rows) {
  const int width = rows.empty() ? 0 : int(rows[0].size());
  // The width comes from the first row, and a pixel past the end of a shorter row counts as
  // background.
  return EncodeGlyph(width, int(rows.size()), [&rows](int x, int y) {
    const std::string& row = rows[size_t(y)];
    return size_t(x) < row.size() && row[size_t(x)] == '#';
  });
}

std::vector<int32_t> BuildGlyphTable(const std::vector<DigitFont>& fonts) {
  std::vector<int32_t> table;
  for (const DigitFont& font : fonts) {
    // Each section is three header values, the templates' codes and kGlyphSectionEnd; this is why
    // CheckGlyphTable counts four entries per section besides the codes.
    table.push_back(font.id);
    table.push_back(2);
    table.push_back(0);
    for (const DigitDrawing& d : font.templates) {
      std::vector<int32_t> code = EncodeDrawing(d.rows);
      // The code's last value becomes the character's code, so each table entry names what it
      // reads as.
      code.back() = GlyphCharacterCode(d.ch);
      table.insert(table.end(), code.begin(), code.end());
    }
    table.push_back(kGlyphSectionEnd);
  }
  return table;
}
