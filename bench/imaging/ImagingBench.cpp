// Timing of the screen reader's hot loop: the anchor search over a sector and
// the cell colour counts of one state read. Prints the median of many runs.
//   wine imaging_bench.exe [runs]
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

#include "imaging/Capture.h"
#include "imaging/ImageSearch.h"

namespace {

// Pixels as 0x00RRGGBB words, row 0 at the top.
struct Pixels {
  int width, height;
  std::vector<uint32_t> data;
  uint32_t& at(int x, int y) { return data[static_cast<size_t>(y) * width + x]; }
};

uint32_t Rgb(int r, int g, int b) { return (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b); }

void Paint(HBITMAP bitmap, const Pixels& p) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = p.width;
  info.bmiHeader.biHeight = -p.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  HDC screen = ::GetDC(nullptr);
  ::SetDIBits(screen, bitmap, 0, static_cast<UINT>(p.height), p.data.data(), &info, DIB_RGB_COLORS);
  ::ReleaseDC(nullptr, screen);
}

// A bitmap in the screen's format, as a capture is.
HBITMAP ScreenBitmap(const Pixels& p) {
  HDC screen = ::GetDC(nullptr);
  HBITMAP bitmap = ::CreateCompatibleBitmap(screen, p.width, p.height);
  ::ReleaseDC(nullptr, screen);
  Paint(bitmap, p);
  return bitmap;
}

// Something like a game page: a soft background, panels, a board of round
// pieces in the game's colours, and noise from anti-aliasing.
Pixels GameLikeScreen(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  Pixels p{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) p.at(x, y) = Rgb(30 + y / 8, 40 + x / 10, 90 + (x + y) / 20);
  const uint32_t colours[] = {Rgb(0x27, 0xFF, 0x13), Rgb(0xFF, 0xFF, 0x0E), Rgb(0x4E, 0x53, 0xB1),
                              Rgb(0xFF, 0xFF, 0xFF), Rgb(0x21, 0x21, 0x21), Rgb(0xFF, 0x96, 0x00)};
  for (int k = 0; k < 40; ++k) {  // panels
    int x0 = int(random() % width), y0 = int(random() % height);
    int w = 20 + int(random() % 120), h = 10 + int(random() % 60);
    uint32_t c = colours[random() % 6];
    for (int y = y0; y < std::min(height, y0 + h); ++y)
      for (int x = x0; x < std::min(width, x0 + w); ++x) p.at(x, y) = c;
  }
  for (int r = 0; r < 10; ++r)  // board cells with pieces
    for (int c = 0; c < 10; ++c) {
      int cx = 100 + 32 * c, cy = 80 + 32 * r;
      uint32_t colour = colours[random() % 3];
      for (int y = -12; y <= 12; ++y)
        for (int x = -12; x <= 12; ++x)
          if (x * x + y * y <= 144 && cx + x < width && cy + y < height)
            p.at(cx + x, cy + y) = colour;
    }
  for (auto& v : p.data)  // anti-aliasing noise
    if (random() % 8 == 0) v ^= Rgb(int(random() % 4), int(random() % 4), int(random() % 4));
  return p;
}

Pixels Crop(const Pixels& p, int x0, int y0, int w, int h) {
  Pixels out{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.at(x, y) = const_cast<Pixels&>(p).at(x0 + x, y0 + y);
  return out;
}

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  ::QueryPerformanceFrequency(&frequency);
  return double(to.QuadPart - from.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

void Report(const char* name, int runs, const std::function<void()>& body) {
  body();  // warm up
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    LARGE_INTEGER a, b;
    ::QueryPerformanceCounter(&a);
    body();
    ::QueryPerformanceCounter(&b);
    times.push_back(Milliseconds(a, b));
  }
  std::sort(times.begin(), times.end());
  std::printf("%-58s median %8.3f ms   min %8.3f ms   max %8.3f ms\n", name,
              times[times.size() / 2], times.front(), times.back());
}

int g_sink = 0;  // keeps results alive

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 51;
  std::printf("imaging_bench: %d runs per case\n", runs);

  // 1. Template search: a 12 x 12 template over a 512 x 384 sector that does
  //    not contain it, so every candidate is visited.
  Pixels screen = GameLikeScreen(800, 600, 1);
  Pixels sector = Crop(screen, 0, 0, 512, 384);
  // A patch of the sector with its centre changed to another colour of the
  // page: every colour of it occurs, the whole does not.
  Pixels templ = Crop(screen, 600, 100, 12, 12);
  templ.at(6, 6) = Rgb(0x21, 0x21, 0x21);
  templ.at(2, 9) = Rgb(0xFF, 0xFF, 0xFF);

  // Worst content: a plain sector and a plain template whose last pixel
  // alone differs, so every candidate matches all but one pixel.
  Pixels plain{512, 384, std::vector<uint32_t>(512 * 384, Rgb(200, 200, 200))};
  plain.at(0, 0) = Rgb(0, 0, 0);
  Pixels nearly{12, 12, std::vector<uint32_t>(144, Rgb(200, 200, 200))};
  nearly.at(11, 11) = Rgb(0, 0, 0);

  // Two-colour noise: every template pixel matches half the candidates.
  std::mt19937 random(3);
  Pixels noise{512, 384, std::vector<uint32_t>(512 * 384)};
  for (auto& v : noise.data) v = random() % 2 ? Rgb(10, 10, 10) : Rgb(240, 240, 240);
  Pixels noiseTempl = Crop(noise, 100, 100, 12, 12);
  noiseTempl.at(5, 5) ^= Rgb(230, 230, 230);

  // Tiles: plain 11 x 11 squares between one-pixel lines and a plain 12 x 12
  // template, which every candidate matches but for one row or column.
  Pixels tiles{512, 384, std::vector<uint32_t>(512 * 384)};
  for (int y = 0; y < 384; ++y)
    for (int x = 0; x < 512; ++x)
      tiles.at(x, y) = (x % 12 == 11 || y % 12 == 11) ? Rgb(60, 60, 60) : Rgb(230, 230, 230);
  Pixels plainTempl{12, 12, std::vector<uint32_t>(144, Rgb(230, 230, 230))};

  struct Case {
    const char* name;
    const Pixels* image;
    const Pixels* templ;
  } cases[] = {{"game-like page", &sector, &templ},
               {"near match everywhere", &plain, &nearly},
               {"two-colour noise", &noise, &noiseTempl},
               {"tiles", &tiles, &plainTempl}};
  POINT hit;
  g_colorTolerance = 25;  // the board anchor's tolerance
  for (const Case& c : cases) {
    HBITMAP templBitmap = ScreenBitmap(*c.templ);
    // The sector as the screen reader's crops are made (a grab of the screen).
    HBITMAP section = nullptr;
    CaptureRegion(::GetDesktopWindow(), 0, 0, 511, 383, &section, false);
    Paint(section, *c.image);
    // The same pixels in a device-dependent bitmap, converted through GDI.
    HBITMAP ddb = ScreenBitmap(*c.image);
    if (FindTemplate(section, templBitmap, &hit) || FindTemplate(ddb, templBitmap, &hit))
      std::printf("warning: the template was found at %ld,%ld\n", hit.x, hit.y);
    char name[128];
    std::snprintf(name, sizeof(name), "FindTemplate 12x12 in 512x384 grab, %s, t=25", c.name);
    Report(name, runs, [&] { g_sink += FindTemplate(section, templBitmap, &hit); });
    std::snprintf(name, sizeof(name), "FindTemplate 12x12 in 512x384 DDB, %s, t=25", c.name);
    Report(name, runs, [&] { g_sink += FindTemplate(ddb, templBitmap, &hit); });
    ::DeleteObject(section);
    ::DeleteObject(ddb);
    ::DeleteObject(templBitmap);
  }

  // Through the screen path, as a state read goes: the game window grabbed
  // from the desktop into g_windowCapture (here then painted with the page),
  // and the sector cut from it.
  CaptureRegion(::GetDesktopWindow(), 0, 0, 799, 599, &g_windowCapture, false);
  Paint(g_windowCapture, screen);
  HWND game = reinterpret_cast<HWND>(0x1000);  // any window but the desktop crops
  HBITMAP templ12 = ScreenBitmap(templ);
  Report("FindTemplateOnScreen 12x12, sector 512x384 of 800x600, t=25", runs, [&] {
    g_sink += FindTemplateOnScreen(game, templ12, &hit, 0, 0, 511, 383, false, false);
  });
  ::DeleteObject(templ12);
  g_colorTolerance = 0;

  // 2. One state read's cell counts: 400 boxes of 19 x 25 on one capture.
  Report("400 x CountColorInRegion 19x25 on 800x600", runs, [&] {
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 10; ++c) {
        const int x = 100 + 32 * c - 9, y = 80 + 32 * r - 12;
        g_sink += CountColorInRegion(game, 0x13FF27, x, y, x + 18, y + 24, 20);
        g_sink += CountColorInRegion(game, 0x0EFFFF, x, y, x + 18, y + 24, 20);
        g_sink += CountColorInRegion(game, 0xFFFFFF, x, y, x + 18, y + 24, 20);
        g_sink += CountColorInRegion(game, 0xB1534E, x, y, x + 18, y + 24, 15);
      }
  });

  // The same counts on a capture that is a device-dependent bitmap (one not
  // made by CaptureRegion): every count then crops through GDI.
  ::DeleteObject(g_windowCapture);
  g_windowCapture = ScreenBitmap(screen);
  Report("400 x CountColorInRegion 19x25, capture not from CaptureRegion", std::max(1, runs / 5),
         [&] {
           for (int r = 0; r < 10; ++r)
             for (int c = 0; c < 10; ++c) {
               const int x = 100 + 32 * c - 9, y = 80 + 32 * r - 12;
               for (int k = 0; k < 4; ++k)
                 g_sink += CountColorInRegion(game, 0x13FF27, x, y, x + 18, y + 24, 20);
             }
         });
  ::DeleteObject(g_windowCapture);
  g_windowCapture = nullptr;
  std::printf("(checksum %d)\n", g_sink);
  return 0;
}
