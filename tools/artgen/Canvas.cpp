/*
 * Draws art into a row-major pixel grid and serialises it as 24-bit BMP files or multi-size icons.
 * Every drawing primitive writes through Set, which clips, so shapes may overhang the canvas
 * edges. EncodeBmp and EncodeIcon share the anonymous-namespace helpers, which write little-endian
 * fields, the 40-byte info header and bottom-up padded pixel rows. EncodeIcon builds each image
 * body first, so that the directory that precedes them can record their sizes and offsets.
 */
#include "tools/artgen/Canvas.h"

#include <algorithm>
#include <cmath>

namespace {

// Little-endian: the low byte goes first, and Put32 writes its low half before its high half.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// BITMAPINFOHEADER of a 24-bit picture; icons give twice the height (picture and mask).
void PutInfoHeader(std::vector<uint8_t>& out, int width, int height, uint32_t imageBytes) {
  // After the compression field come the image byte count, the resolution in pixels per metre for
  // both axes, and two zero palette counts.
  Put32(out, 40);
  Put32(out, uint32_t(width));
  Put32(out, uint32_t(height));
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);  // BI_RGB
  Put32(out, imageBytes);
  Put32(out, 2835);  // 72 dpi
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
}

// Rounds a 24-bit row up to a multiple of four bytes: width 5 needs 15 bytes and is stored in 16.
int RowBytes24(int width) { return (width * 3 + 3) & ~3; }

void PutPixelRows(std::vector<uint8_t>& out, const Canvas& c) {
  const int pad = RowBytes24(c.Width()) - c.Width() * 3;
  // Rows are written last to first because a positive height means a bottom-up picture, each pixel
  // in blue, green, red order and each row followed by zero padding.
  for (int y = c.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < c.Width(); ++x) {
      const Colour p = c.At(x, y);
      out.push_back(BlueOf(p));
      out.push_back(GreenOf(p));
      out.push_back(RedOf(p));
    }
    out.insert(out.end(), size_t(pad), 0);
  }
}

}  // namespace

Canvas::Canvas(int width, int height, Colour background)
    : m_width(width), m_height(height), m_pixels(size_t(width) * height, background) {}

void Canvas::Set(int x, int y, Colour c) {
  // Dropping writes that fall outside the canvas is what lets every primitive draw partly off the
  // canvas.
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
  m_pixels[size_t(y) * m_width + x] = c;
}

void Canvas::Fill(Colour c) { std::fill(m_pixels.begin(), m_pixels.end(), c); }

void Canvas::FillRect(int x, int y, int w, int h, Colour c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Set(i, j, c);
}

void Canvas::FrameRect(int x, int y, int w, int h, int thickness, Colour c) {
  // The four strips overlap at the corners, which only writes those pixels twice.
  FillRect(x, y, w, thickness, c);
  FillRect(x, y + h - thickness, w, thickness, c);
  FillRect(x, y, thickness, h, c);
  FillRect(x + w - thickness, y, thickness, h, c);
}

void Canvas::Bevel(int x, int y, int w, int h, int thickness, Colour light, Colour dark) {
  // Ring t is inset by t on every side; the dark edges are drawn after the light ones, so dark
  // wins the top-right and bottom-left corner pixels.
  for (int t = 0; t < thickness; ++t) {
    FillRect(x + t, y + t, w - 2 * t, 1, light);
    FillRect(x + t, y + t, 1, h - 2 * t, light);
    FillRect(x + t, y + h - 1 - t, w - 2 * t, 1, dark);
    FillRect(x + w - 1 - t, y + t, 1, h - 2 * t, dark);
  }
}

void Canvas::FillEllipse(int x, int y, int w, int h, Colour c) {
  const double cx = x + w / 2.0, cy = y + h / 2.0, rx = w / 2.0, ry = h / 2.0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      // Pixel centres are tested against the unit circle: for w = 4, the first column has dx =
      // (0.5 - 2) / 2 = -0.75.
      const double dx = (i + 0.5 - cx) / rx, dy = (j + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) Set(i, j, c);
    }
}

void Canvas::FillPolygon(const std::vector<std::pair<double, double>>& points, Colour c) {
  for (int j = 0; j < m_height; ++j)
    for (int i = 0; i < m_width; ++i) {
      const double px = i + 0.5, py = j + 0.5;
      bool inside = false;
      // Even-odd test: a ray from the pixel centre flips inside at each edge it crosses;
      // horizontal edges fail the first test, so their division is never reached.
      for (size_t a = 0, b = points.size() - 1; a < points.size(); b = a++) {
        const auto& pa = points[a];
        const auto& pb = points[b];
        if ((pa.second > py) != (pb.second > py) &&
            px < (pb.first - pa.first) * (py - pa.second) / (pb.second - pa.second) + pa.first)
          inside = !inside;
      }
      if (inside) Set(i, j, c);
    }
}

void Canvas::DrawPicture(int x, int y, const std::vector<std::string>& rows,
                         const std::string& keys, const std::vector<Colour>& colours) {
  for (size_t j = 0; j < rows.size(); ++j)
    for (size_t i = 0; i < rows[j].size(); ++i) {
      // A character's position in keys picks its colour; a character missing from keys or past the
      // end of colours leaves the pixel unchanged.
      const size_t k = keys.find(rows[j][i]);
      if (k != std::string::npos && k < colours.size()) Set(x + int(i), y + int(j), colours[k]);
    }
}

void Canvas::Blit(int x, int y, const Canvas& source) {
  for (int j = 0; j < source.Height(); ++j)
    for (int i = 0; i < source.Width(); ++i) Set(x + i, y + j, source.At(i, j));
}

std::vector<uint8_t> Canvas::EncodeBmp() const {
  const uint32_t imageBytes = uint32_t(RowBytes24(m_width)) * m_height;
  std::vector<uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  // File size is the 14-byte file header, the 40-byte info header and the pixel rows; the pixels
  // start at offset 54.
  Put32(out, 14 + 40 + imageBytes);
  Put32(out, 0);
  Put32(out, 14 + 40);
  PutInfoHeader(out, m_width, m_height, imageBytes);
  PutPixelRows(out, *this);
  return out;
}

std::vector<uint8_t> EncodeIcon(const std::vector<Canvas>& images, Colour transparent) {
  std::vector<std::vector<uint8_t>> bodies;
  for (const Canvas& c : images) {
    // The mask holds one bit per pixel, with each row padded to 32 bits: width 16 gives 4 bytes
    // and width 48 gives 8.
    const int maskRow = ((c.Width() + 31) / 32) * 4;
    const uint32_t pictureBytes = uint32_t(RowBytes24(c.Width())) * c.Height();
    const uint32_t maskBytes = uint32_t(maskRow) * c.Height();
    std::vector<uint8_t> body;
    // The height is doubled because the picture and the mask are stacked.
    PutInfoHeader(body, c.Width(), c.Height() * 2, pictureBytes + maskBytes);
    // See-through pixels are black in the picture, so that the XOR leaves the background.
    Canvas picture = c;
    for (int y = 0; y < c.Height(); ++y)
      for (int x = 0; x < c.Width(); ++x)
        if (c.At(x, y) == transparent) picture.Set(x, y, 0);
    PutPixelRows(body, picture);
    for (int y = c.Height() - 1; y >= 0; --y) {
      std::vector<uint8_t> row(size_t(maskRow), 0);
      for (int x = 0; x < c.Width(); ++x)
        if (c.At(x, y) == transparent) row[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
      body.insert(body.end(), row.begin(), row.end());
    }
    bodies.push_back(body);
  }
  std::vector<uint8_t> out;
  Put16(out, 0);
  Put16(out, 1);  // icon
  Put16(out, uint32_t(images.size()));
  // Bodies start after the 6-byte header and 16 bytes per entry, so with two images the first body
  // is at 38.
  uint32_t offset = 6 + 16 * uint32_t(images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    // Sizes of 256 or more are stored as 0, which the icon format reads as 256.
    out.push_back(uint8_t(images[i].Width() >= 256 ? 0 : images[i].Width()));
    out.push_back(uint8_t(images[i].Height() >= 256 ? 0 : images[i].Height()));
    out.push_back(0);  // no palette
    out.push_back(0);
    Put16(out, 1);   // planes
    Put16(out, 24);  // bits per pixel
    Put32(out, uint32_t(bodies[i].size()));
    Put32(out, offset);
    offset += uint32_t(bodies[i].size());
  }
  for (const auto& b : bodies) out.insert(out.end(), b.begin(), b.end());
  return out;
}
