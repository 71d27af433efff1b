/*
 * Points the screen reader's clock at the real system tick count.
 */
#include "screen/ScreenClock.h"

TickCountFn g_screenTickCount = &GetTickCount;
