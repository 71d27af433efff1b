/*
 * Storage for the play switches, all starting cleared: null, false, zero.
 */
#include "screen/PlayControl.h"

HWND g_mainWindow = nullptr;
bool g_autoPlay = false;
bool g_playHintOnce = false;
unsigned g_moveBreaks = 0;
