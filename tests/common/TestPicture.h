#pragma once
// Pictures for the tests: rows of COLORREF values (row 0 at the top), the DIB sections that
// hold them, and the pixels of any bitmap read back.
#include <windows.h>

#include <cstdint>
#include <vector>

using Picture = std::vector<std::vector<COLORREF>>;

// Picture of one colour.
Picture Filled(int width, int height, COLORREF color);
// Copies picture into target at (x, y).
void Paste(Picture* target, const Picture& picture, int x, int y);

// A top-down DIB section of 8, 24 or 32 bits per pixel (8 bits: the palette's colours, the
// rest black); *rows is its top row and *stride the bytes from one row to the next. Null
// on failure; the caller deletes it.
HBITMAP MakeDibSection(int width, int height, int bitsPerPixel, uint8_t** rows, int* stride,
                       const std::vector<COLORREF>& palette = {});
// 32-bit DIB section holding the picture; the caller deletes it.
HBITMAP MakeBitmap32(const Picture& picture);
// 8-bit palette DIB section: each pixel is the index of its colour in palette.
HBITMAP MakeBitmap8(const Picture& picture, const std::vector<COLORREF>& palette);

// Pixels of any bitmap read back through the platform as COLORREF rows.
Picture ReadPicture(HBITMAP bitmap);
// Writes the picture into a bitmap of its size through the platform.
void WritePicture(HBITMAP bitmap, const Picture& picture);
