#pragma once
// A picture standing in for the capture of a game window: a 24-bit DIB section that a
// test draws into and then installs as g_windowCapture, so the screen reader's crops,
// counts and digit reads see it.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

class FakeCapture {
public:
  FakeCapture(int width, int height, COLORREF fill);
  ~FakeCapture();
  FakeCapture(const FakeCapture&) = delete;
  FakeCapture& operator=(const FakeCapture&) = delete;

  int width() const { return m_width; }
  int height() const { return m_height; }
  void Plot(int x, int y, COLORREF color);
  // Both ends included.
  void Fill(int x1, int y1, int x2, int y2, COLORREF color);
  // Rows of '#' (text) and anything else (left alone), top row at `top`.
  void DrawRows(const std::vector<std::string>& rows, int left, int top, COLORREF color);
  // Digits of a game font, bottom row of the glyphs on `bottom`; returns the width used.
  int DrawDigits(int fontId, const char* text, int left, int bottom, COLORREF color, int phase = 0);
  // Hands the bitmap to g_windowCapture (deleting what that held); the drawing
  // functions keep working until the capture is replaced.
  void Install();
  HBITMAP bitmap() const { return m_bitmap; }

private:
  int m_width;
  int m_height;
  HBITMAP m_bitmap = nullptr;
  uint8_t* m_bits = nullptr;
  int m_stride = 0;
  bool m_installed = false;
};

// Deletes g_windowCapture and sets it to null.
void ClearWindowCapture();

// Rows of one glyph drawing of a font ('#' text, '.' background).
std::vector<std::string> GlyphRows(int fontId, int glyphIndex);
int GlyphCount(int fontId);
char GlyphChar(int fontId, int glyphIndex);
