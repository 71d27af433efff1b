#pragma once
// Small helpers shared by the screen reader, the action player and the timer loop.
#include <windows.h>

// True while the logical button is down: 0 the primary button, any other value the
// secondary one. Follows the user's swapped-buttons setting.
bool IsMouseButtonDown(int which);
// The virtual key that holds the logical button `which` for the given swap setting.
int LogicalButtonKey(int which, bool swapped);

bool PointsEqual(int x1, int y1, int x2, int y2);
float PointDistance(int x1, int y1, int x2, int y2);

// (x, y) counts from the outer top-left corner of the window rectangle; the point at
// exactly (width, height) still counts as inside.
bool IsPointInWindow(HWND window, int x, int y);

// Appends one line to the debug log beside the executable. The first call of the
// process starts a fresh file.
void DebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Full path of the debug log.
const char* DebugLogPath();
