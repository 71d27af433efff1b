// Checks of the description that the generator runs before it writes anything.
#pragma once

#include <string>
#include <vector>

#include "tools/artgen/ArtDescription.h"
#include "tools/artgen/Canvas.h"

struct CheckReport {
  std::vector<std::string> errors;
  std::vector<std::string> notes;  // figures worth printing (section totals)
};

// Template search as the screen reader does it: top-left of the first match, top row first,
// or (-1, -1).
bool FindTemplateIn(const Canvas& image, const Canvas& tmpl, int tolerance, int* x, int* y);

void CheckBitmaps(const std::vector<Canvas>& drawn, CheckReport* report);
void CheckGlyphTable(const std::vector<int32_t>& table, CheckReport* report);
