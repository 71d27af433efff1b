/*
 * Start values of the play settings; speed 7 gives pauses of 2107 ms.
 */
#include "PlaySettings.h"

bool g_autoPlay = false;
bool g_playHintOnce = false;
bool g_alwaysPlayAgain = true;
int g_playSpeed = 7;

unsigned PlayDelayMs() {
  return static_cast<unsigned>(g_playSpeed) * 301u;
}
