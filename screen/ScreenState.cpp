/*
 * Definitions of the screen-reading state with their start values: no anchor, empty rectangles, a
 * small count of 3 and scores of 0, plus the pictures kept for the board display.
 */
#include "screen/ScreenState.h"

int g_anchorMode = 0;
bool g_areaFound = false;
POINT g_anchorHit = {0, 0};
int g_searchSector = 0;
bool g_anchorLeftThird = false;
bool g_browserZoomPending = false;
DWORD g_windowSwitchTick = 0;
HWND g_previousGameWindow = nullptr;
RECT g_previousWindowRect = {0, 0, 0, 0};
RECT g_gameWindowRect = {0, 0, 0, 0};

int g_smallCount = 3;
int g_yellowScore = 0;
int g_greenScore = 0;
bool g_popupHandled = false;
RECT g_boardRect = {0, 0, 0, 0};

// Built in this order, destroyed in reverse.
GameStateString g_emptyGameState;
CTransBmp g_regionImages[kFlagCount];
CTransBmp g_boardImage;
