// Runs the ticker as the program does and exits as the program does when the event named on
// the command line is set: ticker_exit_child URL EVENT. Exit code 0, or 4 when the ticker's
// thread had not ended within the program's wait of 1000 ms.
#include <windows.h>

#include "tests/ticker/TickerTestWindow.h"
#include "app/StatusBarTicker.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  HANDLE exitNow = OpenEventA(SYNCHRONIZE, FALSE, argv[2]);
  if (!exitNow) return 3;
  TickerTestWindow* parent = new TickerTestWindow(71, 14);
  g_tickerKeys = {"ALL", "GLIMMOX", "BOARD", "VORLO"};
  g_ticker.Init(parent->window, kStatusControlId, argv[1], g_tickerKeys, RGB(255, 255, 255),
                RGB(255, 0, 0));
  g_ticker.Start();
  PumpUntil([&] { return WaitForSingleObject(exitNow, 0) == WAIT_OBJECT_0; }, INFINITE);

  // The main window's exit: stop the ticker, then the window goes and the globals with it.
  const bool ended = g_ticker.Stop(1000);
  delete parent;
  return ended ? 0 : 4;
}
