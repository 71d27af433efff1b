/*
 * Builds the settings file's path once, in the constructor, and hands it to each private-profile
 * read or write. An empty path turns reads into their defaults and writes into failures.
 */
#include "settings/CConfig.h"

#include <windows.h>
#include <mbstring.h>

#include <cstdio>
#include <cstring>

#include "settings/ModulePath.h"

namespace {
const char kFileName[] = "Kelzor.ini";
const DWORD kStringBufferSize = 32767;
}  // namespace

// An empty module path holds no backslash, so the path stays empty and HasPath is false.
CConfig::CConfig() : CConfig(GetModulePath().c_str()) {}

CConfig::CConfig(const char* modulePath) {
  path[0] = '\0';
  SetPathBeside(modulePath);
}

CConfig::~CConfig() = default;

// Everything after the last backslash becomes "Kelzor.ini"; when that does not fit, the
// path stays empty rather than cut, so no other file is ever read or written.
void CConfig::SetPathBeside(const char* modulePath) {
  const unsigned char* text = reinterpret_cast<const unsigned char*>(modulePath);
  const unsigned char* slash = _mbsrchr(text, '\\');
  if (slash == nullptr) return;
  // The folder keeps its backslash: for C:\Tools\bot.exe it is the 9 bytes C:\Tools\, giving
  // C:\Tools\Kelzor.ini. sizeof(kFileName) counts the terminator.
  size_t folderLength = static_cast<size_t>(slash - text) + 1;
  if (folderLength + sizeof(kFileName) > sizeof(path)) return;
  std::memcpy(path, modulePath, folderLength);
  std::memcpy(path + folderLength, kFileName, sizeof(kFileName));
}

int CConfig::GetInt(const char* section, const char* key, int defaultValue) const {
  if (!HasPath()) return defaultValue;
  // The platform returns an unsigned value; the cast back restores the negative numbers that
  // WriteInt writes.
  return static_cast<int>(GetPrivateProfileIntA(section, key, defaultValue, path));
}

SettingsString CConfig::GetString(const char* section, const char* key,
                                  const char* defaultValue) const {
  if (!HasPath()) return defaultValue;
  // The value is read into a buffer of 32767 characters, then cut at its first null and trimmed to
  // fit.
  SettingsString value(kStringBufferSize, '\0');
  GetPrivateProfileStringA(section, key, defaultValue, &value[0], kStringBufferSize, path);
  value.resize(std::strlen(value.c_str()));
  value.shrink_to_fit();
  return value;
}

bool CConfig::WriteInt(const char* section, const char* key, int value) const {
  char text[16];
  // Sixteen bytes hold any int: the longest, -2147483648, needs 12 with its terminator.
  std::snprintf(text, sizeof(text), "%d", value);
  return WriteString(section, key, text);
}

bool CConfig::WriteString(const char* section, const char* key, const char* value) const {
  if (!HasPath()) return false;
  return WritePrivateProfileStringA(section, key, value, path) != FALSE;
}
