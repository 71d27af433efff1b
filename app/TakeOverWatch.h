#pragma once
// The user takes over from auto-play by holding the primary mouse button down, nearly
// still, for three seconds. Sampled by each auto-play tick; user-interface thread only.
#include <windows.h>

// Where the current still hold started, and when.
extern POINT g_takeOverPoint;
extern DWORD g_takeOverTick;

const DWORD kTakeOverHoldMs = 3000;
const float kTakeOverSlackPixels = 15.0f;

// One sample of the watch. True when the hold has lasted kTakeOverHoldMs while auto-play is
// on and the pointer is not over `exempt` (the AutoPlay button: a press on it is the
// user's own switch; null exempts nothing). The hold's start is not reset by a firing.
bool TakeOverDue(bool autoPlay, HWND exempt);
