#pragma once
// The settings file "Kelzor.ini" beside the executable, read and written through the
// platform's private-profile functions. Built on the stack for one load or one save; it
// holds no open file.
#include "settings/Settings.h"

class CConfig {
public:
  static const int kPathSize = 260;  // MAX_PATH

  // The settings file beside this program's executable.
  CConfig();
  // The settings file beside the executable at modulePath.
  explicit CConfig(const char* modulePath);
  virtual ~CConfig();

  // False when the file's path did not fit kPathSize: reads then give their defaults and
  // writes do nothing.
  bool HasPath() const { return path[0] != '\0'; }
  const char* Path() const { return path; }

  int GetInt(const char* section, const char* key, int defaultValue) const;
  // A missing key gives defaultValue; a key with an empty value gives "".
  SettingsString GetString(const char* section, const char* key, const char* defaultValue) const;
  // True when the value reached the file.
  bool WriteInt(const char* section, const char* key, int value) const;
  bool WriteString(const char* section, const char* key, const char* value) const;

private:
  void SetPathBeside(const char* modulePath);

  char path[kPathSize];
};
