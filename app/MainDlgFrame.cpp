// The main dialog's frame: system commands, tray icon, menus and links.
#include "app/CBaseTemplateDlg.h"
#include "app/SupportLibrary.h"

void CBaseTemplateDlg::OnSysCommand(UINT, LPARAM) {
  Default();
}

LRESULT CBaseTemplateDlg::OnTrayNotify(WPARAM, LPARAM) {
  return 0;
}

void CBaseTemplateDlg::HideToTray() {}
void CBaseTemplateDlg::OnTrayRestore() {}
void CBaseTemplateDlg::OnProgramOptions() {}
void CBaseTemplateDlg::OnAppAbout() {}
void CBaseTemplateDlg::OnRoomSocial() {}
void CBaseTemplateDlg::OnRoomBeginner() {}
void CBaseTemplateDlg::OnRoomIntermediate() {}
void CBaseTemplateDlg::OnRoomAdvanced() {}
void CBaseTemplateDlg::OnRoomExpert() {}
void CBaseTemplateDlg::OnRoomMaster() {}
void CBaseTemplateDlg::OnBugReport() {}
void CBaseTemplateDlg::OnNoCommand() {}

// Until the support library is linked.
extern "C" {
void RequestAFeature() {}
void ReferATandrel() {}
void HelpFile() {}
void Forum() {}
void BugReport(char*, HWND) {}
}
