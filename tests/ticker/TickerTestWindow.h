#pragma once
// A top-level window standing in for the main window, with the hidden status control 1010,
// and a message pump for the thread that owns it.
#include <windows.h>

#include <functional>

constexpr int kStatusControlId = 1010;

class TickerTestWindow {
public:
  // The status control lies at (20, 40) of the client area, controlWidth x controlHeight.
  TickerTestWindow(int controlWidth, int controlHeight);
  ~TickerTestWindow();
  TickerTestWindow(const TickerTestWindow&) = delete;
  TickerTestWindow& operator=(const TickerTestWindow&) = delete;

  // The ticker's window over the status control, null when there is none.
  HWND Ticker() const;
  // The status control's rectangle in the window's client coordinates.
  RECT ControlRect() const;

  HWND window = nullptr;
  HWND control = nullptr;
};

// Dispatches this thread's messages until done() holds (true) or timeoutMs has passed.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs);
