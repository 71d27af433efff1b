#pragma once
// The support library's bug-report window: one at a time, on the caller's thread, closed
// by its own button or its close box.
#include <windows.h>

// Opens the window for a report from source about the game window (null: none known), or
// brings the open one to the front. The window that shows.
HWND OpenBugReportWindow(HINSTANCE module, const char* source, HWND gameWindow);
