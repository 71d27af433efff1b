/*
 * Holds the run's statistics, counted from zero, with both latches armed.
 */
#include "app/GameStats.h"

int32_t g_gamesPlayed = 0;
int32_t g_hiScore = 0;
int32_t g_tokens = 0;
bool g_gameLatch = true;
bool g_bonusLatch = true;
