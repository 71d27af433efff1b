#pragma once
// Loading the ten settings from "Kelzor.ini" into their globals, and saving them as the
// options dialog does.
#include "settings/CConfig.h"
#include "settings/Settings.h"

// Reads the ten settings into their globals; a missing file or key gives the default. A
// PlaySpeed outside 1..10 becomes 7, and a PlayTime below 6 forces AlwaysPlayAgain on;
// the file itself is not corrected.
void LoadSettings();
void LoadSettings(const CConfig& config);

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
