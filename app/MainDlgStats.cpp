// The main dialog's game statistics.
#include "app/CBaseTemplateDlg.h"
#include "app/MainDlgState.h"

void CBaseTemplateDlg::UpdateStats(GameStateString) {}
