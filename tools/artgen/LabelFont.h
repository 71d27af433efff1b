// The small proportional pixel font of the labels on buttons and pop-up buttons.
#pragma once

#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"

// One character: nine rows of '#' and '.', all of the glyph's width. Rows 0 to 6 stand on
// the baseline (capitals fill them, small letters rows 2 to 6); rows 7 and 8 hold descenders.
struct LabelGlyph {
  char ch;
  std::vector<std::string> rows;
};

struct LabelFont {
  std::vector<LabelGlyph> glyphs;
  int spacing = 1;  // empty columns between two characters
};

constexpr int kLabelCapHeight = 7;
constexpr int kLabelRows = 9;

// Width in pixels of the text; bold draws every pixel twice side by side (one column wider).
int LabelTextWidth(const LabelFont& font, const std::string& text, bool bold);
// Draws the text with the top of its capitals at row y. False when a character is missing.
bool DrawLabel(Canvas& canvas, const LabelFont& font, int x, int y, const std::string& text,
               Colour colour, bool bold);
// Whether any character of the text reaches below the baseline.
bool LabelHasDescender(const LabelFont& font, const std::string& text);
