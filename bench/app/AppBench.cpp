// The main window's paint time and its GDI objects over many paints and display updates.
// A Windows console program, run by hand under wine (or on Windows):
//   wine app_bench.exe [paints]
// Prints the median and the 90th percentile of a whole-window paint (the skin, the five texts,
// the four buttons and the board display with a board picture and the marker), then the GDI
// objects made and not deleted again over the paints and over SetActions/SetGameState pairs.
// GetGuiResources is a stub under wine, so the objects are counted at the calls themselves.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/CBaseTemplateDlg.h"
#include "app/MainDlgState.h"
#include "screen/ScreenState.h"
#include "tools/glimmox-drive/GdiCounter.h"

namespace {

class BenchDialog : public CBaseTemplateDlg {
public:
  using CBaseTemplateDlg::m_display;
};

void Pump() {
  MSG message;
  while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
}

// Everything of the window painted now, children included.
void PaintWhole(HWND window) {
  ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to, LARGE_INTEGER frequency) {
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / frequency.QuadPart;
}

// A board capture of 318 x 320 in the screen's format, scaled down by the display.
HBITMAP BoardPicture() {
  HDC screen = ::GetDC(nullptr);
  HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 318, 320);
  HDC memory = ::CreateCompatibleDC(screen);
  HGDIOBJ previous = ::SelectObject(memory, bitmap);
  for (int row = 0; row < 10; ++row)
    for (int column = 0; column < 10; ++column) {
      RECT cell = {column * 32, row * 32, column * 32 + 30, row * 32 + 30};
      HBRUSH brush =
          ::CreateSolidBrush((row + column) % 3 ? RGB(0x27, 0xFF, 0x13) : RGB(0x40, 0x30, 0x20));
      ::FillRect(memory, &cell, brush);
      ::DeleteObject(brush);
    }
  ::SelectObject(memory, previous);
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
  return bitmap;
}

}  // namespace

int main(int argc, char** argv) {
  const int paints = argc > 1 ? std::max(100, std::atoi(argv[1])) : 10000;
  const int pairs = 1000;
  if (!InstallGdiCounter()) std::printf("warning: no GDI import entry found; counts are zero\n");

  BenchDialog dialog;
  if (!dialog.Create(nullptr)) {
    std::printf("the main dialog could not be created\n");
    return 1;
  }
  HWND window = dialog.GetSafeHwnd();
  // Only the paints are measured: no monitoring meanwhile.
  ::KillTimer(window, TIMER_MONITOR);
  dialog.SetText(0, "Monitoring game...", TRUE);
  dialog.SetText(1, "01:23:45", TRUE);
  g_boardImage.Attach(BoardPicture());
  g_boardRect = {100, 50, 100 + 317, 50 + 319};
  g_hint.x.store(100 + 160);
  g_hint.y.store(50 + 100);
  dialog.m_display.SetGameState("............");
  dialog.m_display.SetActions(ActionList{kActionHint});
  Pump();
  PaintWhole(window);  // the first paint makes the text font

  LARGE_INTEGER frequency;
  ::QueryPerformanceFrequency(&frequency);
  std::vector<double> times;
  times.reserve(paints);
  const GdiCounts beforePaints = GetGdiCounts();
  for (int i = 0; i < paints; ++i) {
    LARGE_INTEGER start, end;
    ::QueryPerformanceCounter(&start);
    PaintWhole(window);
    ::QueryPerformanceCounter(&end);
    times.push_back(Milliseconds(start, end, frequency));
    if (i % 64 == 0) Pump();
  }
  const GdiCounts afterPaints = GetGdiCounts();
  std::sort(times.begin(), times.end());
  std::printf("whole-window paint: median %.3f ms, 90th percentile %.3f ms (%d paints)\n",
              times[times.size() / 2], times[times.size() * 9 / 10], paints);
  std::printf("GDI over %d paints: %u made, %u deleted, %d more alive at the end\n", paints,
              afterPaints.created - beforePaints.created,
              afterPaints.deleted - beforePaints.deleted,
              static_cast<int>(afterPaints.live) - static_cast<int>(beforePaints.live));

  // Where the time goes: each window alone.
  struct Part {
    const char* what;
    HWND window;
    UINT flags;
  };
  // The floor: an empty static control of the same size as a button, painted by the system.
  HWND plain = ::CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 0, 0, 86, 29, window,
                                 nullptr, ::GetModuleHandleA(nullptr), nullptr);
  const Part parts[] = {
      {"an empty static control (wine's cost of one window's paint)", plain,
       RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE},
      {"the dialog alone (skin and texts)", window,
       RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN},
      {"the board display", dialog.m_display.GetSafeHwnd(), RDW_INVALIDATE | RDW_UPDATENOW},
      {"one button", ::GetDlgItem(window, 1003), RDW_INVALIDATE | RDW_UPDATENOW},
  };
  for (const Part& part : parts) {
    std::vector<double> partTimes;
    for (int i = 0; i < 1000; ++i) {
      LARGE_INTEGER start, end;
      ::QueryPerformanceCounter(&start);
      ::RedrawWindow(part.window, nullptr, nullptr, part.flags);
      ::QueryPerformanceCounter(&end);
      partTimes.push_back(Milliseconds(start, end, frequency));
    }
    std::sort(partTimes.begin(), partTimes.end());
    std::printf("  %s: median %.3f ms\n", part.what, partTimes[partTimes.size() / 2]);
  }
  ::DestroyWindow(plain);
  // The display without the scaled board picture (a flagged region with no picture).
  dialog.m_display.SetGameState("...X........");
  std::vector<double> noBoard;
  for (int i = 0; i < 1000; ++i) {
    LARGE_INTEGER start, end;
    ::QueryPerformanceCounter(&start);
    ::RedrawWindow(dialog.m_display.GetSafeHwnd(), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_UPDATENOW);
    ::QueryPerformanceCounter(&end);
    noBoard.push_back(Milliseconds(start, end, frequency));
  }
  std::sort(noBoard.begin(), noBoard.end());
  std::printf("  the board display without the board picture: median %.3f ms\n",
              noBoard[noBoard.size() / 2]);

  const GdiCounts beforePairs = GetGdiCounts();
  for (int i = 0; i < pairs; ++i) {
    dialog.m_display.SetActions(i % 2 ? ActionList{kActionHint} : ActionList{3});
    dialog.m_display.SetGameState(i % 3 ? "............" : "...X........");
    ::UpdateWindow(dialog.m_display.GetSafeHwnd());
    Pump();
  }
  const GdiCounts afterPairs = GetGdiCounts();
  std::printf("GDI over %d SetActions/SetGameState pairs: %u made, %u deleted, %d more alive\n",
              pairs, afterPairs.created - beforePairs.created,
              afterPairs.deleted - beforePairs.deleted,
              static_cast<int>(afterPairs.live) - static_cast<int>(beforePairs.live));
  std::printf("import entries counted: %u; system count (0 under wine): %u\n", afterPairs.patched,
              SystemGdiObjectCount());
  dialog.DestroyWindow();
  return 0;
}
