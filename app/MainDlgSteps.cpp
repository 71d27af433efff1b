// The main dialog's timer loop and steps: monitoring, auto-play, hints, collapse.
#include "screen/PlayControl.h"
#include "app/AutoPlayStep.h"
#include "app/CBaseTemplateDlg.h"
#include "app/MainDlgState.h"
#include "app/TakeOverWatch.h"
#include "resources/ControlIds.h"
#include "screen/InputHelpers.h"
#include "screen/ScreenState.h"
#include "settings/Settings.h"

bool g_bringToFrontPending = false;
DWORD g_playHintTick = 0;

namespace {

const UINT kMonitorMs = 500;
const UINT kSearchPollMs = 20;
const UINT kFirstStepMs = 500;
const UINT kClockMs = 1000;
const UINT kFrontCheckMs = 500;
const UINT kFrontGraceMs = 3000;
const DWORD kPlayHintGiveUpMs = 3000;
const int kPointerLift = 25;
const int kCollapseOffset = 232;
const int kPlayTimeNeverStop = 6;
// The play-time choices "1 hour" to "24 hour", in milliseconds.
const UINT kPlayTimeLimitMs[] = {3600000, 7200000, 14400000, 28800000, 57600000, 86400000};

}  // namespace

LRESULT CBaseTemplateDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A modal dialog disables its owner as it opens; a move in flight must not go on after
  // it, nor after the window has closed.
  if ((message == WM_ENABLE && !wParam) || message == WM_CLOSE || message == WM_DESTROY)
    ++g_moveBreaks;
  return CSkinDialog::WindowProc(message, wParam, lParam);
}

void CBaseTemplateDlg::OnTimer(UINT_PTR id) {
  switch (id) {
    case TIMER_HIDE_TO_TRAY:
      KillTimer(TIMER_HIDE_TO_TRAY);
      HideToTray();
      break;

    case TIMER_MONITOR:
      KillTimer(TIMER_MONITOR);
      // While the support library's bug report is open, monitoring pauses.
      if (::FindWindowA("libBRDlg", "Send Bug Report") == nullptr) {
        if (m_gameScreen.IsValid() || m_gameScreen.LocateGameArea()) {
          MonitorStep();
        } else if (!m_gameScreen.HasWindow()) {
          SetText(0, "Game Not Found", TRUE);
        } else if (!m_gameScreen.IsValid()) {
          SetText(0, g_browserZoomPending ? "searching for game area" : "Searching for game area",
                  TRUE);
        }
      }
      SetTimer(TIMER_MONITOR, kMonitorMs);
      break;

    case TIMER_AUTOPLAY: {
      KillTimer(TIMER_AUTOPLAY);
      if (m_ready) AutoPlayStep();
      // Only while on: the step may just have switched auto-play off, and the toggle would
      // switch it back on.
      if (!m_gameScreen.HasWindow() && g_autoPlay) OnAutoPlay();
      CWnd* autoPlayButton = GetDlgItem(IDC_AUTOPLAY);
      if (TakeOverDue(g_autoPlay, autoPlayButton ? autoPlayButton->GetSafeHwnd() : nullptr))
        OnAutoPlay();
      if (g_autoPlay) SetTimer(TIMER_AUTOPLAY, PlayDelayMs());
      break;
    }

    case TIMER_AUTOPLAY_WAIT: {
      if (IsEngineBusy()) break;
      KillTimer(TIMER_AUTOPLAY_WAIT);
      ActionList list = HintAfterSearch(m_gameScreen);
      if (!list.empty()) {
        if (g_autoPlay) m_gameScreen.PlayActions(list);
        // The one move of a Play-Hint run is done.
        if (g_playHintOnce) OnAutoPlay();
      }
      m_ready = true;
      if (g_autoPlay) SetTimer(TIMER_AUTOPLAY, PlayDelayMs());
      break;
    }

    case TIMER_HINT_WAIT: {
      if (IsEngineBusy()) break;
      KillTimer(TIMER_HINT_WAIT);
      ActionList list = {kActionHint};
      GameStateString state = m_gameScreen.ReadGameState();
      if (IsHintValid(GetHint())) {
        m_display.SetGameState(state);
        m_display.SetActions(list);
      }
      break;
    }

    case TIMER_PLAY_TIME_LIMIT:
      KillTimer(TIMER_PLAY_TIME_LIMIT);
      // Auto-play goes on to the next end-of-game screen and stops there.
      g_alwaysPlayAgain = false;
      break;

    case TIMER_CLOCK:
      if (m_showClock) {
        // Whole days drop out of the clock.
        COleDateTime elapsed(COleDateTime::GetCurrentTime() - m_autoPlayStart);
        SetText(1, elapsed.Format("%H:%M:%S"), TRUE);
      }
      break;

    case TIMER_SHOW_CLOCK:
      KillTimer(TIMER_SHOW_CLOCK);
      m_showClock = true;
      break;

    case TIMER_KEEP_GAME_IN_FRONT:
      KillTimer(TIMER_KEEP_GAME_IN_FRONT);
      if (m_gameScreen.IsForeground() || IsMouseButtonDown(0)) {
        SetTimer(TIMER_KEEP_GAME_IN_FRONT, kFrontCheckMs);
      } else if (g_bringToFrontPending) {
        m_gameScreen.Activate();
        g_bringToFrontPending = false;
        SetTimer(TIMER_KEEP_GAME_IN_FRONT, kFrontCheckMs);
      } else {
        // The user may have brought another window up on purpose: give it a while.
        g_bringToFrontPending = true;
        SetTimer(TIMER_KEEP_GAME_IN_FRONT, kFrontGraceMs);
      }
      break;

    default: break;
  }
  Default();
}

void CBaseTemplateDlg::StartPlayTimeLimit() {
  if (g_playTime >= 0 && g_playTime < kPlayTimeNeverStop)
    SetTimer(TIMER_PLAY_TIME_LIMIT, kPlayTimeLimitMs[g_playTime]);
  else if (g_playTime == kPlayTimeNeverStop)
    KillTimer(TIMER_PLAY_TIME_LIMIT);
}

void CBaseTemplateDlg::OnAutoPlay() {
  if (!g_autoPlay && !m_gameScreen.LocateGameArea()) return;
  g_autoPlay = !g_autoPlay;

  if (g_autoPlay) {
    // Off the AutoPlay button, so the press is not taken for a hold; Play Hint leaves the
    // pointer where it is.
    if (!g_playHintOnce) {
      POINT p;
      ::GetCursorPos(&p);
      ::SetCursorPos(p.x, p.y - kPointerLift);
    }
    SetTimer(TIMER_AUTOPLAY, kFirstStepMs);
  } else {
    g_playHintOnce = false;
    KillTimer(TIMER_AUTOPLAY);
  }

  if (g_autoPlay)
    StartPlayTimeLimit();
  else
    KillTimer(TIMER_PLAY_TIME_LIMIT);

  if (g_autoPlay) {
    m_autoPlayStart = COleDateTime::GetCurrentTime();
    SetTimer(TIMER_CLOCK, kClockMs);
  } else {
    KillTimer(TIMER_CLOCK);
  }

  // With a play-time limit chosen, every switch starts again from "play again".
  if (g_playTime < kPlayTimeNeverStop && !g_alwaysPlayAgain) g_alwaysPlayAgain = true;

  if (g_autoPlay) {
    if (!m_gameScreen.IsForeground()) m_gameScreen.Activate();
    SetTimer(TIMER_KEEP_GAME_IN_FRONT, kFrontCheckMs);
  } else {
    KillTimer(TIMER_KEEP_GAME_IN_FRONT);
  }

  SetAutoPlayLook(g_autoPlay);
}

void CBaseTemplateDlg::OnPlayHint() {
  if (!m_gameScreen.IsValid() || g_autoPlay || !m_ready) return;
  g_playHintTick = ::GetTickCount();
  g_playHintOnce = true;
  OnAutoPlay();
  // The toggle refuses when the game area cannot be located; the flag must not outlive
  // that, or the next AutoPlay press would be a one-move run without the pointer move.
  if (!g_autoPlay) g_playHintOnce = false;
}

void CBaseTemplateDlg::OnShowHint() {
  if (!m_gameScreen.IsValid() || g_autoPlay || !m_ready) return;
  GameStateString state = m_gameScreen.ReadGameState();
  m_display.SetGameState(state);
  UpdateStats(state);
  ActionList list = m_engine.GetActions(state);
  // The answer is never waited for: timer 110 shows the hint of the search that ends.
  if (IsEngineBusy())
    SetTimer(TIMER_HINT_WAIT, kSearchPollMs);
  else
    m_display.SetActions(list);
}

void CBaseTemplateDlg::AutoPlayStep() {
  auto record = [this](const GameStateString& state) {
    UpdateStats(state);
    m_display.SetGameState(state);
  };
  ActionList list;
  switch (BeginAutoPlayStep(m_gameScreen, m_engine, record, &m_ready, &list)) {
    case StepStart::kStop: OnAutoPlay(); return;
    case StepStart::kSearchRunning:
      // Timer 112 plays the hint when the search has ended, sets m_ready and re-arms 105.
      SetTimer(TIMER_AUTOPLAY_WAIT, kSearchPollMs);
      return;
    case StepStart::kPlay: break;
  }
  m_ready = m_gameScreen.PlayActions(list);
  // A Play-Hint run ends after its move, or when there has been nothing to play for a while.
  if (g_playHintOnce && (!list.empty() || ::GetTickCount() - g_playHintTick >= kPlayHintGiveUpMs))
    OnAutoPlay();
}

void CBaseTemplateDlg::MonitorStep() {
  if (!g_autoPlay) {
    GameStateString state = m_gameScreen.ReadGameState();
    UpdateStats(state);
    m_display.SetGameState(state);
    // Every tick, searching or not: the engine starts a search only for a new position, and
    // answers with its hint once that search has ended.
    if (g_alwaysHint) {
      ActionList list = m_engine.GetActions(state);
      m_display.SetActions(list);
    }
  }
  SetText(0,
          IsEngineBusy() ? "Thinking..."
          : g_autoPlay   ? "Playing..."
                         : "Monitoring game...",
          TRUE);
}

void CBaseTemplateDlg::OnCollapse() {
  static const UINT kButtons[] = {IDC_AUTOPLAY, IDC_SHOWHINT, IDC_PLAYHINT, IDC_COLLAPSE};
  RECT window;
  GetWindowRect(&window);
  RECT buttons[4] = {};
  for (int i = 0; i < 4; ++i) {
    if (CWnd* button = GetDlgItem(kButtons[i])) {
      button->GetWindowRect(&buttons[i]);
      ScreenToClient(&buttons[i]);
    }
  }
  m_collapseOffset = kCollapseOffset;
  // Collapsing moves everything up and cuts the board display away; expanding undoes it.
  const int shift = m_expanded ? -m_collapseOffset : m_collapseOffset;
  m_display.ShowWindow(m_expanded ? SW_HIDE : SW_SHOW);
  for (int i = 0; i < 4; ++i) {
    if (CWnd* button = GetDlgItem(kButtons[i]))
      button->MoveWindow(buttons[i].left, buttons[i].top + shift,
                         buttons[i].right - buttons[i].left, buttons[i].bottom - buttons[i].top,
                         TRUE);
  }
  MoveWindow(window.left, window.top, window.right - window.left,
             window.bottom - window.top + shift, TRUE);
  if (CWnd* showHint = GetDlgItem(IDC_SHOWHINT)) showHint->EnableWindow(!m_expanded && !g_autoPlay);
  SetDlgItemText(IDC_COLLAPSE, m_expanded ? "Expand" : "Collapse");
  m_expanded = !m_expanded;
  SetCollapsedLook(m_expanded);
}
