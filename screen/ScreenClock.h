#pragma once
// The screen reader's clock goes through this pointer, so a test can set the time to the
// millisecond instead of racing the real tick count.
#include <windows.h>

using TickCountFn = DWORD(WINAPI*)();

// GetTickCount unless a test replaces it.
extern TickCountFn g_screenTickCount;
