// Glyph codes of the digit drawings, and the glyph table made of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/artgen/ArtDescription.h"

// Glyph code of a drawing: '#' text, anything else background; its rows are as wide as the
// first.
std::vector<int32_t> EncodeDrawing(const std::vector<std::string>& rows);

// Section by section: font id, 2, 0, the templates (their final -1 replaced by the
// character's code), the end mark.
std::vector<int32_t> BuildGlyphTable(const std::vector<DigitFont>& fonts);
