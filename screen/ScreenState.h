#pragma once
// Program-wide state of screen reading: where the game area is, how it was found, and
// what the last read saw. User-interface thread only.
#include <windows.h>

#include "engine/Engine.h"
#include "imaging/CTransBmp.h"

// While locating (and when nothing was found) kNoAnchor, else the kind of anchor found.
extern int g_anchorMode;
constexpr int kNoAnchor = 0;
constexpr int kBoardAnchor = 1;
constexpr int kResultsAnchor = 2;
// The last search found the anchor and the game window kept its identity and size.
extern bool g_areaFound;
// Centre of the last anchor template found (window coordinates).
extern POINT g_anchorHit;
// Sector of the last anchor search: 1 to 6, or 7 around the last hit.
extern int g_searchSector;
// The last results-screen anchor lay left of a third of the window width.
extern bool g_anchorLeftThird;
// A Ctrl+0 zoom reset is due for the current game window.
extern bool g_browserZoomPending;
extern DWORD g_windowSwitchTick;
extern HWND g_previousGameWindow;
extern RECT g_previousWindowRect;
extern RECT g_gameWindowRect;

// Twelve '.' once the main dialog is initialised; every state read starts from it.
extern GameStateString g_emptyGameState;

// Numbers read on the board screen.
extern int g_smallCount;
extern int g_yellowScore;
extern int g_greenScore;
// A pop-up became the game window during the current read.
extern bool g_popupHandled;

// Pictures for the board display: the board area, and the first picture of each
// region taken while its flag was set.
extern CTransBmp g_boardImage;
extern RECT g_boardRect;
extern CTransBmp g_regionImages[kFlagCount];
