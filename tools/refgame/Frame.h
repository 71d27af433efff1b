#pragma once
// A picture of a whole window in memory: what the reference game shows, pixel for pixel, in
// game-window coordinates (0, 0 = the window's outer top-left corner). Painting goes here first
// and reaches the screen as one block, so every pixel is exactly the colour it was given.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/refgame/Layout.h"

namespace refgame {

// A bitmap in memory, top row first, 0x00BBGGRR pixels.
struct Image {
  int width = 0, height = 0;
  std::vector<Colour> pixels;
  bool Empty() const { return width <= 0 || height <= 0; }
  Colour At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// A line of text for people, drawn by the window with the system font after the pixels.
struct Label {
  int x, y;  // top-left, window coordinates
  std::string text;
  Colour colour;
};

class Frame {
public:
  Frame(int width, int height, Colour fill);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  Colour At(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
  const std::vector<Colour>& Pixels() const { return m_pixels; }
  const std::vector<Label>& Labels() const { return m_labels; }

  // Everything clips at the frame's edges.
  void Set(int x, int y, Colour c);
  void Fill(const Box& box, Colour c);
  void Outline(const Box& box, Colour c);
  void Disc(int cx, int cy, int radius, Colour c);
  void Diamond(int cx, int cy, int radius, Colour c);
  void Draw(const Image& image, int left, int top);
  void AddLabel(int x, int y, const std::string& text, Colour c);

  // Every pixel drawn from now on takes the colour tint(x, y, c) instead of c, as a browser
  // may change the colours it is given; an empty tint draws colours as they are.
  void SetTint(std::function<Colour(int x, int y, Colour c)> tint) { m_tint = std::move(tint); }

private:
  int m_width, m_height;
  std::vector<Colour> m_pixels;
  std::vector<Label> m_labels;
  std::function<Colour(int, int, Colour)> m_tint;
};

}  // namespace refgame
