#include <windows.h>

#include "resources/resource.h"

// The main window loads these at start-up; the dialogs tests load them here.
HICON g_browseIcon = static_cast<HICON>(
    LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_OPEN_FOLDER), IMAGE_ICON, 16, 16, 0));
HICON g_testSoundIcon = static_cast<HICON>(
    LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_PLAY), IMAGE_ICON, 16, 16, 0));
