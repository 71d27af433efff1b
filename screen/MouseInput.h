#pragma once
// Synthesized mouse input and message-pumping waits.
#include <windows.h>

// Maps a pixel of the primary screen to SendInput's absolute range 0..65535:
// pixel 0 gives 0 and the last pixel (screenSize - 1) gives 65535.
LONG AbsoluteMouseCoordinate(int pixel, int screenSize);

void MoveMouseAbs(int x, int y);
void WindowPointToScreen(HWND window, POINT* point);

// Clicks a random point of the half-open rectangle [left, right) x [top, bottom),
// given relative to the window's outer top-left corner. button: 0 logical primary,
// 1 logical secondary, 2 middle. False when the window is gone, the rectangle is
// empty, another window lies over the point (only the window aimed at, or a window
// under its root, may take the press) or the pointer is not at the point when the
// button would go down (waited for a few milliseconds); nothing is pressed then.
bool ClickInRectEx(HWND window, int left, int top, int right, int bottom, int button,
                   bool restoreCursor, bool doubleClick, DWORD afterMs, DWORD beforeMs);
bool ClickInRect(HWND window, int left, int top, int right, int bottom, int button,
                 bool restoreCursor, DWORD afterMs, DWORD beforeMs);

// What the last click sent: the window, the window-relative point and the button
// pressed after the swap. Drivers and tests compare it with what the game received.
struct ClickRecord {
  HWND window = nullptr;
  POINT point = {0, 0};
  int button = 0;
};
// Clicks sent since the program started, and the last of them.
unsigned ClicksSent();
ClickRecord LastClick();

void PumpMessages();
void WaitWithMessages(DWORD milliseconds);
