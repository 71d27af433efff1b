// The main dialog's frame: system commands, tray icon, menus and links.
#include "app/CAboutDlg.h"
#include "app/CBaseTemplateDlg.h"
#include "app/CProgramOptions.h"
#include "app/MainDlgState.h"
#include "app/ShellCalls.h"
#include "app/SupportLibrary.h"
#include "app/WebAddresses.h"
#include "resources/resource.h"
#include "settings/SettingsFile.h"

const UINT g_taskbarCreatedMessage = ::RegisterWindowMessageA("TaskbarCreated");

namespace {

// The system menu's about item, should one be added to it.
const UINT kSysCommandAbout = 0x0010;

}  // namespace

void CBaseTemplateDlg::OnSysCommand(UINT id, LPARAM) {
  if (id == SC_MINIMIZE && g_minimizeToTray)
    SetTimer(TIMER_HIDE_TO_TRAY, 100);  // minimized first, hidden a moment later
  if ((id & 0xFFF0) == kSysCommandAbout) {
    OnAppAbout();
    return;
  }
  Default();
}

// Timer 103's work (its branch kills the timer first). A window hidden without its icon
// could never be reached again: it hides only once the icon is in the tray, and otherwise
// stays minimized in the task bar.
void CBaseTemplateDlg::HideToTray() {
  const bool inTray = g_shellNotifyIcon(NIM_ADD, &g_trayIconData) ||
                      g_shellNotifyIcon(NIM_MODIFY, &g_trayIconData);  // already there
  if (inTray) ShowWindow(SW_HIDE);
}

// The shell restarted and lost its icons: a window hidden in the tray puts its icon back,
// or comes back to the task bar when that fails.
LRESULT CBaseTemplateDlg::OnTaskbarCreated(WPARAM, LPARAM) {
  if (IsWindowVisible()) return 0;
  if (!g_shellNotifyIcon(NIM_ADD, &g_trayIconData)) ShowWindow(SW_SHOWMINNOACTIVE);
  return 0;
}

LRESULT CBaseTemplateDlg::OnTrayNotify(WPARAM wParam, LPARAM lParam) {
  if (wParam != kTrayIconId) return 0;
  switch (lParam) {
    case WM_LBUTTONDBLCLK:
      ShowWindow(SW_RESTORE);
      g_shellNotifyIcon(NIM_DELETE, &g_trayIconData);
      SetForegroundWindow();
      break;
    case WM_RBUTTONDOWN:
    case WM_CONTEXTMENU: {
      POINT cursor = {};
      ::GetCursorPos(&cursor);
      // In front, so the menu closes when the user clicks elsewhere.
      SetForegroundWindow();
      HMENU menu = ::LoadMenuA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_TRAYMENU));
      if (menu == nullptr) break;
      if (HMENU popup = ::GetSubMenu(menu, 0))
        ::TrackPopupMenu(popup, TPM_RIGHTBUTTON | TPM_RIGHTALIGN | TPM_BOTTOMALIGN, cursor.x,
                         cursor.y, 0, GetSafeHwnd(), nullptr);
      PostMessage(WM_NULL);
      ::DestroyMenu(menu);
      break;
    }
  }
  return 0;
}

void CBaseTemplateDlg::OnTrayRestore() {
  ShowWindow(SW_RESTORE);
  g_shellNotifyIcon(NIM_DELETE, &g_trayIconData);
}

void CBaseTemplateDlg::OnProgramOptions() {
  CProgramOptions options(nullptr);
  if (options.DoModal() != IDOK) return;
  // After a failed save the dialog's values are already in the globals; the file's older
  // ones must not come back over them.
  if (options.SettingsSaved()) LoadSettings();
  SetWindowPos(g_alwaysOnTop ? &CWnd::wndTopMost : &CWnd::wndNoTopMost, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE);
}

void CBaseTemplateDlg::OnAppAbout() {
  CAboutDlg about;
  about.DoModal();
}

void CBaseTemplateDlg::OnRoomSocial() { OpenWebAddress(kRoomSocialUrl); }

void CBaseTemplateDlg::OnRoomBeginner() { OpenWebAddress(kRoomBeginnerUrl); }

void CBaseTemplateDlg::OnRoomIntermediate() { OpenWebAddress(kRoomIntermediateUrl); }

void CBaseTemplateDlg::OnRoomAdvanced() { OpenWebAddress(kRoomAdvancedUrl); }

void CBaseTemplateDlg::OnRoomExpert() { OpenWebAddress(kRoomExpertUrl); }

void CBaseTemplateDlg::OnRoomMaster() { OpenWebAddress(kRoomMasterUrl); }

void CBaseTemplateDlg::OnBugReport() {
  char source[] = "hlpmenu";
  BugReport(source, m_gameScreen.GameWindow());
}

void CBaseTemplateDlg::OnNoCommand() {}
