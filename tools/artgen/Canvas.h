// An RGB picture in memory with the few drawing operations the art needs, and its
// encodings as a 24-bit BMP file and as an icon image.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Colours are COLORREF values, 0x00BBGGRR, as the program compares them.
using Colour = uint32_t;

constexpr uint8_t RedOf(Colour c) { return c & 0xFF; }
constexpr uint8_t GreenOf(Colour c) { return (c >> 8) & 0xFF; }
constexpr uint8_t BlueOf(Colour c) { return (c >> 16) & 0xFF; }
constexpr Colour MakeColour(int r, int g, int b) {
  return uint32_t(r & 0xFF) | (uint32_t(g & 0xFF) << 8) | (uint32_t(b & 0xFF) << 16);
}

class Canvas {
public:
  Canvas() = default;
  Canvas(int width, int height, Colour background = 0);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  Colour At(int x, int y) const { return m_pixels[size_t(y) * m_width + x]; }
  // Pixels outside the picture are ignored, so shapes may be clipped by the edge.
  void Set(int x, int y, Colour c);

  void Fill(Colour c);
  void FillRect(int x, int y, int w, int h, Colour c);
  void FrameRect(int x, int y, int w, int h, int thickness, Colour c);
  // Two-tone border: light on the top and left, dark on the bottom and right.
  void Bevel(int x, int y, int w, int h, int thickness, Colour light, Colour dark);
  void FillEllipse(int x, int y, int w, int h, Colour c);
  // Convex or concave polygon, filled by pixel centres (even-odd rule).
  void FillPolygon(const std::vector<std::pair<double, double>>& points, Colour c);
  // A picture given as text rows: character keys[i] paints colours[i]; characters not in
  // keys leave the pixel as it is.
  void DrawPicture(int x, int y, const std::vector<std::string>& rows, const std::string& keys,
                   const std::vector<Colour>& colours);
  void Blit(int x, int y, const Canvas& source);

  // A whole 24-bit BMP file: file header, info header, bottom-up rows padded to four bytes.
  std::vector<uint8_t> EncodeBmp() const;

private:
  int m_width = 0;
  int m_height = 0;
  std::vector<Colour> m_pixels;
};

// A whole .ico file holding the given images as 24-bit pictures with an AND mask in which
// every pixel of the transparent colour is see-through.
std::vector<uint8_t> EncodeIcon(const std::vector<Canvas>& images, Colour transparent);
