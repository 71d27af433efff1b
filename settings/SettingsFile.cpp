/*
 * Loads and saves the ten settings through a CConfig. LoadSettings first opens the file itself
 * with ReadHold, which decides whether the file is read, missing or unreadable and keeps a handle
 * open while each key is read by name from its section. Only a readable or missing file updates
 * the globals, which are then brought into range. WriteSettings writes each value of a
 * SettingsValues record and leaves the globals alone.
 */
#include "settings/SettingsFile.h"

#include <windows.h>

// Starts false; each LoadSettings sets or clears it.
bool g_settingsFileUnread = false;

namespace {
// A sharing violation passes in a moment; a file shut for longer is reported instead.
const DWORD kOpenWaitMs = 2000;
// With a 50 ms pause and a 2000 ms limit, a shut file is tried about 40 times.
const DWORD kOpenRetryMs = 50;

// The settings file opened for reading while the profile functions read it: they take a
// file they cannot open for a missing one, and another program cannot shut it
// exclusively while this handle is open.
class ReadHold {
public:
  explicit ReadHold(const CConfig& config) {
    if (!config.HasPath()) {
      m_state = SettingsFileState::kMissing;
      return;
    }
    const ULONGLONG start = GetTickCount64();
    for (;;) {
      m_file = CreateFileA(config.Path(), GENERIC_READ,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
      if (m_file != INVALID_HANDLE_VALUE) {
        m_state = SettingsFileState::kRead;
        return;
      }
      const DWORD error = GetLastError();
      // A missing file or folder ends the wait at once, and the profile reads then give their
      // defaults.
      if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
        m_state = SettingsFileState::kMissing;
        return;
      }
      // Any other failure, such as a sharing violation, is retried until 2000 ms have passed since
      // the first attempt.
      if (GetTickCount64() - start >= kOpenWaitMs) {
        m_state = SettingsFileState::kUnreadable;
        return;
      }
      Sleep(kOpenRetryMs);
    }
  }
  ~ReadHold() {
    if (m_file != INVALID_HANDLE_VALUE) CloseHandle(m_file);
  }
  ReadHold(const ReadHold&) = delete;
  ReadHold& operator=(const ReadHold&) = delete;

  SettingsFileState State() const { return m_state; }

private:
  HANDLE m_file = INVALID_HANDLE_VALUE;
  SettingsFileState m_state = SettingsFileState::kMissing;
};

struct Key {
  const char* section;
  const char* name;  // the colon belongs to the name where there is one
};
// These section and key names are the ones in the file; renaming one makes an existing file read
// that key as its default.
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

// Any non-zero number reads as true, so 2 counts as on. The overload follows the default's type,
// so a key given an int default takes the int overload.
bool Get(const CConfig& config, const Key& key, bool defaultValue) {
  return config.GetInt(key.section, key.name, defaultValue ? 1 : 0) != 0;
}

// Booleans arrive here as 1 or 0.
bool Write(const CConfig& config, const Key& key, int value) {
  return config.WriteInt(key.section, key.name, value);
}
}  // namespace

SettingsFileState LoadSettings() { return LoadSettings(CConfig()); }

SettingsFileState LoadSettings(const CConfig& config) {
  // The hold lives until this function returns, so every read below happens while the handle is
  // open.
  const ReadHold hold(config);
  // Set or cleared on every load, so a later load that reads or misses the file clears an earlier
  // failure.
  g_settingsFileUnread = hold.State() == SettingsFileState::kUnreadable;
  // The globals keep what they held.
  if (g_settingsFileUnread) return hold.State();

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

  // A speed of 0 or 11 falls back to 7.
  if (g_playSpeed < 1 || g_playSpeed > 10) g_playSpeed = kDefaultPlaySpeed;
  // The play-time limit works by clearing AlwaysPlayAgain when the time runs out.
  if (g_playTime < 6 && !g_alwaysPlayAgain) g_alwaysPlayAgain = true;
  return hold.State();
}

bool WriteSettings(const SettingsValues& values) { return WriteSettings(CConfig(), values); }

bool WriteSettings(const CConfig& config, const SettingsValues& values) {
  // The &= on a bool does not short-circuit, so a failed write does not stop the later ones.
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
