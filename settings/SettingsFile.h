#pragma once
// Loading the ten settings from "Kelzor.ini" into their globals, and saving them as the
// options dialog does.
#include "settings/CConfig.h"
#include "settings/Settings.h"

// What a load found of the settings file.
enum class SettingsFileState {
  kRead,
  kMissing,     // no file (or no path for one): the defaults
  kUnreadable,  // there, but another program kept it from being read: nothing was read
};

// Reads the ten settings into their globals; a missing file or key gives the default. A
// PlaySpeed outside 1..10 becomes 7, and a PlayTime below 6 forces AlwaysPlayAgain on;
// the file itself is not corrected. A file that is there but cannot be opened (another
// program holding it exclusively) is tried again for about 2 s; if it stays shut, the
// globals keep what they hold (the defaults at start-up) and g_settingsFileUnread is set.
SettingsFileState LoadSettings();
SettingsFileState LoadSettings(const CConfig& config);

// The settings file was there but the last load could not read it: the player's values in
// it are not the ones in use, so it must not be written over without the player's consent.
extern bool g_settingsFileUnread;

// The ten settings as one record; a default-built one holds the defaults.
struct SettingsValues {
  int playSpeed = kDefaultPlaySpeed;
  bool alwaysHint = kDefaultAlwaysHint;
  bool minimizeToTray = kDefaultMinimizeToTray;
  bool alwaysOnTop = kDefaultAlwaysOnTop;
  bool alwaysPlayAgain = kDefaultAlwaysPlayAgain;
  int playTime = kDefaultPlayTime;  // -1 when no play time was chosen
  bool playSoundOnStart = kDefaultPlaySoundOnStart;
  SettingsString soundFile = kDefaultSoundFile;
  bool allowJoiningPlayer = kDefaultAllowJoiningPlayer;
  bool playRobotForMissing = kDefaultPlayRobotForMissing;
};

// Writes all ten keys in this order: "PlaySpeed:", "AlwaysHint:", "MinimizeToTray:",
// "AlwaysOnTop:", "AlwaysPlayAgain:", "PlayTime:", "JoiningPlayer", "MissingPlayer",
// "PlaySoundOnStart2:", "SoundFile:" (so a new file lists SPEED, GENERAL, AUTO-PLAY, SOUND).
// Every write is tried; true only when all of them reached the file.
bool WriteSettings(const SettingsValues& values);
bool WriteSettings(const CConfig& config, const SettingsValues& values);
