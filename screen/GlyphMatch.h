#pragma once
// Glyph codes and the template table they are read against. A glyph code holds the run
// lengths of a two-colour glyph, row by row from the top, each row ended by 0 and the whole
// by -1; a template is a glyph code whose -1 is replaced by its character's negative code.
// No Windows call: the screen reader, the art generator and the tests share it.
#include <cstddef>
#include <cstdint>
#include <vector>

// Ends a font's section of a template table.
constexpr int32_t kGlyphSectionEnd = 2000;

// Glyph code of a width x height glyph; isText(x, y) tells its two colours apart (which of
// them counts as text does not change the runs).
template <typename IsText>
std::vector<int32_t> EncodeGlyph(int width, int height, IsText isText) {
  std::vector<int32_t> code;
  for (int y = 0; y < height; ++y) {
    int32_t run = 0;
    bool text = false;
    for (int x = 0; x < width; ++x) {
      const bool t = isText(x, y);
      if (x > 0 && t != text) {
        code.push_back(run);
        run = 0;
      }
      text = t;
      ++run;
    }
    if (run > 0) code.push_back(run);
    code.push_back(0);
  }
  code.push_back(-1);
  return code;
}

// The negative code that ends a template: -9999 for '0', -1 to -9 for '1' to '9', -c for
// any other character c.
int32_t GlyphCharacterCode(char ch);
// The character a template's negative code stands for.
char GlyphCharacter(int32_t code);

// Character of the first template of the font's section that accepts the code within the
// section's limits (runs off by more than one, rows whose number of runs differs); '.' when
// none does or the font is not in the table. Reads nothing past the table or the code.
char MatchGlyph(const int32_t* table, size_t tableSize, int fontId,
                const std::vector<int32_t>& code);
