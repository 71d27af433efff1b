#pragma once
// The search's random numbers: the C runtime's per-thread generator (state * 214013 + 2531011,
// bits 16 to 30), written out so that the native and the Windows builds draw the same cells
// for the same seed.
#include <cstdint>

void SearchSrand(uint32_t seed);
int SearchRand();  // 0 .. 32767
