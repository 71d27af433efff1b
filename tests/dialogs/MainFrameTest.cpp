// The main dialog's frame: its menus as loaded, the tray icon's notifications and menu,
// minimize to tray, the shell's restart, and every command of its message map.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "screen/PlayControl.h"
#include "app/CBaseTemplateDlg.h"
#include "app/MainDlgState.h"
#include "app/ShellCalls.h"
#include "framework/CWinApp.h"
#include "resources/resource.h"
#include "settings/CConfig.h"
#include "settings/SettingsFile.h"
#include "support/ZimbrelSupport.h"
#include "tests/common/TestWindow.h"
#include "tests/dialogs/DialogTestHelpers.h"

namespace {

using Calls = std::vector<std::string>;

// The application object: the exit command goes to it.
CWinApp g_testApp;

Calls g_calls;
BOOL g_shellAnswer = TRUE;

BOOL WINAPI RecordNotifyIcon(DWORD message, PNOTIFYICONDATAA data) {
  const char* names[] = {"add", "modify", "delete"};
  std::string call = std::string("tray ") + (message <= NIM_DELETE ? names[message] : "?");
  if (data != &g_trayIconData) call += " (other record)";
  g_calls.push_back(call);
  return g_shellAnswer;
}

// The host of each address opened, in order; the calls name it "<host>".
Calls g_hosts;

std::string Address(LPCSTR file) {
  std::string host;
  const std::string address = WithHostAsPlaceholder(file != nullptr ? file : "(null)", &host);
  g_hosts.push_back(host);
  return address;
}

HINSTANCE WINAPI RecordOpen(HWND, LPCSTR verb, LPCSTR file, LPCSTR, LPCSTR, INT) {
  g_calls.push_back(std::string(verb) + " " + Address(file));
  return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(33));
}

HINSTANCE WINAPI RecordSupportPage(HWND, LPCSTR, LPCSTR file, LPCSTR, LPCSTR, INT) {
  g_calls.push_back(std::string("support ") + Address(file));
  return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(33));
}

void CALLBACK CancelMainWindow(HWND, UINT, UINT_PTR, DWORD) {
  PostMessageA(g_mainWindow, WM_COMMAND, IDCANCEL, 0);
}

HWND FindBugReport() { return FindWindowA("libBRDlg", "Send Bug Report"); }

// Every test starts with no settings file and the default settings.
void ResetSettings() {
  const std::string path = CConfig().Path();
  DeleteFileA(path.c_str());
  RemoveDirectoryA(path.c_str());
  LoadSettings();
}

class MainFrame : public ::testing::Test {
public:
  void SetUp() override {
    ResetSettings();
    previousNotify_ = g_shellNotifyIcon;
    previousOpen_ = g_shellExecute;
    g_shellNotifyIcon = &RecordNotifyIcon;
    g_shellExecute = &RecordOpen;
    previousSupport_ = SetSupportPageOpener(&RecordSupportPage);
    g_shellAnswer = TRUE;
    ASSERT_TRUE(dialog_.Create(nullptr));
    g_testApp.m_pMainWnd = &dialog_;
    PumpMessages(50);
    g_calls.clear();
  }
  void TearDown() override {
    if (HWND report = FindBugReport()) DestroyWindow(report);
    dialog_.DestroyWindow();
    g_testApp.m_pMainWnd = nullptr;
    g_shellNotifyIcon = previousNotify_;
    g_shellExecute = previousOpen_;
    SetSupportPageOpener(previousSupport_);
    ResetSettings();
  }

  HWND Window() const { return dialog_.GetSafeHwnd(); }
  void Post(UINT message, WPARAM wParam, LPARAM lParam, int pumpMs = 60) {
    PostMessageA(Window(), message, wParam, lParam);
    PumpMessages(pumpMs);
  }
  void Command(UINT id) { Post(WM_COMMAND, MAKEWPARAM(id, 0), 0); }
  // Minimized and hidden in the tray, as timer 103 leaves it.
  void HideInTray() {
    ShowWindow(Window(), SW_MINIMIZE);
    dialog_.HideToTray();
    PumpMessages(30);
    ASSERT_FALSE(IsWindowVisible(Window()));
    g_calls.clear();
  }
  std::string State() const {
    if (!IsWindowVisible(Window())) return "hidden";
    return IsIconic(Window()) ? "minimized" : "shown";
  }

  ShellNotifyIconFn previousNotify_ = nullptr;
  ShellExecuteFn previousOpen_ = nullptr;
  SupportPageOpener previousSupport_ = nullptr;
  CBaseTemplateDlg dialog_;
};

// Lines "pop-up | id | text" of a menu and its sub-menus; a separator is "-", a grayed or
// checked item says so.
void ListMenu(HMENU menu, const std::string& popup, Calls* lines) {
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    char text[128] = "";
    MENUITEMINFOA item = {};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_STRING | MIIM_SUBMENU;
    item.dwTypeData = text;
    item.cch = sizeof(text);
    ASSERT_TRUE(GetMenuItemInfoA(menu, i, TRUE, &item));
    std::string state = std::string(item.fState & MFS_GRAYED ? " grayed" : "") +
                        (item.fState & MFS_CHECKED ? " checked" : "");
    if (item.hSubMenu != nullptr) {
      lines->push_back(std::string(text) + state);
      ListMenu(item.hSubMenu, text, lines);
    } else if (item.fType & MFT_SEPARATOR) {
      lines->push_back(popup + " | -");
    } else {
      lines->push_back(popup + " | " + std::to_string(item.wID) + " | " + text + state);
    }
  }
}

}  // namespace

TEST(Menus, AsLoadedFromTheResources) {
  const struct {
    int id;
    Calls lines;
  } menus[] = {
      {IDR_MAINMENU,
       {"Options", "Options | 32771 | Program options", "Options | -",
        "Options | 32772 | Request a feature", "Rooms", "Rooms | 32778 | Social",
        "Rooms | 32779 | Beginner", "Rooms | 32782 | Intermediate", "Rooms | 32783 | Advanced",
        "Rooms | 32784 | Expert", "Rooms | 32785 | Master", "Help",
        "Help | 32774 | About Zimbrel Tandrel", "Help | -", "Help | 32775 | Website",
        "Help | 32781 | Instructions", "Help | -", "Help | 32777 | &Submit a bug report"}},
      {IDR_TRAYMENU,
       {"POPUP", "POPUP | 32789 | Restore", "POPUP | -", "POPUP | 32791 | Options", "POPUP | -",
        "POPUP | 57665 | Exit"}},
  };
  for (const auto& m : menus) {
    HMENU menu = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(m.id));
    ASSERT_NE(menu, nullptr) << m.id;
    Calls lines;
    ListMenu(menu, "", &lines);
    EXPECT_EQ(m.lines, lines) << m.id;
    DestroyMenu(menu);
  }
}

// WM_USER+25 from the tray icon, to the window hidden in the tray.
TEST_F(MainFrame, TrayNotifications) {
  const struct {
    const char* name;
    WPARAM icon;
    LPARAM event;
    const char* state;
    Calls calls;
    const char* menu;  // the tray menu's items when it opened
  } cases[] = {
      {"double click", 1, WM_LBUTTONDBLCLK, "shown", {"tray delete"}, ""},
      {"double click on another icon", 2, WM_LBUTTONDBLCLK, "hidden", {}, ""},
      {"right button down", 1, WM_RBUTTONDOWN, "hidden", {}, "Restore|-|Options|-|Exit"},
      {"context menu", 1, WM_CONTEXTMENU, "hidden", {}, "Restore|-|Options|-|Exit"},
      {"right button up", 1, WM_RBUTTONUP, "hidden", {}, ""},
      {"left button down", 1, WM_LBUTTONDOWN, "hidden", {}, ""},
      {"left button up", 1, WM_LBUTTONUP, "hidden", {}, ""},
      {"mouse move", 1, WM_MOUSEMOVE, "hidden", {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HideInTray();
    std::string menu;
    {
      // An open menu is read, then closed as a click elsewhere would.
      WindowWatch watch([&menu](HWND window) {
        if (ClassName(window) != "#32768") return;
        HMENU shown = reinterpret_cast<HMENU>(SendMessageA(window, MN_GETHMENU, 0, 0));
        for (int i = 0; i < GetMenuItemCount(shown); ++i) {
          char text[64] = "-";
          GetMenuStringA(shown, i, text, sizeof(text), MF_BYPOSITION);
          menu += std::string(menu.empty() ? "" : "|") + (text[0] ? text : "-");
        }
        EndMenu();
      });
      Post(WM_TRAY_NOTIFY, c.icon, c.event);
    }
    EXPECT_EQ(c.state, State());
    EXPECT_EQ(c.calls, g_calls);
    EXPECT_EQ(c.menu, menu);
    if (std::string(c.state) == "shown") {
      EXPECT_EQ(Window(), GetForegroundWindow());
    }
    ShowWindow(Window(), SW_RESTORE);
  }
}

// A minimize with "Minimize to tray" on hides the window 100 ms later through timer 103,
// which puts the icon into the tray first: without a tray the window stays in the task bar.
TEST_F(MainFrame, MinimizeHidesIntoTheTrayOnlyOnceTheIconIsThere) {
  const struct {
    const char* name;
    bool minimizeToTray;
    BOOL shellAnswer;
    const char* state;
    Calls calls;
  } cases[] = {
      {"into the tray", true, TRUE, "hidden", {"tray add"}},
      {"no tray to go to", true, FALSE, "minimized", {"tray add", "tray modify"}},
      {"tray off", false, TRUE, "minimized", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShowWindow(Window(), SW_RESTORE);
    PumpMessages(30);
    g_calls.clear();
    g_minimizeToTray = c.minimizeToTray;
    g_shellAnswer = c.shellAnswer;

    SendMessageA(Window(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_EQ("minimized", State());
    EXPECT_TRUE(g_calls.empty());
    PumpMessages(400);  // timer 103 fires once
    EXPECT_EQ(c.state, State());
    EXPECT_EQ(c.calls, g_calls);
  }
  g_minimizeToTray = false;
  g_shellAnswer = TRUE;
}

// The shell restarted: a window hidden in the tray puts its icon back, or comes back to
// the task bar when it cannot.
TEST_F(MainFrame, TaskbarCreatedAddsTheIconAgainWhileHidden) {
  ASSERT_EQ(RegisterWindowMessageA("TaskbarCreated"), g_taskbarCreatedMessage);
  const struct {
    const char* name;
    bool inTray;
    BOOL shellAnswer;
    Calls calls;
    const char* state;
  } cases[] = {
      {"hidden in the tray", true, TRUE, {"tray add"}, "hidden"},
      {"hidden, the new tray refuses the icon", true, FALSE, {"tray add"}, "minimized"},
      {"shown", false, TRUE, {}, "shown"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShowWindow(Window(), SW_RESTORE);
    if (c.inTray) HideInTray();
    g_calls.clear();
    g_shellAnswer = c.shellAnswer;
    SendMessageA(Window(), g_taskbarCreatedMessage, 0, 0);
    EXPECT_EQ(c.calls, g_calls);
    EXPECT_EQ(c.state, State());
    g_shellAnswer = TRUE;
  }
}

// Every command of the main window's map, posted as WM_COMMAND, reaches its handler; the
// dialogs it opens are closed with Cancel. (AutoPlay, Show Hint and Play Hint need a game
// to show an effect: the timer tests run them against the reference game.) The room links
// are plain addresses on the game portal's server, the support pages secure ones on the
// maker's; each group on one server.
TEST_F(MainFrame, EveryCommandReachesItsHandler) {
  enum Server { kNone, kPortal, kMaker };
  const struct {
    UINT id;
    Calls calls;
    Server server;
  } cases[] = {
      {32771, {"dialog Program options"}, kNone},
      {32791, {"dialog Program options"}, kNone},
      {32789, {"tray delete"}, kNone},
      {32774, {"dialog About Zimbrel Tandrel"}, kNone},
      {32778, {"open http://<host>/games/glimmox?tab=social"}, kPortal},
      {32779, {"open http://<host>/games/glimmox?tab=beginner"}, kPortal},
      {32782, {"open http://<host>/games/glimmox?tab=intermediate"}, kPortal},
      {32783, {"open http://<host>/games/glimmox?tab=advanced"}, kPortal},
      {32784, {"open http://<host>/games/glimmox?tab=expert"}, kPortal},
      {32785, {"open http://<host>/games/glimmox?tab=master"}, kPortal},
      {32777, {"bug report, Game window: none"}, kNone},
      {32781, {"support https://<host>/help/zimbrel-tandrel.php"}, kMaker},
      {32775, {"support https://<host>/forum/"}, kMaker},
      {32772, {"support https://<host>/request-a-feature.php"}, kMaker},
      {32773, {"support https://<host>/refer-a-friend.php"}, kMaker},
      {1006, {"collapse button: Expand"}, kNone},
      {1006, {"collapse button: Collapse"}, kNone},
      {1011, {}, kNone},
      {32786, {}, kNone},
      {32787, {}, kNone},
  };
  std::string hostOf[3];
  WindowWatch watch([](HWND window) {
    if (ClassName(window) == "libBRDlg") {
      HWND text = FindWindowExA(window, nullptr, "Static", nullptr);
      const bool none = WindowText(text).find("Game window: none") != std::string::npos;
      g_calls.push_back(std::string("bug report, Game window: ") + (none ? "none" : "some"));
      PostMessageA(window, WM_CLOSE, 0, 0);
    } else if (ClassName(window) == "#32770") {
      g_calls.push_back("dialog " + WindowText(window));
      PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    }
  });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    g_calls.clear();
    g_hosts.clear();
    HWND collapse = GetDlgItem(Window(), IDC_COLLAPSE);
    const std::string collapseText = WindowText(collapse);
    Command(c.id);
    PumpMessages(60);
    if (WindowText(collapse) != collapseText)
      g_calls.push_back("collapse button: " + WindowText(collapse));
    EXPECT_EQ(c.calls, g_calls);
    EXPECT_EQ("shown", State());
    EXPECT_TRUE(IsWindowEnabled(Window()));
    if (c.server == kNone || g_hosts.size() != 1) continue;
    if (hostOf[c.server].empty()) hostOf[c.server] = g_hosts[0];
    EXPECT_EQ(hostOf[c.server], g_hosts[0]) << "another server";
  }
}

// While the support library's bug-report window is open the monitoring timer does nothing;
// once it is closed by its button, monitoring goes on.
TEST_F(MainFrame, BugReportWindowPausesMonitoring) {
  dialog_.SetText(0, "before the report", FALSE);
  Command(32777);
  HWND report = FindBugReport();
  ASSERT_NE(report, nullptr);
  PumpMessages(1200);  // two ticks of the monitoring timer
  EXPECT_STREQ("before the report", dialog_.GetText(0));

  SendMessageA(FindWindowExA(report, nullptr, "Button", "Close"), BM_CLICK, 0, 0);
  PumpMessages(30);
  EXPECT_EQ(nullptr, FindBugReport());
  PumpMessages(1200);
  EXPECT_STRNE("before the report", dialog_.GetText(0));
}

// Tray "Options" confirmed with OK while the window is hidden: the settings are reloaded and
// always-on-top applied, and the window stays hidden. When the file cannot be written the
// user is told, and the dialog's values still hold instead of the file's.
TEST_F(MainFrame, TrayOptionsAppliedWhileHidden) {
  const struct {
    const char* name;
    bool unwritable;
    size_t messageBoxes;
  } cases[] = {
      {"file written", false, 0},
      {"file cannot be written", true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetSettings();
    ASSERT_TRUE(g_alwaysOnTop);
    SetWindowPos(Window(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (c.unwritable) {
      ASSERT_TRUE(CreateDirectoryA(CConfig().Path(), nullptr));
    }
    ShowWindow(Window(), SW_RESTORE);
    HideInTray();

    MessageBoxWatch boxes("Zimbrel Tandrel");
    WindowWatch options([](HWND window) {
      if (WindowText(window) != "Program options") {
        return;
      }
      PostMessageA(GetDlgItem(window, IDC_ALWAYS_ON_TOP), BM_CLICK, 0, 0);
      PostMessageA(GetDlgItem(window, IDC_SPEED), WM_KEYDOWN, VK_HOME, 0);
      PostMessageA(GetDlgItem(window, IDOK), BM_CLICK, 0, 0);
    });
    Command(32791);
    EXPECT_EQ(c.messageBoxes, boxes.Texts().size());
    EXPECT_EQ("hidden", State());
    EXPECT_FALSE(g_alwaysOnTop);
    EXPECT_EQ(1, g_playSpeed);
    EXPECT_EQ(0, GetWindowLongA(Window(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  }
}

// The tray menu's "Exit" is the application's exit command: WM_CLOSE to the main window,
// which removes the tray icon and ends the dialog.
TEST_F(MainFrame, TrayExitClosesThroughWmClose) {
  dialog_.DestroyWindow();
  CBaseTemplateDlg modal;
  g_testApp.m_pMainWnd = &modal;
  WindowWatch watch([&modal](HWND window) {
    if (window == modal.GetSafeHwnd()) PostMessageA(window, WM_COMMAND, ID_APP_EXIT, 0);
  });
  // Should the command not end it, Cancel does after a while, without the tray's removal.
  const UINT_PTR fallback = SetTimer(nullptr, 0, 3000, &CancelMainWindow);
  g_calls.clear();
  EXPECT_EQ(IDCANCEL, modal.DoModal());
  KillTimer(nullptr, fallback);
  EXPECT_EQ(Calls{"tray delete"}, g_calls);
  EXPECT_EQ(nullptr, modal.GetSafeHwnd());
  g_testApp.m_pMainWnd = &dialog_;
}
