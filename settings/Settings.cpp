/*
 * Holds the settings' live values, each starting at its default, and the click pause derived from
 * the speed.
 */
#include "settings/Settings.h"

int g_playSpeed = kDefaultPlaySpeed;
bool g_alwaysHint = kDefaultAlwaysHint;
bool g_minimizeToTray = kDefaultMinimizeToTray;
bool g_alwaysOnTop = kDefaultAlwaysOnTop;
bool g_alwaysPlayAgain = kDefaultAlwaysPlayAgain;
int g_playTime = kDefaultPlayTime;
bool g_playSoundOnStart = kDefaultPlaySoundOnStart;
SettingsString g_soundFile = kDefaultSoundFile;
bool g_allowJoiningPlayer = kDefaultAllowJoiningPlayer;
bool g_playRobotForMissing = kDefaultPlayRobotForMissing;

bool g_settingsChanged = false;

// Speed 7 gives 2107 ms and speed 1 gives 301 ms.
unsigned PlayDelayMs() { return static_cast<unsigned>(g_playSpeed) * 301u; }
