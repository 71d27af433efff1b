// The options dialog driven through its controls, as the user would, with the settings
// file beside the test program.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/CBaseTemplateDlg.h"
#include "app/CProgramOptions.h"
#include "app/ShellCalls.h"
#include "resources/resource.h"
#include "settings/CConfig.h"
#include "settings/SettingsFile.h"
#include "tests/dialogs/DialogTestHelpers.h"
#include "tests/common/ExclusiveHold.h"

namespace {

using Lines = std::vector<std::string>;

void SetGlobals(const SettingsValues& v) {
  g_playSpeed = v.playSpeed;
  g_alwaysHint = v.alwaysHint;
  g_minimizeToTray = v.minimizeToTray;
  g_alwaysOnTop = v.alwaysOnTop;
  g_alwaysPlayAgain = v.alwaysPlayAgain;
  g_playTime = v.playTime;
  g_playSoundOnStart = v.playSoundOnStart;
  g_soundFile = v.soundFile;
  g_allowJoiningPlayer = v.allowJoiningPlayer;
  g_playRobotForMissing = v.playRobotForMissing;
}

std::string GlobalsText() {
  char text[400];
  std::snprintf(text, sizeof(text),
                "speed %d, hint %d, tray %d, top %d, again %d, time %d, sound %d '%s', join %d, "
                "robot %d",
                g_playSpeed, g_alwaysHint, g_minimizeToTray, g_alwaysOnTop, g_alwaysPlayAgain,
                g_playTime, g_playSoundOnStart, g_soundFile.c_str(), g_allowJoiningPlayer,
                g_playRobotForMissing);
  return text;
}

// The file's non-empty lines; empty when there is no file.
Lines FileLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  Lines lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

const Lines kDefaultFile = {"[SPEED]",
                            "PlaySpeed:=7",
                            "[GENERAL]",
                            "AlwaysHint:=1",
                            "MinimizeToTray:=0",
                            "AlwaysOnTop:=1",
                            "[AUTO-PLAY]",
                            "AlwaysPlayAgain:=1",
                            "PlayTime:=6",
                            "JoiningPlayer=1",
                            "MissingPlayer=1",
                            "[SOUND]",
                            "PlaySoundOnStart2:=0",
                            "SoundFile:=Kelzor.wav"};

// What the dialog shows with the defaults.
const char kDefaultView[] =
    "top 1, hint 1, tray 0, again 1, time 'Never Stop' on, sound 0 'Kelzor.wav' off off off, "
    "speed 7 'Play Speed        7  ', join Allow, robot Play Robot";

class OptionsDialog : public ::testing::Test {
public:
  void SetUp() override {
    path_ = CConfig().Path();
    ASSERT_FALSE(path_.empty());
    RemoveSettingsFile();
    SetGlobals(SettingsValues());
    g_settingsChanged = false;
    g_settingsFileUnread = false;
    // The main window loads them at start-up.
    g_browseIcon = LoadIcon16(IDI_OPEN_FOLDER);
    g_testSoundIcon = LoadIcon16(IDI_PLAY);
  }
  static HICON LoadIcon16(int id) {
    return static_cast<HICON>(
        LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), IMAGE_ICON, 16, 16, 0));
  }
  void TearDown() override {
    dialog_.DestroyWindow();
    RemoveSettingsFile();
    SetGlobals(SettingsValues());
    g_settingsChanged = false;
    g_settingsFileUnread = false;
  }
  void RemoveSettingsFile() {
    SetFileAttributesA(path_.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(path_.c_str());
    RemoveDirectoryA(path_.c_str());
  }

  void Open() {
    ASSERT_TRUE(dialog_.Create(nullptr));
    dialog_.ShowWindow(SW_SHOWNOACTIVATE);
    PumpMessages();
  }
  HWND Item(int id) const { return GetDlgItem(dialog_.GetSafeHwnd(), id); }
  bool Checked(int id) const {
    return IsDlgButtonChecked(dialog_.GetSafeHwnd(), id) == BST_CHECKED;
  }
  bool Enabled(int id) const { return IsWindowEnabled(Item(id)) != FALSE; }
  std::string Text(int id) const { return WindowText(Item(id)); }
  // The control is clicked as by the mouse; its notification reaches the dialog.
  void Click(int id) { SendMessageA(Item(id), BM_CLICK, 0, 0); }
  void Key(int id, UINT key, int times = 1) {
    for (int i = 0; i < times; ++i) {
      SendMessageA(Item(id), WM_KEYDOWN, key, 0);
      SendMessageA(Item(id), WM_KEYUP, key, 0);
    }
  }
  std::string Selected() const {
    int index = static_cast<int>(SendMessageA(Item(IDC_PLAYTIME), CB_GETCURSEL, 0, 0));
    if (index < 0) return "none";
    char text[64] = "";
    SendMessageA(Item(IDC_PLAYTIME), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
    return text;
  }
  // Every control's state in one line.
  std::string View() const {
    auto onOff = [](bool on) { return on ? "on" : "off"; };
    char text[600];
    std::snprintf(text, sizeof(text),
                  "top %d, hint %d, tray %d, again %d, time '%s' %s, sound %d '%s' %s %s %s, "
                  "speed %d '%s', join %s, robot %s",
                  Checked(IDC_ALWAYS_ON_TOP), Checked(IDC_ALWAYS_HINT),
                  Checked(IDC_MINIMIZE_TO_TRAY), Checked(IDC_ALWAYS_PLAY_AGAIN), Selected().c_str(),
                  onOff(Enabled(IDC_PLAYTIME)), Checked(IDC_PLAY_SOUND_ON_START),
                  Text(IDC_SOUND_FILE).c_str(), onOff(Enabled(IDC_SOUND_FILE)),
                  onOff(Enabled(IDC_TEST_SOUND)), onOff(Enabled(IDC_BROWSE_SOUND)),
                  static_cast<int>(SendMessageA(Item(IDC_SPEED), TBM_GETPOS, 0, 0)),
                  Text(IDC_SPEED_GROUP).c_str(),
                  Checked(IDC_ALLOW_JOINING) == Checked(IDC_DENY_JOINING)
                      ? "both"
                      : (Checked(IDC_ALLOW_JOINING) ? "Allow" : "Deny"),
                  Checked(IDC_PLAY_ROBOT) == Checked(IDC_WAIT_FOR_PLAYER)
                      ? "both"
                      : (Checked(IDC_PLAY_ROBOT) ? "Play Robot" : "Wait"));
    return text;
  }

  std::string path_;
  CProgramOptions dialog_;
};

}  // namespace

TEST_F(OptionsDialog, OpensWithTheDefaultsAndTheSevenPlayTimes) {
  Open();
  EXPECT_EQ(kDefaultView, View());
  EXPECT_EQ("Program options", WindowText(dialog_.GetSafeHwnd()));

  const Lines want = {"1 hour", "2 hour", "4 hour", "8 hour", "16 hour", "24 hour", "Never Stop"};
  Lines entries;
  HWND combo = Item(IDC_PLAYTIME);
  for (int i = 0; i < SendMessageA(combo, CB_GETCOUNT, 0, 0); ++i) {
    char text[64] = "";
    SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
    entries.push_back(text);
  }
  EXPECT_EQ(want, entries);

  EXPECT_EQ(reinterpret_cast<LRESULT>(g_browseIcon),
            SendMessageA(Item(IDC_BROWSE_SOUND), BM_GETIMAGE, IMAGE_ICON, 0));
  EXPECT_EQ(reinterpret_cast<LRESULT>(g_testSoundIcon),
            SendMessageA(Item(IDC_TEST_SOUND), BM_GETIMAGE, IMAGE_ICON, 0));
}

namespace {

// Values unlike the defaults in every setting.
SettingsValues OddValues() {
  SettingsValues odd;
  odd.playSpeed = 2;
  odd.alwaysHint = false;
  odd.minimizeToTray = true;
  odd.alwaysOnTop = false;
  odd.alwaysPlayAgain = true;
  odd.playTime = 1;
  odd.playSoundOnStart = true;
  odd.soundFile = "F:\\Music\\a.wav";
  odd.allowJoiningPlayer = false;
  odd.playRobotForMissing = false;
  return odd;
}

}  // namespace

// Every global lands in its own control; "Default" puts the defaults into the controls
// only, and Cancel then changes neither the file nor a global.
TEST_F(OptionsDialog, ShowsTheGlobalsThenDefaultAndCancelChangeNothing) {
  SetGlobals(OddValues());
  const std::string globals = GlobalsText();
  Open();
  EXPECT_EQ(
      "top 0, hint 0, tray 1, again 1, time '2 hour' on, sound 1 'F:\\Music\\a.wav' on on on, "
      "speed 2 'Play Speed        2  ', join Deny, robot Wait",
      View());

  Click(IDC_DEFAULT);
  EXPECT_EQ(kDefaultView, View());
  Click(IDCANCEL);
  EXPECT_FALSE(dialog_.IsWindowVisible());
  EXPECT_EQ(globals, GlobalsText());
  EXPECT_FALSE(g_settingsChanged);
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(path_.c_str()));
}

TEST_F(OptionsDialog, ControlsFollowEachOther) {
  g_playTime = 42;  // outside the list: nothing selected
  Open();
  EXPECT_EQ("none", Selected());

  // The slider's caption follows it at once; "fast" is left.
  Key(IDC_SPEED, VK_LEFT, 4);
  EXPECT_EQ("Play Speed        3  ", Text(IDC_SPEED_GROUP));
  Key(IDC_SPEED, VK_END);
  EXPECT_EQ("Play Speed        10  ", Text(IDC_SPEED_GROUP));

  // Choosing a play time keeps "Always play again" on; clearing that disables the list and
  // chooses "Never Stop"; turning it on again enables the list and keeps "Never Stop".
  Key(IDC_PLAYTIME, VK_HOME);
  Key(IDC_PLAYTIME, VK_DOWN, 2);
  EXPECT_EQ("4 hour", Selected());
  EXPECT_TRUE(Checked(IDC_ALWAYS_PLAY_AGAIN));
  Click(IDC_ALWAYS_PLAY_AGAIN);
  EXPECT_FALSE(Checked(IDC_ALWAYS_PLAY_AGAIN));
  EXPECT_FALSE(Enabled(IDC_PLAYTIME));
  EXPECT_EQ("Never Stop", Selected());
  Click(IDC_ALWAYS_PLAY_AGAIN);
  EXPECT_TRUE(Enabled(IDC_PLAYTIME));
  EXPECT_EQ("Never Stop", Selected());

  // The start-up sound's box enables its file and both buttons together.
  Click(IDC_PLAY_SOUND_ON_START);
  EXPECT_TRUE(Enabled(IDC_SOUND_FILE) && Enabled(IDC_TEST_SOUND) && Enabled(IDC_BROWSE_SOUND));
  Click(IDC_PLAY_SOUND_ON_START);
  EXPECT_FALSE(Enabled(IDC_SOUND_FILE) || Enabled(IDC_TEST_SOUND) || Enabled(IDC_BROWSE_SOUND));
}

// OK writes the ten keys in their order; "Deny"/"Wait" (or "Allow"/"Play Robot") reach
// their globals at once, the others wait for the caller's reload of the file.
TEST_F(OptionsDialog, OkWritesTheTenKeys) {
  struct Case {
    const char* name;
    SettingsValues start;
    void (*edit)(OptionsDialog*);
    Lines file;
    bool join, robot;
  };
  const Case cases[] = {
      {"every control changed",
       SettingsValues(),
       [](OptionsDialog* t) {
         t->Key(IDC_SPEED, VK_LEFT, 4);
         t->Click(IDC_ALWAYS_HINT);
         t->Click(IDC_MINIMIZE_TO_TRAY);
         t->Click(IDC_ALWAYS_ON_TOP);
         t->Key(IDC_PLAYTIME, VK_HOME);
         t->Key(IDC_PLAYTIME, VK_DOWN, 2);
         t->Click(IDC_PLAY_SOUND_ON_START);
         SetWindowTextA(t->Item(IDC_SOUND_FILE), "sounds\\b.wav");
         t->Click(IDC_DENY_JOINING);
         t->Click(IDC_WAIT_FOR_PLAYER);
       },
       {"[SPEED]", "PlaySpeed:=3", "[GENERAL]", "AlwaysHint:=0", "MinimizeToTray:=1",
        "AlwaysOnTop:=0", "[AUTO-PLAY]", "AlwaysPlayAgain:=1", "PlayTime:=2", "JoiningPlayer=0",
        "MissingPlayer=0", "[SOUND]", "PlaySoundOnStart2:=1", "SoundFile:=sounds\\b.wav"},
       false,
       false},
      {"Default over other values", OddValues(), [](OptionsDialog* t) { t->Click(IDC_DEFAULT); },
       kDefaultFile, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetGlobals(c.start);
    g_settingsChanged = false;
    RemoveSettingsFile();
    Open();
    c.edit(this);
    Click(IDOK);
    EXPECT_FALSE(dialog_.IsWindowVisible());
    EXPECT_TRUE(dialog_.SettingsSaved());
    EXPECT_TRUE(g_settingsChanged);
    EXPECT_EQ(c.file, FileLines(path_));
    EXPECT_EQ(c.join, g_allowJoiningPlayer);
    EXPECT_EQ(c.robot, g_playRobotForMissing);
    EXPECT_EQ(c.start.playSpeed, g_playSpeed);  // the caller reloads the rest
    dialog_.DestroyWindow();
  }
}

// A settings file that cannot be written: the user is told which file, and the dialog's
// values hold for this run.
TEST_F(OptionsDialog, UnwritableFileIsReportedAndTheValuesHold) {
  ASSERT_TRUE(CreateDirectoryA(path_.c_str(), nullptr));  // a folder where the file should be
  Open();
  Key(IDC_SPEED, VK_LEFT, 4);
  Click(IDC_ALWAYS_HINT);
  Key(IDC_PLAYTIME, VK_HOME);
  Click(IDC_DENY_JOINING);

  MessageBoxWatch watch("Zimbrel Tandrel");
  Click(IDOK);
  ASSERT_EQ(1u, watch.Texts().size());
  EXPECT_NE(std::string::npos, watch.Texts()[0].find(path_)) << watch.Texts()[0];
  EXPECT_FALSE(dialog_.IsWindowVisible());
  EXPECT_FALSE(dialog_.SettingsSaved());
  EXPECT_TRUE(g_settingsChanged);
  EXPECT_EQ(
      "speed 3, hint 0, tray 0, top 1, again 1, time 0, sound 0 'Kelzor.wav', join 0, robot 1",
      GlobalsText());
}

// The file chosen with the browse button shows with its full path, and OK writes that path.
TEST_F(OptionsDialog, BrowsedSoundFileShowsAndIsWrittenWithItsFullPath) {
  char folder[MAX_PATH] = "";
  GetTempPathA(MAX_PATH, folder);
  const std::string chosen = std::string(folder) + "glimmox-options-bell.wav";
  std::ofstream(chosen) << "RIFF";
  Open();
  Click(IDC_PLAY_SOUND_ON_START);
  {
    WindowWatch answer([&chosen](HWND window) {
      HWND name = GetDlgItem(window, 0x47C);  // the file name box of the open dialog
      if (ClassName(window) != "#32770" || name == nullptr) return;
      SetWindowTextA(name, chosen.c_str());
      PostMessageA(window, WM_COMMAND, IDOK, 0);
    });
    Click(IDC_BROWSE_SOUND);
  }
  EXPECT_EQ(chosen, Text(IDC_SOUND_FILE));
  Click(IDOK);
  const Lines file = FileLines(path_);
  ASSERT_FALSE(file.empty());
  EXPECT_EQ("SoundFile:=" + chosen, file.back());
  DeleteFileA(chosen.c_str());
}

namespace {

// Message boxes seen instead of shown: each one's text and buttons, answered in turn.
class MessageBoxAnswers {
public:
  struct Box {
    std::string text;
    UINT buttons;
  };
  MessageBoxAnswers() : m_previous(g_messageBox) {
    s_current = this;
    g_messageBox = &Record;
  }
  ~MessageBoxAnswers() {
    g_messageBox = m_previous;
    s_current = nullptr;
  }
  MessageBoxAnswers(const MessageBoxAnswers&) = delete;
  MessageBoxAnswers& operator=(const MessageBoxAnswers&) = delete;

  int answer = IDOK;
  std::vector<Box> boxes;

private:
  static int WINAPI Record(HWND, LPCSTR text, LPCSTR caption, UINT type) {
    EXPECT_STREQ("Zimbrel Tandrel", caption);
    s_current->boxes.push_back({text, type & MB_TYPEMASK});
    return s_current->answer;
  }
  static MessageBoxAnswers* s_current;
  MessageBoxFn m_previous;
};
MessageBoxAnswers* MessageBoxAnswers::s_current = nullptr;

bool Says(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The player's file of the report: speed 4 and not on top, unlike the defaults.
const char kPlayerFile[] = "[SPEED]\nPlaySpeed:=4\n[GENERAL]\nAlwaysOnTop:=0\n";
const char kDefaultGlobals[] =
    "speed 7, hint 1, tray 0, top 1, again 1, time 6, sound 0 'Kelzor.wav', join 1, robot 1";
const char kPlayerGlobals[] =
    "speed 4, hint 1, tray 0, top 0, again 1, time 6, sound 0 'Kelzor.wav', join 1, robot 1";

}  // namespace

// Start-up with the settings file held by another program: held for a moment, it is waited
// for and read; held throughout, the player is told that the defaults are in use.
TEST_F(OptionsDialog, StartUpWaitsForAHeldFileOrSaysTheDefaultsAreInUse) {
  const struct {
    const char* name;
    int releaseAfterMs;  // -1: held until the main window is up
    const char* globals;
    bool told;
  } cases[] = {
      {"released after 300 ms", 300, kPlayerGlobals, false},
      {"held throughout", -1, kDefaultGlobals, true},
  };
  std::ofstream(path_) << kPlayerFile;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetGlobals(SettingsValues());
    MessageBoxAnswers answers;
    ExclusiveHold hold(path_, c.releaseAfterMs);
    ASSERT_TRUE(hold.Held());
    CBaseTemplateDlg main;
    ASSERT_TRUE(main.Create(nullptr));
    hold.Release();
    main.DestroyWindow();
    EXPECT_EQ(c.globals, GlobalsText());
    EXPECT_EQ(c.told, g_settingsFileUnread);
    ASSERT_EQ(c.told ? 1u : 0u, answers.boxes.size());
    if (c.told) {
      EXPECT_TRUE(Says(answers.boxes[0].text, path_)) << answers.boxes[0].text;
      EXPECT_TRUE(Says(answers.boxes[0].text, "default settings are in use"))
          << answers.boxes[0].text;
      EXPECT_EQ(static_cast<UINT>(MB_OK), answers.boxes[0].buttons);
    }
  }
}

// After a load that could not read the file, OK asks before writing over it: No keeps the
// file and lets the dialog's values hold for this run (and the next OK asks again), Yes
// writes. A missing file is written without a question.
TEST_F(OptionsDialog, FileThatCouldNotBeReadIsWrittenOverOnlyWhenThePlayerAgrees) {
  MessageBoxAnswers answers;
  std::ofstream(path_) << kPlayerFile;
  const Lines playerFile = FileLines(path_);
  {
    ExclusiveHold hold(path_);
    ASSERT_TRUE(hold.Held());
    ASSERT_EQ(SettingsFileState::kUnreadable, LoadSettings());
  }

  answers.answer = IDNO;
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    Open();
    Key(IDC_SPEED, VK_LEFT);  // 6
    Click(IDOK);
    ASSERT_EQ(static_cast<size_t>(round), answers.boxes.size());
    EXPECT_TRUE(Says(answers.boxes.back().text, path_)) << answers.boxes.back().text;
    EXPECT_EQ(static_cast<UINT>(MB_YESNO), answers.boxes.back().buttons);
    EXPECT_FALSE(dialog_.IsWindowVisible());
    EXPECT_FALSE(dialog_.SettingsSaved());
    EXPECT_TRUE(g_settingsChanged);
    EXPECT_EQ(playerFile, FileLines(path_));
    EXPECT_EQ(
        "speed 6, hint 1, tray 0, top 1, again 1, time 6, sound 0 'Kelzor.wav', join 1, robot 1",
        GlobalsText());
    SetGlobals(SettingsValues());
    dialog_.DestroyWindow();
  }

  answers.answer = IDYES;
  Open();
  Click(IDOK);
  EXPECT_EQ(3u, answers.boxes.size());
  EXPECT_TRUE(dialog_.SettingsSaved());
  // The player's keys keep their places and take the dialog's values.
  const Lines written = {"[SPEED]",
                         "PlaySpeed:=7",
                         "[GENERAL]",
                         "AlwaysOnTop:=1",
                         "AlwaysHint:=1",
                         "MinimizeToTray:=0",
                         "[AUTO-PLAY]",
                         "AlwaysPlayAgain:=1",
                         "PlayTime:=6",
                         "JoiningPlayer=1",
                         "MissingPlayer=1",
                         "[SOUND]",
                         "PlaySoundOnStart2:=0",
                         "SoundFile:=Kelzor.wav"};
  EXPECT_EQ(written, FileLines(path_));
  EXPECT_FALSE(g_settingsFileUnread);
  dialog_.DestroyWindow();

  // A missing file: read as before, and written without a question.
  RemoveSettingsFile();
  EXPECT_EQ(SettingsFileState::kMissing, LoadSettings());
  Open();
  Click(IDOK);
  EXPECT_EQ(3u, answers.boxes.size());
  EXPECT_TRUE(dialog_.SettingsSaved());
  EXPECT_EQ(kDefaultFile, FileLines(path_));
}
