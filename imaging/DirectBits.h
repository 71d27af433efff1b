#pragma once
// Direct read access to the pixels of a 24- or 32-bit DIB section. Reading the
// memory of a section costs no device context, which under some platforms (and
// under wine) is far dearer than the few hundred pixels a cell test reads.
#include <windows.h>

#include <cstddef>
#include <cstdint>

struct DirectBits {
  const uint8_t* top = nullptr;  // picture row 0
  ptrdiff_t step = 0;            // picture row y + 1 minus picture row y
  int width = 0;
  int height = 0;
  int bytesPerPixel = 0;  // 3 or 4; the first three are blue, green, red
};

// True for a section made by CreateSection; pending drawing is flushed first.
// Any other bitmap is left to GDI: the platform does not tell whether a
// section's rows run top-down or bottom-up, so only our own are read directly.
bool GetDirectBits(HBITMAP bitmap, DirectBits* bits);

// New DIB section of width x height at 24 or 32 bits, marked as ours in its
// header's resolution fields; null on failure. Bottom-up, or top-down for a
// negative height (its rows then start with the top one).
HBITMAP CreateSection(int width, int height, int bitsPerPixel, uint8_t** rows, ptrdiff_t* stride);
