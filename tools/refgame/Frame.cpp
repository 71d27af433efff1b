/*
 * Frame paints into a row-major pixel vector. Every shape comes down to Set, which clips to the
 * frame and applies the optional tint, so a shape may lie partly or wholly outside it.
 */
#include "tools/refgame/Frame.h"

namespace refgame {

// Negative sizes become 0, which gives an empty frame where every Set does nothing.
Frame::Frame(int width, int height, Colour fill)
    : m_width(width > 0 ? width : 0),
      m_height(height > 0 ? height : 0),
      m_pixels(static_cast<size_t>(m_width) * m_height, fill) {}

void Frame::Set(int x, int y, Colour c) {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
  m_pixels[static_cast<size_t>(y) * m_width + x] = m_tint ? m_tint(x, y, c) : c;
}

void Frame::Fill(const Box& box, Colour c) {
  // Box edges are inclusive: left=2, right=4 fills three columns.
  for (int y = box.top; y <= box.bottom; ++y)
    for (int x = box.left; x <= box.right; ++x) Set(x, y, c);
}

void Frame::Outline(const Box& box, Colour c) {
  for (int x = box.left; x <= box.right; ++x) {
    Set(x, box.top, c);
    Set(x, box.bottom, c);
  }
  for (int y = box.top; y <= box.bottom; ++y) {
    Set(box.left, y, c);
    Set(box.right, y, c);
  }
}

void Frame::Disc(int cx, int cy, int radius, Colour c) {
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx)
      if (dx * dx + dy * dy <= radius * radius) Set(cx + dx, cy + dy, c);
}

void Frame::Diamond(int cx, int cy, int radius, Colour c) {
  for (int dy = -radius; dy <= radius; ++dy) {
    // Rows narrow by one pixel each side per step from the centre: radius 2 gives rows of 1, 3, 5,
    // 3, 1 pixels.
    int half = radius - (dy < 0 ? -dy : dy);
    for (int dx = -half; dx <= half; ++dx) Set(cx + dx, cy + dy, c);
  }
}

void Frame::Draw(const Image& image, int left, int top) {
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) Set(left + x, top + y, image.At(x, y));
}

void Frame::AddLabel(int x, int y, const std::string& text, Colour c) {
  m_labels.push_back(Label{x, y, text, c});
}

}  // namespace refgame
