// The main dialog's timer loop and steps: monitoring, auto-play, hints, collapse.
#include "app/CBaseTemplateDlg.h"
#include "app/MainDlgState.h"

POINT g_takeOverPoint = {0, 0};
DWORD g_takeOverTick = 0;
bool g_bringToFrontPending = false;
DWORD g_playHintTick = 0;

void CBaseTemplateDlg::OnTimer(UINT_PTR) {
  Default();
}

void CBaseTemplateDlg::StartPlayTimeLimit() {}
void CBaseTemplateDlg::OnAutoPlay() {}
void CBaseTemplateDlg::OnPlayHint() {}
void CBaseTemplateDlg::OnShowHint() {}
void CBaseTemplateDlg::AutoPlayStep() {}
void CBaseTemplateDlg::MonitorStep() {}
void CBaseTemplateDlg::OnCollapse() {}
