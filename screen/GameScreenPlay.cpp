// Playing an action list as synthesized clicks in the game window.
#include "screen/GameScreen.h"

#include "imaging/Capture.h"
#include "imaging/ImageSearch.h"
#include "screen/InputHelpers.h"
#include "screen/MouseInput.h"
#include "screen/PlayControl.h"
#include "screen/ScreenLayout.h"
#include "screen/ScreenState.h"
#include "settings/Settings.h"

namespace {

const int kHintHalfBox = 3;

// The click box of an action, window-relative and half-open. False when the action has
// nothing to click: an unknown code, no hint, or an empty rectangle (an unplaced region keeps
// a zero-wide one), so no click ever draws a point from an empty range.
bool ActionBox(const GameScreen& screen, int action, RECT* box) {
  if (action == kActionHint) {
    Move hint = GetHint();
    if (!IsHintValid(hint)) return false;
    *box = RECT{hint.x - kHintHalfBox, hint.y - kHintHalfBox, hint.x + kHintHalfBox,
                hint.y + kHintHalfBox};
  } else if (action >= 0 && action < GameScreen::kRegionCount) {
    *box = screen.Region(action);
  } else {
    return false;
  }
  return box->right > box->left && box->bottom > box->top;
}

bool IsEndOfGameAction(int action) {
  return action == kFlagPlayAgainButton || action == kFlagResultsButton;
}

// The pop-up buttons; they may be clicked while the game window is not in front.
bool IsPopupAction(int action) {
  return action == kFlagNoButton || action == kFlagPlayAgainButton || action == kFlagYesButton ||
         action == kFlagStartGameButton;
}

}  // namespace

bool GameScreen::PlayActions(ActionList& actions) {
  if (!IsValid() || IsMouseButtonDown(0)) return true;
  // The waits below run the program's message handlers, which may change the caller's
  // list; play the list as it was handed over.
  const ActionList list = actions;
  const size_t n = list.size();
  const unsigned breaks = g_moveBreaks;
  size_t counted = 0;
  for (int action : list) {
    if (!g_autoPlay || g_moveBreaks != breaks) break;
    if (!g_alwaysPlayAgain && IsEndOfGameAction(action) && !g_playHintOnce) break;
    if (!IsForeground() && !IsPopupAction(action)) break;
    // The window, regions and hint are read now: a handler may have moved them during
    // the last wait.
    RECT box;
    if (ActionBox(*this, action, &box) && IsPointInWindow(m_gameWindow, box.left, box.top) &&
        IsPointInWindow(m_gameWindow, box.right, box.bottom)) {
      // Presses nothing where another program's window lies over the point; the action
      // still counts, and a later step tries again.
      ClickInRect(m_gameWindow, box.left, box.top, box.right, box.bottom, 0, true, 20, 0);
    }
    ++counted;
    if (counted < n) WaitWithMessages(PlayDelayMs());
  }
  return true;
}

// A list is worked out from a read that began with its capture, and a busy machine may take
// tens of milliseconds from that capture to the press, while the game goes on by itself: its
// game-over mark gives way to the results screen, the opponent takes a cell. So just before
// a list is played the screen is looked at once more, and only what is still there is
// clicked. The marks and pop-up buttons are searched again where the read found them; the
// hint's cell must still be free. The results button and the other actions have nothing of
// their own to look for again and pass.
bool GameScreen::StillShows(int action) {
  if (!IsValid()) return false;
  switch (action) {
    case kFlagGameOverMark:
      CaptureWindow(m_gameWindow, &g_windowCapture);
      return TestRegion1() == kFlagSet;
    case kFlagNoButton:
    case kFlagPlayAgainButton:
    case kFlagYesButton:
    case kFlagStartGameButton:
      CaptureWindow(m_gameWindow, &g_windowCapture);
      return FindButton(action) == kFlagSet;
    case kActionHint: {
      const Move hint = GetHint();
      if (!IsHintValid(hint)) return false;
      CaptureWindow(m_gameWindow, &g_windowCapture);
      const RECT box = Around(hint.x, hint.y, kCellSample);
      for (const ColourMatch& piece : {kGreenPiece, kYellowPiece}) {
        if (CountColorInRegion(m_gameWindow, piece.colour, box.left, box.top, box.right,
                               box.bottom, piece.tolerance) > kCellPixelsAbove) {
          return false;
        }
      }
      return true;
    }
    default:
      return true;
  }
}
