/*
 * Samples mouse button 0 on each call; its release, or auto-play being off, restarts the hold's
 * clock, and so does the pointer drifting more than the slack from the remembered point.
 */
#include "app/TakeOverWatch.h"

#include "screen/InputHelpers.h"

POINT g_takeOverPoint = {0, 0};
DWORD g_takeOverTick = 0;

bool TakeOverDue(bool autoPlay, HWND exempt) {
  static bool firstPass = true;
  if (firstPass) {
    firstPass = false;
    g_takeOverTick = GetTickCount();
  }
  if (!IsMouseButtonDown(0) || !autoPlay) {
    g_takeOverTick = GetTickCount();
    return false;
  }
  POINT p;
  GetCursorPos(&p);
  if (PointDistance(g_takeOverPoint.x, g_takeOverPoint.y, p.x, p.y) > kTakeOverSlackPixels) {
    g_takeOverPoint = p;
    g_takeOverTick = GetTickCount();
  }
  // Unsigned subtraction keeps the elapsed time correct across a GetTickCount wrap.
  if (GetTickCount() - g_takeOverTick < kTakeOverHoldMs) return false;
  GetCursorPos(&p);
  return exempt == nullptr || WindowFromPoint(p) != exempt;
}
