#pragma once
// Globals of the application that the screen reader reads. Defined here with their
// defaults until the application loads them from its settings file.
#include <windows.h>

// The assistant's own main window: never taken as the game window.
extern HWND g_mainWindow;
// "Joining Player" pop-up: answered Yes when on, No when off.
extern bool g_allowJoiningPlayer;
// "Waiting for Player" pop-up: Start Game (a robot plays the missing seat) when on,
// left alone when off.
extern bool g_playRobotForMissing;
