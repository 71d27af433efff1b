// The main dialog's start-up with a settings file beside the executable: always-on-top and
// the start-up sound come from the file, not from what the settings held before.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/CBaseTemplateDlg.h"
#include "settings/Settings.h"
#include "settings/SettingsFile.h"
#include "tests/app/WindowPixels.h"
#include "tools/glimmox-drive/ImportHook.h"

namespace {

using Calls = std::vector<std::string>;

// The calls of interest while a dialog is made; windows are named afterwards.
struct Recorded {
  std::string call;
  HWND window;
};
// Only the dialog's own thread is recorded: the ticker's thread runs beside it.
DWORD g_recordingThread = 0;
std::vector<Recorded> g_recorded;

bool Recording() { return g_recordingThread != 0 && ::GetCurrentThreadId() == g_recordingThread; }

decltype(&SetForegroundWindow) g_realSetForegroundWindow = nullptr;
decltype(&SetWindowPos) g_realSetWindowPos = nullptr;

BOOL WINAPI RecordSetForegroundWindow(HWND window) {
  if (Recording()) g_recorded.push_back({"foreground", window});
  return g_realSetForegroundWindow(window);
}

BOOL WINAPI RecordSetWindowPos(HWND window, HWND after, int x, int y, int cx, int cy, UINT flags) {
  if (Recording() && (after == HWND_TOPMOST || after == HWND_NOTOPMOST))
    g_recorded.push_back({after == HWND_TOPMOST ? "topmost" : "not topmost", window});
  return g_realSetWindowPos(window, after, x, y, cx, cy, flags);
}

// Nothing is played: the call is only written down.
BOOL WINAPI RecordSndPlaySound(LPCSTR sound, UINT flags) {
  if (Recording())
    g_recorded.push_back(
        {std::string("sound ") + (sound ? sound : "(null)") + " flags " + std::to_string(flags),
         nullptr});
  return TRUE;
}

bool InstallRecorders() {
  static bool installed = false;
  if (installed) return true;
  void* unused = nullptr;
  installed =
      RedirectImport("SetForegroundWindow", reinterpret_cast<void*>(&RecordSetForegroundWindow),
                     reinterpret_cast<void**>(&g_realSetForegroundWindow)) &&
      RedirectImport("SetWindowPos", reinterpret_cast<void*>(&RecordSetWindowPos),
                     reinterpret_cast<void**>(&g_realSetWindowPos)) &&
      RedirectImport("sndPlaySoundA", reinterpret_cast<void*>(&RecordSndPlaySound), &unused);
  return installed;
}

// The executable's folder, without a trailing backslash.
std::string ExeFolder() {
  char path[MAX_PATH] = "";
  ::GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder = path;
  return folder.substr(0, folder.rfind('\\'));
}

std::string SettingsFilePath() { return ExeFolder() + "\\Kelzor.ini"; }

void WriteSettingsFile(const char* text) {
  FILE* file = std::fopen(SettingsFilePath().c_str(), "w");
  ASSERT_NE(nullptr, file);
  std::fputs(text, file);
  std::fclose(file);
}

// The settings as the previous start-up left them: the opposite of the file's.
struct Before {
  bool alwaysOnTop;
  bool playSoundOnStart;
  const char* soundFile;
};

class StartUpTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(InstallRecorders());
    ::SetCursorPos(1200, 1000);
  }
  void TearDown() override {
    g_recordingThread = 0;
    ::DeleteFileA(SettingsFilePath().c_str());
    LoadSettings();
  }

  // Makes the dialog with the file and the settings given; the calls it made, its own window
  // named "main".
  Calls Start(const char* file, const Before& before, CBaseTemplateDlg* dialog) {
    WriteSettingsFile(file);
    g_alwaysOnTop = before.alwaysOnTop;
    g_playSoundOnStart = before.playSoundOnStart;
    g_soundFile = before.soundFile;
    g_recorded.clear();
    g_recordingThread = ::GetCurrentThreadId();
    const bool created = dialog->Create(nullptr);
    g_recordingThread = 0;
    EXPECT_TRUE(created);
    Calls calls;
    for (const Recorded& r : g_recorded)
      calls.push_back(r.call + (r.window == nullptr                 ? ""
                                : r.window == dialog->GetSafeHwnd() ? " main"
                                                                    : " other"));
    return calls;
  }
};

}  // namespace

TEST_F(StartUpTest, AlwaysOnTopAndTheSoundComeFromTheFile) {
  const std::string folder = ExeFolder();
  struct Case {
    const char* what;
    const char* file;
    Before before;
    bool topmost;
    Calls calls;
  };
  const Case cases[] = {
      {"on top off, a relative sound name",
       "[GENERAL]\nAlwaysOnTop:=0\n[SOUND]\nPlaySoundOnStart2:=1\nSoundFile:=sounds\\a.wav\n",
       {true, false, "other.wav"},
       false,
       {"not topmost main", "sound " + folder + "\\sounds\\a.wav flags 1"}},
      {"on top on, a sound name with a drive",
       "[GENERAL]\nAlwaysOnTop:=1\n[SOUND]\nPlaySoundOnStart2:=1\nSoundFile:=F:\\Music\\a.wav\n",
       {false, false, "other.wav"},
       true,
       {"foreground main", "topmost main", "sound F:\\Music\\a.wav flags 1"}},
      {"sound on, the name not in the file",
       "[GENERAL]\nAlwaysOnTop:=0\n[SOUND]\nPlaySoundOnStart2:=1\n",
       {true, false, "other.wav"},
       false,
       {"not topmost main", "sound " + folder + "\\Kelzor.wav flags 1"}},
      {"sound on, an empty name",
       "[SOUND]\nPlaySoundOnStart2:=1\nSoundFile:=\n",
       {false, false, "other.wav"},
       true,
       {"foreground main", "topmost main"}},
      {"sound off",
       "[GENERAL]\nAlwaysOnTop:=0\n[SOUND]\nPlaySoundOnStart2:=0\nSoundFile:=a.wav\n",
       {true, true, "other.wav"},
       false,
       {"not topmost main"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CBaseTemplateDlg dialog;
    const Calls calls = Start(c.file, c.before, &dialog);
    EXPECT_EQ(c.calls, calls);
    const LONG exStyle = ::GetWindowLongA(dialog.GetSafeHwnd(), GWL_EXSTYLE);
    EXPECT_EQ(c.topmost, (exStyle & WS_EX_TOPMOST) != 0);
    dialog.DestroyWindow();
    Settle(20);
  }
}

// The other settings are in their globals once the dialog is up, whatever they held before.
TEST_F(StartUpTest, EverySettingIsLoadedBeforeTheDialogRuns) {
  g_playSpeed = 7;
  g_alwaysHint = true;
  g_minimizeToTray = false;
  g_alwaysPlayAgain = false;
  g_playTime = 6;
  g_allowJoiningPlayer = true;
  g_playRobotForMissing = true;
  CBaseTemplateDlg dialog;
  Start(
      "[SPEED]\nPlaySpeed:=3\n[GENERAL]\nAlwaysHint:=0\nMinimizeToTray:=1\nAlwaysOnTop:=0\n"
      "[AUTO-PLAY]\nAlwaysPlayAgain:=1\nPlayTime:=9\nJoiningPlayer=0\nMissingPlayer=0\n"
      "[SOUND]\nPlaySoundOnStart2:=0\nSoundFile:=b.wav\n",
      {true, true, "other.wav"}, &dialog);
  EXPECT_EQ(3, g_playSpeed);
  EXPECT_FALSE(g_alwaysHint);
  EXPECT_TRUE(g_minimizeToTray);
  EXPECT_FALSE(g_alwaysOnTop);
  EXPECT_TRUE(g_alwaysPlayAgain);
  EXPECT_EQ(9, g_playTime);
  EXPECT_FALSE(g_allowJoiningPlayer);
  EXPECT_FALSE(g_playRobotForMissing);
  EXPECT_FALSE(g_playSoundOnStart);
  EXPECT_EQ("b.wav", g_soundFile);
  // Whatever the settings, the counters start at nought.
  EXPECT_STREQ("Games: 0", dialog.GetText(2));
  EXPECT_STREQ("HiScore: 0", dialog.GetText(3));
  EXPECT_STREQ("Tokens: 0", dialog.GetText(4));
  dialog.DestroyWindow();
  Settle(20);
}
