// The main dialog's timer loop and steps: monitoring, auto-play, hints, collapse.
#include "app/CBaseTemplateDlg.h"
#include "app/MainDlgState.h"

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
