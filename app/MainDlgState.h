#pragma once
// State of the main dialog's timer loop, steps and statistics that lives for the whole run.
// Plain globals of the user-interface thread; never saved.
#include <windows.h>

#include <cstdint>

// Timers of the main window (WM_TIMER ids).
constexpr UINT_PTR TIMER_HIDE_TO_TRAY = 103;        // 100 ms after a minimize into the tray
constexpr UINT_PTR TIMER_MONITOR = 104;             // 500 ms, the whole run
constexpr UINT_PTR TIMER_AUTOPLAY = 105;            // one auto-play step
constexpr UINT_PTR TIMER_PLAY_TIME_LIMIT = 106;     // the chosen play time has run out
constexpr UINT_PTR TIMER_CLOCK = 107;               // elapsed auto-play time, every second
constexpr UINT_PTR TIMER_SHOW_CLOCK = 108;          // the clock may show, a minute after start
constexpr UINT_PTR TIMER_KEEP_GAME_IN_FRONT = 109;  // brings the game window back to the front
constexpr UINT_PTR TIMER_HINT_WAIT = 110;           // Show Hint waits for the search
constexpr UINT_PTR TIMER_AUTOPLAY_WAIT = 112;       // an auto-play step waits for the search

// Take-over watch: where and since when the primary button has been held still.
extern POINT g_takeOverPoint;
extern DWORD g_takeOverTick;
// The game window was found out of front; it is activated at the next check.
extern bool g_bringToFrontPending;
// GetTickCount of the last Play Hint press.
extern DWORD g_playHintTick;

// Game statistics of this run.
extern int32_t g_gamesPlayed;
extern int32_t g_hiScore;
extern int32_t g_tokens;
// The next finished game may be counted; bonus tokens may be added once.
extern bool g_gameLatch;
extern bool g_bonusLatch;
