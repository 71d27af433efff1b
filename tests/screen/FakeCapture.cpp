/*
 * Builds a 24-bit DIB section, fills it with one colour, and lets a test draw single pixels,
 * inclusive rectangles, '#' rows and font digits into it before Install makes it the global
 * g_windowCapture. Until Install the object deletes its own bitmap; afterwards g_windowCapture
 * holds it, and the next Install of another bitmap or ClearWindowCapture deletes it. The glyph
 * helpers read rows, counts and characters straight from the digit font tables.
 */
#include "tests/screen/FakeCapture.h"

#include "imaging/Capture.h"
#include "resources/DigitFontData.h"
#include "tests/common/TestPicture.h"

FakeCapture::FakeCapture(int width, int height, COLORREF fill) : m_width(width), m_height(height) {
  m_bitmap = MakeDibSection(width, height, 24, &m_bits, &m_stride);
  Fill(0, 0, width - 1, height - 1, fill);
}

FakeCapture::~FakeCapture() {
  // Once installed, the bitmap is left for g_windowCapture's next replacement to delete.
  if (!m_installed && m_bitmap) DeleteObject(m_bitmap);
}

void FakeCapture::Plot(int x, int y, COLORREF color) {
  // Points outside the picture, or any point when no bits were allocated, are dropped, so drawings
  // may overhang the edges.
  if (!m_bits || x < 0 || y < 0 || x >= m_width || y >= m_height) return;
  // Row y starts y * m_stride bytes in, and each pixel takes three bytes in blue, green, red
  // order.
  uint8_t* pixel = m_bits + y * m_stride + x * 3;
  pixel[0] = GetBValue(color);
  pixel[1] = GetGValue(color);
  pixel[2] = GetRValue(color);
}

void FakeCapture::Fill(int x1, int y1, int x2, int y2, COLORREF color) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) Plot(x, y, color);
}

void FakeCapture::DrawRows(const std::vector<std::string>& rows, int left, int top,
                           COLORREF color) {
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c)
      if (rows[r][c] == '#') Plot(left + static_cast<int>(c), top + static_cast<int>(r), color);
}

namespace {
struct PlotTarget {
  FakeCapture* capture;
  COLORREF color;
};
// Adapter for DrawDigitText's callback: the context carries the capture and the colour every
// plotted pixel takes.
void PlotInto(int x, int y, void* context) {
  PlotTarget* target = static_cast<PlotTarget*>(context);
  target->capture->Plot(x, y, target->color);
}
}  // namespace

int FakeCapture::DrawDigits(int fontId, const char* text, int left, int bottom, COLORREF color,
                            int phase) {
  const DigitFontInfo* font = FindDigitFont(fontId);
  // An unknown font draws nothing and reports a width of 0.
  if (!font) return 0;
  PlotTarget target = {this, color};
  return DrawDigitText(*font, text, left, bottom, phase, PlotInto, &target);
}

void FakeCapture::Install() {
  // The previous capture is deleted unless it is this same bitmap, so installing twice keeps the
  // picture in use.
  if (g_windowCapture && g_windowCapture != m_bitmap) DeleteObject(g_windowCapture);
  g_windowCapture = m_bitmap;
  m_installed = true;
}

void ClearWindowCapture() {
  if (g_windowCapture) DeleteObject(g_windowCapture);
  g_windowCapture = nullptr;
}

std::vector<std::string> GlyphRows(int fontId, int glyphIndex) {
  std::vector<std::string> rows;
  const DigitFontInfo* font = FindDigitFont(fontId);
  // An unknown font or an index outside 0 to count-1 gives no rows.
  if (!font || glyphIndex < 0 || glyphIndex >= font->count) return rows;
  const DigitGlyph& glyph = font->glyphs[glyphIndex];
  for (int r = 0; r < glyph.height; ++r) rows.push_back(glyph.rows[r]);
  return rows;
}

int GlyphCount(int fontId) {
  const DigitFontInfo* font = FindDigitFont(fontId);
  return font ? font->count : 0;
}

char GlyphChar(int fontId, int glyphIndex) {
  const DigitFontInfo* font = FindDigitFont(fontId);
  return font ? font->glyphs[glyphIndex].ch : '?';
}
