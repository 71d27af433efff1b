#pragma once
// Settings and flags that decide what the action player may click. Defined here with
// their start values; the application's settings file and buttons change them.

// Auto-play is on; the player stops between actions when it goes off.
extern bool g_autoPlay;
// The running auto-play is a Play-Hint run of one move: the end-of-game buttons
// (actions 3 and 6) are clicked even with g_alwaysPlayAgain off.
extern bool g_playHintOnce;
// Auto-play goes on into the next game from the end-of-game screens.
extern bool g_alwaysPlayAgain;
// 1 (fastest) to 10: g_playSpeed x 301 ms between actions and between auto-play steps.
extern int g_playSpeed;

// The pause between two actions or two steps at the current speed.
unsigned PlayDelayMs();
