#include "settings/SettingsFile.h"

namespace {
struct Key {
  const char* section;
  const char* name;  // the colon belongs to the name where there is one
};
const Key kPlaySpeed{"SPEED", "PlaySpeed:"};
const Key kAlwaysHint{"GENERAL", "AlwaysHint:"};
const Key kMinimizeToTray{"GENERAL", "MinimizeToTray:"};
const Key kAlwaysOnTop{"GENERAL", "AlwaysOnTop:"};
const Key kAlwaysPlayAgain{"AUTO-PLAY", "AlwaysPlayAgain:"};
const Key kPlayTime{"AUTO-PLAY", "PlayTime:"};
const Key kPlaySoundOnStart{"SOUND", "PlaySoundOnStart2:"};
const Key kSoundFile{"SOUND", "SoundFile:"};
const Key kJoiningPlayer{"AUTO-PLAY", "JoiningPlayer"};
const Key kMissingPlayer{"AUTO-PLAY", "MissingPlayer"};

int Get(const CConfig& config, const Key& key, int defaultValue) {
  return config.GetInt(key.section, key.name, defaultValue);
}

bool Get(const CConfig& config, const Key& key, bool defaultValue) {
  return config.GetInt(key.section, key.name, defaultValue ? 1 : 0) != 0;
}

bool Write(const CConfig& config, const Key& key, int value) {
  return config.WriteInt(key.section, key.name, value);
}
}  // namespace

void LoadSettings() { LoadSettings(CConfig()); }

void LoadSettings(const CConfig& config) {
  g_playSpeed = Get(config, kPlaySpeed, kDefaultPlaySpeed);
  g_alwaysHint = Get(config, kAlwaysHint, kDefaultAlwaysHint);
  g_minimizeToTray = Get(config, kMinimizeToTray, kDefaultMinimizeToTray);
  g_alwaysOnTop = Get(config, kAlwaysOnTop, kDefaultAlwaysOnTop);
  g_alwaysPlayAgain = Get(config, kAlwaysPlayAgain, kDefaultAlwaysPlayAgain);
  g_playTime = Get(config, kPlayTime, kDefaultPlayTime);
  g_playSoundOnStart = Get(config, kPlaySoundOnStart, kDefaultPlaySoundOnStart);
  g_soundFile = config.GetString(kSoundFile.section, kSoundFile.name, kDefaultSoundFile);
  g_allowJoiningPlayer = Get(config, kJoiningPlayer, kDefaultAllowJoiningPlayer);
  g_playRobotForMissing = Get(config, kMissingPlayer, kDefaultPlayRobotForMissing);

  if (g_playSpeed < 1 || g_playSpeed > 10) g_playSpeed = kDefaultPlaySpeed;
  // The play-time limit works by clearing AlwaysPlayAgain when the time runs out.
  if (g_playTime < 6 && !g_alwaysPlayAgain) g_alwaysPlayAgain = true;
}

bool WriteSettings(const SettingsValues& values) { return WriteSettings(CConfig(), values); }

bool WriteSettings(const CConfig& config, const SettingsValues& values) {
  bool ok = Write(config, kPlaySpeed, values.playSpeed);
  ok &= Write(config, kAlwaysHint, values.alwaysHint);
  ok &= Write(config, kMinimizeToTray, values.minimizeToTray);
  ok &= Write(config, kAlwaysOnTop, values.alwaysOnTop);
  ok &= Write(config, kAlwaysPlayAgain, values.alwaysPlayAgain);
  ok &= Write(config, kPlayTime, values.playTime);
  ok &= Write(config, kJoiningPlayer, values.allowJoiningPlayer);
  ok &= Write(config, kMissingPlayer, values.playRobotForMissing);
  ok &= Write(config, kPlaySoundOnStart, values.playSoundOnStart);
  ok &= config.WriteString(kSoundFile.section, kSoundFile.name, values.soundFile.c_str());
  return ok;
}
