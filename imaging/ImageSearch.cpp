#include "imaging/ImageSearch.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "imaging/Capture.h"
#include "imaging/DibImage.h"
#include "imaging/DirectBits.h"

int g_colorTolerance = 0;

namespace {

// Converts a bitmap; an image whose conversion failed anywhere counts as
// empty, so no search ever reads rows that were never filled.
bool Load(DibImage& image, HBITMAP bitmap) {
  if (image.CreateFromHBITMAP(bitmap, nullptr) && image.GetBits(0) != nullptr) return true;
  image.Destroy();
  return false;
}

// Top-down walk over true-colour rows: blue, green, red are the first three
// bytes of each pixel.
struct Rows {
  const uint8_t* top = nullptr;  // picture row 0
  ptrdiff_t step = 0;            // picture row y + 1 minus picture row y
  int width = 0;
  int height = 0;
  int bpp = 3;  // bytes per pixel
  const uint8_t* at(int x, int y) const { return top + y * step + ptrdiff_t(x) * bpp; }
};

Rows RowsOf(const DibImage& image) {
  Rows rows;
  rows.width = image.GetWidth();
  rows.height = image.GetHeight();
  rows.top = image.GetBits(static_cast<uint32_t>(rows.height - 1));
  rows.step = -static_cast<ptrdiff_t>(image.GetEffWidth());
  return rows;
}

Rows RowsOf(const DirectBits& bits) {
  Rows rows;
  rows.top = bits.top;
  rows.step = bits.step;
  rows.width = bits.width;
  rows.height = bits.height;
  rows.bpp = bits.bytesPerPixel;
  return rows;
}

// The pixels a read-only search walks. A section of ours is read where it
// lies; any other bitmap is converted into an image first. Both give the
// same colours.
class PixelSource {
public:
  explicit PixelSource(HBITMAP bitmap) {
    DirectBits bits;
    if (GetDirectBits(bitmap, &bits)) {
      m_rows = RowsOf(bits);
      m_ok = true;
      m_bitmap = bitmap;
    } else if (Load(m_image, bitmap)) {
      m_rows = RowsOf(m_image);
      m_ok = true;
      m_indexed = m_image.IsIndexed();
    }
  }
  // A part of a section's rows, never indexed.
  explicit PixelSource(const Rows& rows) : m_rows(rows), m_ok(true) {}
  bool ok() const { return m_ok; }
  int width() const { return m_ok ? m_rows.width : 0; }
  int height() const { return m_ok ? m_rows.height : 0; }
  bool indexed() const { return m_indexed; }
  const Rows& rows() const { return m_rows; }
  // The converted image, for the per-pixel paths of palette images.
  const DibImage& image() {
    if (m_bitmap != nullptr && m_image.GetBits(0) == nullptr) Load(m_image, m_bitmap);
    return m_image;
  }

private:
  DibImage m_image{0};
  Rows m_rows;
  HBITMAP m_bitmap = nullptr;
  bool m_ok = false;
  bool m_indexed = false;
};

// Inclusive channel range c - t .. c + t, cut to 0..255; empty when t < 0.
struct Range {
  int lo = 0;
  unsigned span = 0;  // hi - lo
  bool empty = false;
};

Range RangeOf(int channel, int tolerance) {
  long long lo = static_cast<long long>(channel) - tolerance;
  long long hi = static_cast<long long>(channel) + tolerance;
  Range range;
  lo = std::max(lo, 0LL);
  hi = std::min(hi, 255LL);
  range.empty = lo > hi;
  range.lo = range.empty ? 256 : static_cast<int>(lo);  // no byte reaches 256
  range.span = range.empty ? 0 : static_cast<unsigned>(hi - lo);
  return range;
}

inline bool InRange(int value, const Range& range) {
  return static_cast<unsigned>(value - range.lo) <= range.span;
}

// Per-channel ranges of one colour (blue, green, red in memory order).
struct ColorRange {
  Range c[3];
  bool empty() const { return c[0].empty || c[1].empty || c[2].empty; }
  bool Match(const uint8_t* bgr) const {
    return InRange(bgr[0], c[0]) && InRange(bgr[1], c[1]) && InRange(bgr[2], c[2]);
  }
  bool Match(const RGBQUAD& q) const {
    return InRange(q.rgbBlue, c[0]) && InRange(q.rgbGreen, c[1]) && InRange(q.rgbRed, c[2]);
  }
};

ColorRange ColorRangeOf(int blue, int green, int red, int tolerance) {
  ColorRange range;
  range.c[0] = RangeOf(blue, tolerance);
  range.c[1] = RangeOf(green, tolerance);
  range.c[2] = RangeOf(red, tolerance);
  return range;
}

ColorRange ColorRangeOf(COLORREF color, int tolerance) {
  return ColorRangeOf(GetBValue(color), GetGValue(color), GetRValue(color), tolerance);
}

bool SameRgb(const RGBQUAD& a, const RGBQUAD& b) {
  return a.rgbRed == b.rgbRed && a.rgbGreen == b.rgbGreen && a.rgbBlue == b.rgbBlue;
}

// Counts of the image's pixels by colour, 16 levels per channel, summed so that
// the count of any box of levels takes eight reads. It tells how common each
// template pixel's colour range is in the image, an upper bound.
class ColorCounts {
public:
  explicit ColorCounts(const Rows& rows) : m_sum(kSide * kSide * kSide, 0) {
    for (int y = 0; y < rows.height; ++y) {
      const uint8_t* p = rows.at(0, y);
      for (int x = 0; x < rows.width; ++x, p += rows.bpp)
        ++m_sum[Index((p[0] >> 4) + 1, (p[1] >> 4) + 1, (p[2] >> 4) + 1)];
    }
    for (int b = 1; b < kSide; ++b)
      for (int g = 1; g < kSide; ++g)
        for (int r = 1; r < kSide; ++r)
          m_sum[Index(b, g, r)] += m_sum[Index(b - 1, g, r)] + m_sum[Index(b, g - 1, r)] +
                                   m_sum[Index(b, g, r - 1)] - m_sum[Index(b - 1, g - 1, r)] -
                                   m_sum[Index(b - 1, g, r - 1)] - m_sum[Index(b, g - 1, r - 1)] +
                                   m_sum[Index(b - 1, g - 1, r - 1)];
  }

  // Pixels whose colour may lie in the range (those of every level it touches).
  long long Count(const ColorRange& range) const {
    int lo[3], hi[3];
    for (int i = 0; i < 3; ++i) {
      lo[i] = range.c[i].lo >> 4;
      hi[i] = (range.c[i].lo + static_cast<int>(range.c[i].span)) >> 4;
    }
    auto s = [&](int b, int g, int r) { return m_sum[Index(b, g, r)]; };
    return s(hi[0] + 1, hi[1] + 1, hi[2] + 1) - s(lo[0], hi[1] + 1, hi[2] + 1) -
           s(hi[0] + 1, lo[1], hi[2] + 1) - s(hi[0] + 1, hi[1] + 1, lo[2]) +
           s(lo[0], lo[1], hi[2] + 1) + s(lo[0], hi[1] + 1, lo[2]) + s(hi[0] + 1, lo[1], lo[2]) -
           s(lo[0], lo[1], lo[2]);
  }

private:
  static constexpr int kSide = 17;
  static int Index(int b, int g, int r) { return (b * kSide + g) * kSide + r; }
  std::vector<long long> m_sum;
};

// One template pixel to compare: where it lies from a candidate's top-left
// pixel, and the colour range it accepts.
struct Probe {
  ptrdiff_t offset;
  ColorRange range;
  long long frequency;
  bool diagonal;
};

// First top-left position, rows top to bottom and each row left to right, at
// which every template pixel matches. Which pixel is compared first does not
// change that answer, so the pixels whose colour is rarest in the image go
// first: most candidates then fail at their first comparison. Among pixels as
// common as each other, those of a diagonal go first: it crosses every row
// and column of the template, so a line or edge through a candidate shows at
// once.
bool Search24(const Rows& image, const Rows& pattern, int tolerance, int* foundX, int* foundY) {
  std::vector<Probe> probes;
  probes.reserve(static_cast<size_t>(pattern.width) * pattern.height);
  for (int j = 0; j < pattern.height; ++j) {
    const uint8_t* p = pattern.at(0, j);
    for (int i = 0; i < pattern.width; ++i, p += pattern.bpp) {
      Probe probe;
      probe.offset = j * image.step + ptrdiff_t(i) * image.bpp;
      probe.range = ColorRangeOf(p[0], p[1], p[2], tolerance);
      if (probe.range.empty()) return false;  // this template pixel matches no colour at all
      probe.frequency = 0;
      probe.diagonal = pattern.width >= pattern.height ? j == i * pattern.height / pattern.width
                                                       : i == j * pattern.width / pattern.height;
      probes.push_back(probe);
    }
  }
  ColorCounts counts(image);
  for (Probe& probe : probes) {
    probe.frequency = counts.Count(probe.range);
    if (probe.frequency == 0) return false;  // no pixel of the image can match it
  }
  std::stable_sort(probes.begin(), probes.end(), [](const Probe& a, const Probe& b) {
    return a.frequency != b.frequency ? a.frequency < b.frequency : a.diagonal && !b.diagonal;
  });

  const Probe first = probes[0];
  const Probe* rest = probes.data() + 1;
  const size_t restCount = probes.size() - 1;
  const int lastX = image.width - pattern.width;
  const int lastY = image.height - pattern.height;
  const int bpp = image.bpp;
  for (int y = 0; y <= lastY; ++y) {
    const uint8_t* base = image.at(0, y);
    const uint8_t* probe0 = base + first.offset;
    for (int x = 0; x <= lastX; ++x, probe0 += bpp) {
      if (!first.range.Match(probe0)) continue;
      const uint8_t* candidate = base + ptrdiff_t(x) * bpp;
      size_t k = 0;
      while (k < restCount && rest[k].range.Match(candidate + rest[k].offset)) ++k;
      if (k == restCount) {
        *foundX = x;
        *foundY = y;
        return true;
      }
    }
  }
  return false;
}

// Palette images (a screen of 8 bits or fewer): exact red, green and blue,
// pixel by pixel in stored coordinates.
bool SearchIndexed(const DibImage& image, const DibImage& pattern, int* foundX, int* foundY) {
  const int W = image.GetWidth(), H = image.GetHeight();
  const int tw = pattern.GetWidth(), th = pattern.GetHeight();
  for (int y = 0; y <= H - th; ++y) {
    for (int x = 0; x <= W - tw; ++x) {
      bool match = true;
      for (int j = 0; j < th && match; ++j) {
        for (int i = 0; i < tw; ++i) {
          if (!SameRgb(pattern.GetPixelColor(i, th - 1 - j),
                       image.GetPixelColor(x + i, H - 1 - (y + j)))) {
            match = false;
            break;
          }
        }
      }
      if (match) {
        *foundX = x;
        *foundY = y;
        return true;
      }
    }
  }
  return false;
}

constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

bool FindTemplateIn(PixelSource& picture, PixelSource& pattern, POINT* centre) {
  const int W = picture.width(), H = picture.height();
  const int tw = pattern.width(), th = pattern.height();
  // An empty template (a missing resource, a failed load) is never found: it
  // would otherwise match at once at (0, 0).
  if (tw <= 0 || th <= 0 || tw > W || th > H) return false;
  int x = 0, y = 0;
  bool found;
  if (!picture.indexed() && !pattern.indexed())
    found = Search24(picture.rows(), pattern.rows(), g_colorTolerance, &x, &y);
  else
    found = SearchIndexed(picture.image(), pattern.image(), &x, &y);
  if (found && centre != nullptr) {
    centre->x = x + tw / 2;
    centre->y = y + th / 2;
  }
  return found;
}

}  // namespace

bool FindTemplate(HBITMAP image, HBITMAP templ, POINT* centre) {
  PixelSource picture(image);
  PixelSource pattern(templ);
  return FindTemplateIn(picture, pattern, centre);
}

bool FindTemplateOnScreen(HWND window, HBITMAP templ, POINT* out, int x1, int y1, int x2, int y2,
                          bool drawFound, bool drawArea) {
  POINT hit = {};
  bool found = false;
  // A sector inside a capture of ours is searched where it lies: the crop
  // would hold exactly these pixels.
  DirectBits capture;
  PixelSource pattern(templ);
  if (window != ::GetDesktopWindow() && !pattern.indexed() && x1 >= 0 && y1 >= 0 && x1 <= x2 &&
      y1 <= y2 && GetDirectBits(g_windowCapture, &capture) && x2 < capture.width &&
      y2 < capture.height) {
    Rows sector = RowsOf(capture);
    sector.top = sector.at(x1, y1);
    sector.width = x2 - x1 + 1;
    sector.height = y2 - y1 + 1;
    PixelSource picture(sector);
    found = FindTemplateIn(picture, pattern, &hit);
  } else {
    HBITMAP crop = nullptr;
    CaptureRegion(window, x1, y1, x2, y2, &crop, false);
    PixelSource picture(crop);
    found = FindTemplateIn(picture, pattern, &hit);
    if (crop != nullptr) ::DeleteObject(crop);
  }
  if (found && out != nullptr) {
    out->x = hit.x + x1;
    out->y = hit.y + y1;
  }
  if (drawFound || drawArea) {
    HDC dc = ::GetWindowDC(window);
    if (dc != nullptr) {
      if (drawArea) DrawRectOutline(dc, x1, y1, x2, y2, g_greenPen);
      int tw = 0, th = 0;
      if (drawFound && found && GetBitmapSize(templ, &tw, &th)) {
        const int cx = hit.x + x1, cy = hit.y + y1;
        DrawRectOutline(dc, cx - tw / 2, cy - th / 2, cx + tw / 2, cy + th / 2, g_redPen);
      }
      ::ReleaseDC(window, dc);
    }
  }
  return found;
}

bool FindBitmapOnScreen(HWND window, int resourceId, POINT* out, int x1, int y1, int x2, int y2,
                        bool drawFound, bool drawArea) {
  HBITMAP templ = LoadResourceBitmap(static_cast<uint16_t>(resourceId));
  const bool found = FindTemplateOnScreen(window, templ, out, x1, y1, x2, y2, drawFound, drawArea);
  if (templ != nullptr) ::DeleteObject(templ);
  return found;
}

int CountColorPixels(HBITMAP bitmap, COLORREF color, int tolerance) {
  PixelSource source(bitmap);
  const ColorRange range = ColorRangeOf(color, tolerance);
  if (!source.ok() || range.empty()) return 0;
  int count = 0;
  if (!source.indexed()) {
    const Rows& rows = source.rows();
    for (int y = 0; y < rows.height; ++y) {
      const uint8_t* p = rows.at(0, y);
      for (int x = 0; x < rows.width; ++x, p += rows.bpp) count += range.Match(p) ? 1 : 0;
    }
  } else {
    const DibImage& image = source.image();
    for (int y = 0; y < image.GetHeight(); ++y)
      for (int x = 0; x < image.GetWidth(); ++x)
        count += range.Match(image.GetPixelColor(x, y)) ? 1 : 0;
  }
  return count;
}

int CountColorInRegion(HWND window, COLORREF color, int x1, int y1, int x2, int y2, int tolerance) {
  // A state read makes hundreds of these counts on one capture: when the
  // capture is a section, count in its memory what the crop would hold (the
  // capture inside, grey outside) without making the crop.
  DirectBits capture;
  const int64_t w = int64_t(x2) - x1 + 1, h = int64_t(y2) - y1 + 1;
  if (window != ::GetDesktopWindow() && w > 0 && h > 0 && w * h <= INT32_MAX &&
      GetDirectBits(g_windowCapture, &capture)) {
    const ColorRange range = ColorRangeOf(color, tolerance);
    if (range.empty()) return 0;
    const int64_t ix1 = std::max<int64_t>(x1, 0), ix2 = std::min<int64_t>(x2, capture.width - 1);
    const int64_t iy1 = std::max<int64_t>(y1, 0), iy2 = std::min<int64_t>(y2, capture.height - 1);
    int64_t inside = 0, count = 0;
    if (ix1 <= ix2 && iy1 <= iy2) {
      inside = (ix2 - ix1 + 1) * (iy2 - iy1 + 1);
      const int bpp = capture.bytesPerPixel;
      for (int64_t y = iy1; y <= iy2; ++y) {
        const uint8_t* p = capture.top + y * capture.step + ix1 * bpp;
        for (int64_t x = ix1; x <= ix2; ++x, p += bpp) count += range.Match(p) ? 1 : 0;
      }
    }
    const uint8_t grey[3] = {GetBValue(kCropOutsideColor), GetGValue(kCropOutsideColor),
                             GetRValue(kCropOutsideColor)};
    if (range.Match(grey)) count += w * h - inside;
    return static_cast<int>(count);
  }
  HBITMAP crop = nullptr;
  CaptureRegion(window, x1, y1, x2, y2, &crop, false);
  const int count = CountColorPixels(crop, color, tolerance);
  if (crop != nullptr) ::DeleteObject(crop);
  return count;
}

bool FindColorPixel(HBITMAP bitmap, COLORREF color, POINT* out, int x1, int y1, int x2, int y2,
                    int scanMode, int pickMode, bool inclusive) {
  if (out == nullptr) return false;
  int W = 0, H = 0;
  if (!GetBitmapSize(bitmap, &W, &H)) return false;  // unreadable: nothing to scan, *out untouched
  // The inclusive end moves one past in 64 bits: INT_MAX + 1 must not wrap.
  const int64_t end = inclusive ? 1 : 0;
  x1 = std::min(x1, W);
  y1 = std::min(y1, H);
  x2 = static_cast<int>(std::min<int64_t>(int64_t(x2) + end, W));
  y2 = static_cast<int>(std::min<int64_t>(int64_t(y2) + end, H));
  if (x1 == W || y1 == H) return false;
  out->x = -1;
  out->y = -1;
  // Never read left of or above the image, whatever the caller passes.
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);

  DibImage image(0);
  if (!Load(image, bitmap)) return false;
  const ColorRange range = ColorRangeOf(color, g_colorTolerance);
  const RGBQUAD exact = DibImage::RGBtoRGBQUAD(color);
  const bool indexed = image.IsIndexed();
  // Conversion and size agree for any sound bitmap; clip to the image anyway.
  x2 = std::min(x2, image.GetWidth());
  y2 = std::min(y2, image.GetHeight());
  const Rows rows = RowsOf(image);
  auto hit = [&](int x, int y) {
    if (indexed) return SameRgb(image.GetPixelColor(x, rows.height - 1 - y), exact);
    return !range.empty() && range.Match(rows.top + y * rows.step + 3 * x);
  };

  if (scanMode == 0) {
    for (int y = y1; y < y2; ++y) {
      for (int x = x1; x < x2; ++x) {
        if (!hit(x, y)) continue;
        if (out->x == -1 || (pickMode == 0 && x < out->x) || (pickMode == 1 && x > out->x)) {
          out->x = x;
          out->y = y;
        }
      }
    }
  } else if (scanMode == 1) {
    const int from = pickMode == 1 ? y2 - 1 : y1;
    const int stepY = pickMode == 1 ? -1 : 1;
    for (int y = from; y >= y1 && y < y2; y += stepY) {
      for (int x = x1; x < x2; ++x) {
        if (hit(x, y)) {
          out->x = x;
          out->y = y;
          return true;
        }
      }
    }
  }
  return out->x != -1;
}

bool BinarizeBitmap(HBITMAP source, COLORREF keep, COLORREF other, HBITMAP* out, int tolerance) {
  if (out == nullptr) return false;
  DibImage image(0);
  const bool loaded = Load(image, source);
  // The caller passed the source to be replaced; the image above holds its pixels.
  if (*out == source && source != nullptr) ::DeleteObject(source);
  *out = nullptr;
  if (!loaded) return false;
  const ColorRange range = ColorRangeOf(keep, tolerance);
  int count = 0;
  if (!image.IsIndexed()) {
    const uint8_t keepBgr[3] = {GetBValue(keep), GetGValue(keep), GetRValue(keep)};
    const uint8_t otherBgr[3] = {GetBValue(other), GetGValue(other), GetRValue(other)};
    const Rows rows = RowsOf(image);
    for (int y = 0; y < rows.height; ++y) {
      uint8_t* p = const_cast<uint8_t*>(rows.top + y * rows.step);
      for (int x = 0; x < rows.width; ++x, p += 3) {
        const bool kept = !range.empty() && range.Match(p);
        const uint8_t* value = kept ? keepBgr : otherBgr;
        count += kept ? 1 : 0;
        p[0] = value[0];
        p[1] = value[1];
        p[2] = value[2];
      }
    }
  } else {
    // The palette need not hold keep or other (the screen's palette, on a screen of 8 bits
    // or fewer): the two colours go into a true-colour image of the same size.
    DibImage binary(0);
    if (binary.Create(static_cast<uint32_t>(image.GetWidth()),
                      static_cast<uint32_t>(image.GetHeight()), 24, 0) == nullptr)
      return false;
    for (int y = 0; y < image.GetHeight(); ++y) {
      for (int x = 0; x < image.GetWidth(); ++x) {
        const bool kept = !range.empty() && range.Match(image.GetPixelColor(x, y));
        count += kept ? 1 : 0;
        binary.SetPixelColor(x, y, kept ? keep : other);
      }
    }
    *out = binary.MakeBitmap(nullptr);
    return count > 0;
  }
  *out = image.MakeBitmap(nullptr);
  return count > 0;
}

bool HashBitmap(HBITMAP bitmap, uint32_t* hash) {
  if (hash == nullptr) return false;
  *hash = 0xFFFFFFFF;
  DibImage image(0);
  if (!Load(image, bitmap)) return false;
  if (image.IsIndexed()) return true;
  const Rows rows = RowsOf(image);
  for (int y = 0; y < rows.height; ++y) {
    const uint8_t* p = rows.top + y * rows.step;
    for (int i = 0; i < 3 * rows.width; ++i) Crc32Step(p[i], hash);
  }
  return true;
}

int Crc32Step(uint8_t byte, uint32_t* crc) {
  *crc = ~(kCrcTable[(*crc ^ byte) & 0xFF] ^ (*crc >> 8));
  return 0;
}
