/*
 * Puts every screen-reading global back to its starting value: no windows, no anchor, sector 0, an
 * empty board, an all-clear state of kFlagCount flags, and both pop-up settings on.
 */
#include "tests/screen/ScreenReset.h"

#include "screen/PlayControl.h"
#include "engine/GameState.h"
#include "screen/ScreenState.h"
#include "screen/WindowFinder.h"
#include "settings/Settings.h"

void ResetScreenReading() {
  g_lockedGameWindow = nullptr;
  g_mainWindow = nullptr;
  g_anchorMode = 0;
  g_areaFound = false;
  g_searchSector = 0;
  g_previousGameWindow = nullptr;
  g_previousWindowRect = RECT{0, 0, 0, 0};
  g_browserZoomPending = false;
  g_emptyGameState = GameStateString(kFlagCount, kFlagClear);
  g_screenBoard.clear();
  g_allowJoiningPlayer = true;
  g_playRobotForMissing = true;
}
