#pragma once
// What the action player obeys: the switches the application sets (the main dialog and its
// buttons, or a driver) and the screen reader reads. User-interface thread only.
#include <windows.h>

// The assistant's own main window: never taken as the game window.
extern HWND g_mainWindow;
// Auto-play is on; the action player stops between actions when it goes off.
extern bool g_autoPlay;
// The running auto-play is a Play-Hint run of one move: the end-of-game buttons
// (actions 3 and 6) are clicked even with g_alwaysPlayAgain off.
extern bool g_playHintOnce;
// Counts what ends a move in flight: a modal dialog opening over the main window, or the
// window closing. The action player drops the rest of its list when it changes during a
// wait between two clicks: the list was read before, and nothing may be clicked for a
// window that has gone.
extern unsigned g_moveBreaks;
