#pragma once
// The ten user settings, with their defaults until LoadSettings reads "Kelzor.ini", and the
// flag that tells the engine the user confirmed new options. No Windows include: the
// engine reads g_settingsChanged and builds natively.
#include <string>

// Text of a setting. The framework's CString takes its place once the framework has one.
using SettingsString = std::string;

// The defaults: the globals' start values, what a missing key reads as, and what the
// options dialog's "Default" puts back.
const int kDefaultPlaySpeed = 7;
const bool kDefaultAlwaysHint = true;
const bool kDefaultMinimizeToTray = false;
const bool kDefaultAlwaysOnTop = true;
const bool kDefaultAlwaysPlayAgain = true;
const int kDefaultPlayTime = 6;
const bool kDefaultPlaySoundOnStart = false;
const char kDefaultSoundFile[] = "Kelzor.wav";
const bool kDefaultAllowJoiningPlayer = true;
const bool kDefaultPlayRobotForMissing = true;

// 1 (fastest) to 10: g_playSpeed x 301 ms between clicks and between auto-play steps.
extern int g_playSpeed;
// Show the hint continuously while auto-play is off; also sets how the display blinks it.
extern bool g_alwaysHint;
// Minimizing hides the window into the tray.
extern bool g_minimizeToTray;
// The main window is topmost.
extern bool g_alwaysOnTop;
// Auto-play goes on into the next game from the end-of-game screens.
extern bool g_alwaysPlayAgain;
// Play-time limit: index of "1 hour", "2 hour", "4 hour", "8 hour", "16 hour", "24 hour",
// "Never Stop" (6).
extern int g_playTime;
// Play g_soundFile once at start-up.
extern bool g_playSoundOnStart;
// Taken relative to the executable's folder unless it carries a drive letter.
extern SettingsString g_soundFile;
// "Joining Player" pop-up: answered Yes when on, No when off.
extern bool g_allowJoiningPlayer;
// "Waiting for Player" pop-up: Start Game (a robot plays the missing seat) when on,
// left alone when off.
extern bool g_playRobotForMissing;

// Raised when the options dialog closes with OK; cleared by Engine::GetActions, which then
// takes the position as new.
extern bool g_settingsChanged;

// The pause between two clicks or two auto-play steps at the current speed.
unsigned PlayDelayMs();
