// The one description of the game's art: colours, bitmaps, icons, the label font and the
// four digit fonts. Everything under resources/ and screen/GlyphTemplateTable.cpp is made
// from it by glimmox-artgen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/LabelFont.h"

struct BitmapArt {
  int id;
  std::string define;  // name in resource.h
  std::string file;    // under resources/bitmaps/
  int width, height;
  std::string look;  // one line for resource.h
  std::function<void(Canvas&)> draw;
};

struct IconArt {
  int id;
  std::string define;
  std::string file;  // under resources/icons/
  std::vector<int> sizes;
  std::string look;
  std::function<void(Canvas&)> draw;  // the canvas is square; transparent pixels stay kIconClear
};

// A template search the game screen must answer with exactly one place.
struct TemplateSearch {
  int id;
  int tolerance;
};

// One template of a digit font: the character and its drawing ('#' text, '.' background),
// with the empty column on the left and on the right that every read glyph carries.
struct DigitDrawing {
  char ch;
  std::vector<std::string> rows;
};

struct DigitFont {
  int id;
  std::string name;
  std::string use;
  std::vector<DigitDrawing> templates;  // in table order
  // Which template the game draws for each digit '0'..'9' (-1 when the font has none).
  int drawn[10];
};

// Colours of one number on the game screen, as the readers binarise them.
struct NumberStyle {
  std::string name;
  int font;
  Colour text;
  Colour background;
  int tolerance;
  std::string where;
};

extern const Colour kIconClear;

const std::vector<BitmapArt>& Bitmaps();
const std::vector<IconArt>& Icons();
const std::vector<TemplateSearch>& TemplateSearches();
const LabelFont& ButtonLabelFont();
const std::vector<DigitFont>& DigitFonts();
const std::vector<NumberStyle>& NumberStyles();
// Entry ranges of the four sections of the glyph table, in table order (font id, first, last).
struct GlyphSectionRange {
  int font, first, last;
};
const std::vector<GlyphSectionRange>& GlyphSectionRanges();
