// Glyph codes as the digit recogniser builds them, and the glyph table made of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ArtDescription.h"

// Run lengths of each row of the drawing ('#' text, anything else background), 0 after
// each row, -1 after the last.
std::vector<int32_t> EncodeGlyph(const std::vector<std::string>& rows);

// The negative code that ends a template: -9999 for '0', -1 to -9 for '1' to '9', -c else.
int32_t CharacterCode(char ch);

// Section by section: font id, 2, 0, the templates (their final -1 replaced by the code),
// 2000.
std::vector<int32_t> BuildGlyphTable(const std::vector<DigitFont>& fonts);

// The recogniser's answer for a glyph code: the character of the first template of the
// font's section within the section's limits, '.' when none is.
char RecognizeGlyphCode(const std::vector<int32_t>& table, int fontId,
                        const std::vector<int32_t>& glyph);
