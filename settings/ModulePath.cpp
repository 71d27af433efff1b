#include "settings/ModulePath.h"

#include <windows.h>
#include <mbstring.h>

namespace {
// One character: two bytes for a double-byte character, so that its trail byte is never
// taken for a backslash.
size_t CharLength(const SettingsString& text, size_t at) {
  return at + 1 < text.size() && IsDBCSLeadByte(static_cast<BYTE>(text[at])) ? 2 : 1;
}

bool IsSeparator(const SettingsString& text, size_t at) {
  return CharLength(text, at) == 1 && (text[at] == '\\' || text[at] == '/');
}

// Slashes become backslashes and every run of them one, ending with exactly one. A share
// ("\\server\share") keeps its two leading backslashes: with one it would name a folder on
// the current drive.
SettingsString NormalisedFolder(const SettingsString& folder) {
  SettingsString result;
  bool endsWithSeparator = false;
  size_t start = 0;
  if (folder.size() >= 2 && IsSeparator(folder, 0) && IsSeparator(folder, 1)) {
    result = "\\\\";
    endsWithSeparator = true;  // the rest of the run is dropped
    start = 2;
  }
  for (size_t at = start, length = 0; at < folder.size(); at += length) {
    length = CharLength(folder, at);
    if (IsSeparator(folder, at)) {
      if (!endsWithSeparator) result += '\\';
      endsWithSeparator = true;
    } else {
      result.append(folder, at, length);
      endsWithSeparator = false;
    }
  }
  if (!endsWithSeparator) result += '\\';
  return result;
}
}  // namespace

SettingsString GetModulePath() {
  char module[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, module, MAX_PATH);
  // A full buffer means the path was cut (and, on older systems, not terminated).
  if (length == 0 || length >= MAX_PATH) return SettingsString();
  return SettingsString(module, length);
}

SettingsString GetModuleFolder() {
  const SettingsString module = GetModulePath();
  const unsigned char* text = reinterpret_cast<const unsigned char*>(module.c_str());
  const unsigned char* slash = _mbsrchr(text, '\\');
  if (slash == nullptr) return SettingsString();
  return module.substr(0, static_cast<size_t>(slash - text));
}

SettingsString MakeAbsolutePath(SettingsString baseFolder, const char* fileName) {
  // A drive letter: the name as it stands.
  if (fileName[0] != '\0' && fileName[1] == ':') return fileName;
  // No folder to take the name relative to: no path, rather than one on some drive's root.
  if (baseFolder.empty()) return SettingsString();
  // The name's folder, name and extension joined behind the base's drive and folder are
  // the base followed by the name. Joined as strings, no part is ever cut (the platform's
  // split empties parts of more than 255 characters, so a long full path would lose its
  // drive and be taken for a relative one).
  return NormalisedFolder(baseFolder) + fileName;
}
