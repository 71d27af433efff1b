/*
 * Turns what tests see on screen and in resources into Picture values and compares them.
 * CaptureClient lets pending paints run, copies the client area through a memory DC into a
 * compatible bitmap, and reads that bitmap back with ReadPicture. ResourcePicture reads a bitmap
 * resource of the running module the same way. Crop and Difference then work on those rows.
 */
#include "tests/app/WindowPixels.h"

#include <cstdio>

#include "tests/common/TestWindow.h"

Picture CaptureClient(HWND window) {
  ::UpdateWindow(window);
  RECT client;
  ::GetClientRect(window, &client);
  HDC windowDc = ::GetDC(window);
  HDC memory = ::CreateCompatibleDC(windowDc);
  // GetClientRect's rectangle starts at (0, 0), so right and bottom are the width and height.
  HBITMAP bitmap = ::CreateCompatibleBitmap(windowDc, client.right, client.bottom);
  HGDIOBJ previous = ::SelectObject(memory, bitmap);
  ::BitBlt(memory, 0, 0, client.right, client.bottom, windowDc, 0, 0, SRCCOPY);
  ::SelectObject(memory, previous);
  ::DeleteDC(memory);
  ::ReleaseDC(window, windowDc);
  Picture picture = ReadPicture(bitmap);
  ::DeleteObject(bitmap);
  return picture;
}

Picture ResourcePicture(UINT id) {
  HBITMAP bitmap = ::LoadBitmapA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
  Picture picture = ReadPicture(bitmap);
  ::DeleteObject(bitmap);
  return picture;
}

// There is no bounds check, so the region must lie wholly inside picture. For example, Crop(p, 2,
// 1, 3, 2) copies p[1][2..4] and p[2][2..4].
Picture Crop(const Picture& picture, int x, int y, int width, int height) {
  Picture part = Filled(width, height, 0);
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i) part[j][i] = picture[y + j][x + i];
  return part;
}

std::string Difference(const Picture& actual, const Picture& expected) {
  // The size check compares the row count and the width of row 0 only.
  if (actual.size() != expected.size() ||
      (!actual.empty() && actual[0].size() != expected[0].size()))
    return "sizes differ";
  int count = 0;
  char first[96] = "";
  for (size_t y = 0; y < actual.size(); ++y)
    for (size_t x = 0; x < actual[y].size(); ++x)
      if (actual[y][x] != expected[y][x] && count++ == 0)
        std::snprintf(first, sizeof(first), "first at (%d, %d): %06lx, expected %06lx",
                      static_cast<int>(x), static_cast<int>(y),
                      static_cast<unsigned long>(actual[y][x]),
                      static_cast<unsigned long>(expected[y][x]));
  if (count == 0) return "";
  return std::to_string(count) + " pixels differ, " + first;
}

void Settle(int milliseconds) { PumpTestMessages(milliseconds); }
