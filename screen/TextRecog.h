#pragma once
// Reads short runs of digits from the last capture of the game window: the region is
// reduced to text and background, split into glyphs at empty columns, and each glyph's
// run-length code is matched against the templates of one font in GlyphTemplateTable.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

class TextRecog {
public:
  TextRecog() = default;
  virtual ~TextRecog() = default;

  void Init(HWND sourceWindow, int anchorX, int anchorY, int fontId);

  // Characters of the glyphs in the region (window-relative, right column and bottom
  // row included), left to right; "." for a glyph no template accepts.
  std::string ReadText(const RECT& region, COLORREF textColor, COLORREF backgroundColor, bool learn,
                       int tolerance, int gap, bool trim);

  // Column scans of a two-colour region image: the empty column before the next
  // glyph, and the next empty column; -1 when there is none.
  int NextGlyphStart(HBITMAP twoColor, const RECT& region, int firstColumn, COLORREF textColor);
  int NextEmptyColumn(HBITMAP twoColor, const RECT& region, int firstColumn, COLORREF textColor);

  char RecognizeGlyph(HBITMAP glyph, COLORREF textColor, COLORREF backgroundColor, int tolerance);
  void LearnGlyph(HBITMAP glyph, COLORREF textColor, COLORREF backgroundColor, int tolerance,
                  const std::string& prefix);

  // Digits of the text as a number ("." and other characters skipped); a leading "-"
  // negates it. Wraps modulo 2^32 on overflow.
  int32_t ParseNumber(const std::string& text);

  // Glyph code of a two-colour bitmap: run lengths per row top to bottom, 0 after each
  // row, -1 at the end. Empty when the bitmap cannot be read as 24-bit pixels.
  static std::vector<int32_t> EncodeGlyph(HBITMAP twoColor, COLORREF backgroundColor);

  HWND SourceWindow() const { return m_sourceWindow; }
  int FontId() const { return m_fontId; }

private:
  HWND m_sourceWindow = nullptr;
  int m_anchorX = 0;
  int m_anchorY = 0;
  int m_fontId = 0;
};
