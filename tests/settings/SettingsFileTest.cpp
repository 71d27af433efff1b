// The settings file: real "Kelzor.ini" files read and written through the platform.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "settings/CConfig.h"
#include "settings/SettingsFile.h"
#include "tests/common/ExclusiveHold.h"

namespace {

// What GlobalsText gives with every setting at its default; each case compares whole lines, so any
// wrong field shows in the failure with both lines.
const char kDefaults[] =
    "speed 7, hint 1, tray 0, top 1, again 1, time 6, sound 0 'Kelzor.wav', join 1, robot 1";

// Lists the fields in a fixed order so that an expected result is a single string.
std::string Text(const SettingsValues& v) {
  char text[400];
  std::snprintf(text, sizeof(text),
                "speed %d, hint %d, tray %d, top %d, again %d, time %d, sound %d '%s', "
                "join %d, robot %d",
                v.playSpeed, v.alwaysHint, v.minimizeToTray, v.alwaysOnTop, v.alwaysPlayAgain,
                v.playTime, v.playSoundOnStart, v.soundFile.c_str(), v.allowJoiningPlayer,
                v.playRobotForMissing);
  return text;
}

// Copies the globals into a SettingsValues so that one formatter serves both the values written
// and the globals loaded.
std::string GlobalsText() {
  SettingsValues v;
  v.playSpeed = g_playSpeed;
  v.alwaysHint = g_alwaysHint;
  v.minimizeToTray = g_minimizeToTray;
  v.alwaysOnTop = g_alwaysOnTop;
  v.alwaysPlayAgain = g_alwaysPlayAgain;
  v.playTime = g_playTime;
  v.playSoundOnStart = g_playSoundOnStart;
  v.soundFile = g_soundFile;
  v.allowJoiningPlayer = g_allowJoiningPlayer;
  v.playRobotForMissing = g_playRobotForMissing;
  return Text(v);
}

// Values that no load gives, so a key left unread shows.
void MarkGlobals() {
  g_playSpeed = 99;
  // Each flag takes the opposite of its default, so even a key that falls back to its default
  // visibly changes the value.
  g_alwaysHint = !kDefaultAlwaysHint;
  g_minimizeToTray = !kDefaultMinimizeToTray;
  g_alwaysOnTop = !kDefaultAlwaysOnTop;
  g_alwaysPlayAgain = !kDefaultAlwaysPlayAgain;
  g_playTime = 99;
  g_playSoundOnStart = !kDefaultPlaySoundOnStart;
  g_soundFile = "unread";
  g_allowJoiningPlayer = !kDefaultAllowJoiningPlayer;
  g_playRobotForMissing = !kDefaultPlayRobotForMissing;
}

// Puts back the values of a default SettingsValues so that later tests in the process start from
// them; each test here ends with it.
void ResetGlobals() {
  SettingsValues defaults;
  g_playSpeed = defaults.playSpeed;
  g_alwaysHint = defaults.alwaysHint;
  g_minimizeToTray = defaults.minimizeToTray;
  g_alwaysOnTop = defaults.alwaysOnTop;
  g_alwaysPlayAgain = defaults.alwaysPlayAgain;
  g_playTime = defaults.playTime;
  g_playSoundOnStart = defaults.playSoundOnStart;
  g_soundFile = defaults.soundFile;
  g_allowJoiningPlayer = defaults.allowJoiningPlayer;
  g_playRobotForMissing = defaults.playRobotForMissing;
}

bool FileExists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string ReadFile(const std::string& path) {
  // Binary mode keeps the bytes as stored, so a before-and-after comparison catches any rewrite,
  // line endings included.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Text mode turns each newline into a carriage return and newline on this platform; the temporary
// stream is closed at the end of the statement, before anything reads the file.
void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// The file's non-empty lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // The file is read in binary, so the carriage return of each line ending is still there; blank
    // lines are dropped so that spacing between sections does not matter.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

}  // namespace

// Uses the test program's own settings file path, deleting the file before each case and after the
// last.
TEST(LoadSettings, KeysDefaultsAndRules) {
  const std::string path = CConfig().Path();
  ASSERT_FALSE(path.empty());
  // Speeds 0, 11 and -3 fall back to 7, while 1 and 10 stand; play times 3 and -1 turn play-again
  // on, while 6 and 7 leave it as read; the join and robot keys take no colon and the others need
  // one; an empty sound file stays empty.
  struct Case {
    const char* name;
    const char* ini;  // null: no file
    const char* want;
  } cases[] = {
      {"no file", nullptr, kDefaults},
      {"every key",
       "[SPEED]\nPlaySpeed:=3\n"
       "[GENERAL]\nAlwaysHint:=0\nMinimizeToTray:=1\nAlwaysOnTop:=0\n"
       "[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=6\nJoiningPlayer=0\nMissingPlayer=0\n"
       "[SOUND]\nPlaySoundOnStart2:=1\nSoundFile:=sounds\\a.wav\n",
       "speed 3, hint 0, tray 1, top 0, again 0, time 6, sound 1 'sounds\\a.wav', join 0, "
       "robot 0"},
      {"speed 0", "[SPEED]\nPlaySpeed:=0\n", kDefaults},
      {"speed 11", "[SPEED]\nPlaySpeed:=11\n", kDefaults},
      {"speed -3", "[SPEED]\nPlaySpeed:=-3\n", kDefaults},
      {"speed 1", "[SPEED]\nPlaySpeed:=1\n",
       "speed 1, hint 1, tray 0, top 1, again 1, time 6, sound 0 'Kelzor.wav', join 1, robot 1"},
      {"speed 10", "[SPEED]\nPlaySpeed:=10\n",
       "speed 10, hint 1, tray 0, top 1, again 1, time 6, sound 0 'Kelzor.wav', join 1, robot 1"},
      {"time 3 forces play again", "[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=3\n",
       "speed 7, hint 1, tray 0, top 1, again 1, time 3, sound 0 'Kelzor.wav', join 1, robot 1"},
      {"time -1 forces play again", "[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=-1\n",
       "speed 7, hint 1, tray 0, top 1, again 1, time -1, sound 0 'Kelzor.wav', join 1, robot 1"},
      {"time 7 is used as read", "[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=7\n",
       "speed 7, hint 1, tray 0, top 1, again 0, time 7, sound 0 'Kelzor.wav', join 1, robot 1"},
      {"any non-zero is on", "[GENERAL]\nAlwaysHint:=5\nAlwaysOnTop:=-1\nMinimizeToTray:=2\n",
       "speed 7, hint 1, tray 1, top 1, again 1, time 6, sound 0 'Kelzor.wav', join 1, robot 1"},
      {"colon spelt wrong",
       "[SPEED]\nPlaySpeed=5\n[AUTO-PLAY]\nJoiningPlayer:=0\nMissingPlayer:=0\n", kDefaults},
      {"empty values", "[SPEED]\nPlaySpeed:=\n[SOUND]\nSoundFile:=\n",
       "speed 7, hint 1, tray 0, top 1, again 1, time 6, sound 0 '', join 1, robot 1"},
  };
  for (const Case& c : cases) {
    DeleteFileA(path.c_str());
    if (c.ini) WriteFile(path, c.ini);
    // Kept to prove below that loading leaves the file byte for byte as it was.
    const std::string before = c.ini ? ReadFile(path) : "";
    MarkGlobals();
    // Set so that the test can see the load clear it.
    g_settingsFileUnread = true;
    const SettingsFileState state = LoadSettings();
    EXPECT_EQ(c.want, GlobalsText()) << c.name;
    // A file that exists reads as kRead even when every key in it is rejected.
    EXPECT_EQ(c.ini ? SettingsFileState::kRead : SettingsFileState::kMissing, state) << c.name;
    EXPECT_FALSE(g_settingsFileUnread) << c.name;
    // Reading neither creates nor corrects the file.
    EXPECT_EQ(c.ini != nullptr, FileExists(path)) << c.name;
    if (c.ini) {
      EXPECT_EQ(before, ReadFile(path)) << c.name;
    }
  }
  DeleteFileA(path.c_str());
  ResetGlobals();
}

TEST(WriteSettings, NewFileInSaveOrderAndReadBack) {
  char module[MAX_PATH];
  GetModuleFileNameA(nullptr, module, MAX_PATH);
  std::string folder = module;
  folder = folder.substr(0, folder.rfind('\\')) + "\\save-test";
  CreateDirectoryA(folder.c_str(), nullptr);
  // The executable path is made up; only its folder matters, since the settings file is Kelzor.ini
  // beside it.
  const CConfig config((folder + "\\tool.exe").c_str());
  const std::string path = config.Path();
  ASSERT_EQ(folder + "\\Kelzor.ini", path);
  DeleteFileA(path.c_str());

  SettingsValues values;
  values.playSpeed = 3;
  values.alwaysHint = false;
  values.minimizeToTray = true;
  values.alwaysOnTop = false;
  // Play-again is on here, so the rule that forces it for a play time of -1 does not change the
  // values read back.
  values.alwaysPlayAgain = true;
  values.playTime = -1;  // nothing chosen in the list
  values.playSoundOnStart = true;
  values.soundFile = "F:\\Music\\a.wav";
  values.allowJoiningPlayer = false;
  values.playRobotForMissing = false;
  EXPECT_TRUE(WriteSettings(config, values));

  // Comparing only non-empty lines leaves line endings and blank lines between sections free; the
  // order, the names and the colons are fixed.
  const std::vector<std::string> want = {"[SPEED]",
                                         "PlaySpeed:=3",
                                         "[GENERAL]",
                                         "AlwaysHint:=0",
                                         "MinimizeToTray:=1",
                                         "AlwaysOnTop:=0",
                                         "[AUTO-PLAY]",
                                         "AlwaysPlayAgain:=1",
                                         "PlayTime:=-1",
                                         "JoiningPlayer=0",
                                         "MissingPlayer=0",
                                         "[SOUND]",
                                         "PlaySoundOnStart2:=1",
                                         "SoundFile:=F:\\Music\\a.wav"};
  EXPECT_EQ(want, Lines(ReadFile(path)));

  MarkGlobals();
  // Reading the written file back gives exactly the values saved.
  LoadSettings(config);
  EXPECT_EQ(Text(values), GlobalsText());

  // A folder that does not exist: the failure is reported and nothing is made.
  const CConfig nowhere((folder + "\\missing\\tool.exe").c_str());
  EXPECT_FALSE(WriteSettings(nowhere, values));
  EXPECT_FALSE(FileExists(nowhere.Path()));

  DeleteFileA(path.c_str());
  RemoveDirectoryA(folder.c_str());
  ResetGlobals();
}

// A settings path that does not fit 260 characters is never cut: nothing is read or
// written, and the settings keep their defaults.
TEST(CConfig, PathTooLongForTheBuffer) {
  // With a folder 248 characters long, the path is 248 + 11 for \Kelzor.ini = 259 characters plus
  // the terminator, exactly 260; one character more no longer fits.
  struct Case {
    size_t folderLength;  // "C:\aaa...", then "\tool.exe"
    bool fits;
  } cases[] = {
      {100, true},
      {248, true},  // "\Kelzor.ini" and its end just fit
      {249, false},
      {400, false},
  };
  for (const Case& c : cases) {
    // Three characters go to C:\, so the folder string is exactly folderLength long.
    const std::string folder = "C:\\" + std::string(c.folderLength - 3, 'a');
    const CConfig config((folder + "\\tool.exe").c_str());
    EXPECT_EQ(c.fits, config.HasPath()) << c.folderLength;
    if (c.fits) {
      EXPECT_EQ(folder + "\\Kelzor.ini", config.Path()) << c.folderLength;
      continue;
    }
    // Without a path, writes fail and GetString gives back the default it is passed.
    EXPECT_STREQ("", config.Path()) << c.folderLength;
    EXPECT_FALSE(WriteSettings(config, SettingsValues())) << c.folderLength;
    EXPECT_FALSE(config.WriteString("SOUND", "SoundFile:", "x")) << c.folderLength;
    EXPECT_EQ("Kelzor.wav", config.GetString("SOUND", "SoundFile:", "Kelzor.wav"));
    MarkGlobals();
    // Unlike a held file, a path that does not fit counts as missing, and the globals go to their
    // defaults.
    EXPECT_EQ(SettingsFileState::kMissing, LoadSettings(config)) << c.folderLength;
    EXPECT_EQ(kDefaults, GlobalsText()) << c.folderLength;
  }
  ResetGlobals();
}

namespace {

// A settings file of its own in a folder beside the test program, so that tests run side by
// side never share one.
class OwnSettingsFile {
public:
  // The folder is named after the test and sits beside the test program.
  explicit OwnSettingsFile(const char* name) {
    char module[MAX_PATH];
    GetModuleFileNameA(nullptr, module, MAX_PATH);
    m_folder = module;
    m_folder = m_folder.substr(0, m_folder.rfind('\\')) + "\\" + name;
    CreateDirectoryA(m_folder.c_str(), nullptr);
  }
  // The file goes first because RemoveDirectoryA removes only an empty folder.
  ~OwnSettingsFile() {
    DeleteFileA(Config().Path());
    RemoveDirectoryA(m_folder.c_str());
  }
  // Builds a new CConfig on each call, for the made-up executable in this folder, so Path is the
  // folder's Kelzor.ini.
  CConfig Config() const { return CConfig((m_folder + "\\tool.exe").c_str()); }
  std::string Path() const { return Config().Path(); }

private:
  std::string m_folder;
};

const char kPlayerFile[] =
    "[SPEED]\nPlaySpeed:=4\n[GENERAL]\nAlwaysOnTop:=0\n[SOUND]\nSoundFile:=bell.wav\n";
// What loading kPlayerFile gives: its three keys, and the defaults for the rest.
const char kPlayerValues[] =
    "speed 4, hint 1, tray 0, top 0, again 1, time 6, sound 0 'bell.wav', join 1, robot 1";

}  // namespace

// A file another program holds for a moment is waited for and read, not taken for missing.
TEST(LoadSettings, FileHeldForAMomentIsReadOnceReleased) {
  const OwnSettingsFile file("held-moment");
  const std::string path = file.Path();
  WriteFile(path, kPlayerFile);
  // Releases at 100 ms and at 600 ms both fall within the load's wait, since each must read as
  // kRead.
  for (int releaseAfterMs : {100, 600}) {
    // The hold takes the file and lets it go after releaseAfterMs, during the load.
    ExclusiveHold hold(path, releaseAfterMs);
    ASSERT_TRUE(hold.Held());
    MarkGlobals();
    EXPECT_EQ(SettingsFileState::kRead, LoadSettings(file.Config())) << releaseAfterMs;
    EXPECT_EQ(kPlayerValues, GlobalsText()) << releaseAfterMs;
    EXPECT_FALSE(g_settingsFileUnread) << releaseAfterMs;
  }
  ResetGlobals();
}

// A file held for longer than the wait is not read as missing: the globals keep what they
// hold (the defaults at start-up), and the file is left as it is.
TEST(LoadSettings, FileHeldThroughoutIsNotTakenForMissing) {
  const OwnSettingsFile file("held-throughout");
  const std::string path = file.Path();
  WriteFile(path, kPlayerFile);
  const std::string before = ReadFile(path);
  {
    // With no time given, the hold lasts until this block closes.
    ExclusiveHold hold(path);
    ASSERT_TRUE(hold.Held());
    MarkGlobals();
    // A snapshot of the marked values, to show that the load changes none of them.
    const std::string marked = GlobalsText();
    EXPECT_EQ(SettingsFileState::kUnreadable, LoadSettings(file.Config()));
    EXPECT_EQ(marked, GlobalsText());
    // The unread flag stays set, unlike for a missing file.
    EXPECT_TRUE(g_settingsFileUnread);
  }
  // After the hold ends the file is unchanged: the failed load wrote nothing.
  EXPECT_EQ(before, ReadFile(path));

  // Released, it reads as usual.
  EXPECT_EQ(SettingsFileState::kRead, LoadSettings(file.Config()));
  // The same load now reads the file and clears the flag.
  EXPECT_EQ(kPlayerValues, GlobalsText());
  EXPECT_FALSE(g_settingsFileUnread);
  ResetGlobals();
}
