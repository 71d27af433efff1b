// The main dialog's game statistics.
#include "app/CBaseTemplateDlg.h"
#include "app/GameStats.h"
#include "app/MainDlgState.h"
#include "framework/CString.h"
#include "screen/ScreenState.h"

// Counts the state's game through CountStats and redraws only the slot texts it changed: a counted
// end screen rewrites games, high score and tokens in slots 2 to 4, a bonus only slot 4, and
// otherwise nothing is drawn.
void CBaseTemplateDlg::UpdateStats(GameStateString state) {
  CString text;
  switch (CountStats(state, g_anchorLeftThird, m_gameScreen)) {
    case StatsChange::kAll:
      text.Format("Games: %d", g_gamesPlayed);
      SetText(2, text, TRUE);
      text.Format("HiScore: %d", g_hiScore);
      SetText(3, text, TRUE);
      text.Format("Tokens: %d", g_tokens);
      SetText(4, text, TRUE);
      break;
    case StatsChange::kTokens:
      text.Format("Tokens: %d", g_tokens);
      SetText(4, text, TRUE);
      break;
    case StatsChange::kNone: break;
  }
}
