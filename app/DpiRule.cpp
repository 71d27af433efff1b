/*
 * Picks the main window's size from the screen's averaged dots per inch.
 */
#include "app/DpiRule.h"

DpiWindowSize MainWindowSizeForDpi(int logPixelsX, int logPixelsY, int skinWidth, int skinHeight) {
  DpiWindowSize size;
  const int dpi = (logPixelsX + logPixelsY) / 2;
  if (dpi <= 96) return size;
  // Example: 144 dpi takes 1.21, since each limit is exclusive.
  const double heightFactor = dpi > 144 ? 1.39 : dpi > 120 ? 1.21 : 1.18;
  size.resize = true;
  size.width = static_cast<int>(skinWidth * 1.03);
  size.height = static_cast<int>(skinHeight * heightFactor);
  return size;
}
