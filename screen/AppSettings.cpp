/*
 * Storage and starting values of the settings globals that the screen reader reads.
 */
#include "AppSettings.h"

HWND g_mainWindow = nullptr;
bool g_allowJoiningPlayer = true;
bool g_playRobotForMissing = true;
