#pragma once
// The main window on screens above 96 dpi: the board display grows and the window takes the
// skin's size scaled, since the template's dialog units grow while the skin does not.

struct DpiWindowSize {
  bool resize = false;  // false at 96 dpi or below: nothing moves
  int width = 0;
  int height = 0;
};

// dpi = (logPixelsX + logPixelsY) / 2; above 96 the window becomes the skin's width x 1.03 and
// its height x 1.18 (to 120 dpi), 1.21 (to 144) or 1.39, each truncated.
DpiWindowSize MainWindowSizeForDpi(int logPixelsX, int logPixelsY, int skinWidth, int skinHeight);
