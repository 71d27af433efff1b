#pragma once
// Where the executable lies, and file names taken relative to it (the start-up sound and
// the options dialog's sound test).
#include "settings/Settings.h"

// The executable's full path; empty when it does not fit 260 characters (a cut path would
// name another file).
SettingsString GetModulePath();
// The executable's folder without a trailing backslash; empty when the path is unknown.
SettingsString GetModuleFolder();

// fileName unchanged when it carries a drive letter; otherwise fileName taken relative to
// baseFolder, whose slashes become backslashes and whose runs of backslashes become one
// (a share's two leading ones stay two). "E:/Games//Tool/" and "sounds\a.wav" give
// "E:\Games\Tool\sounds\a.wav". Empty when a relative name meets an empty baseFolder (the
// executable's folder unknown): the caller then has no file to look for.
SettingsString MakeAbsolutePath(SettingsString baseFolder, const char* fileName);
