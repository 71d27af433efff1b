// GameScreen: one read of the game state, the board, and the pictures kept for the
// board display.
#include "screen/GameScreen.h"

#include "engine/glimmox.h"
#include "imaging/Capture.h"
#include "imaging/ImageSearch.h"
#include "screen/InputHelpers.h"
#include "screen/ScreenLayout.h"
#include "screen/ScreenState.h"
#include "screen/WindowFinder.h"
#include "settings/Settings.h"

namespace {

// The state template, never shorter than the twelve flags a read writes.
GameStateString EmptyState() {
  // g_emptyGameState is padded with kFlagClear up to kFlagCount, so indexing by any flag stays in
  // range; a longer template keeps its extra characters.
  GameStateString state = g_emptyGameState;
  if (state.size() < kFlagCount) state.resize(kFlagCount, kFlagClear);
  return state;
}

}  // namespace

// Turns the pop-up into the game window. Anchor (1, 1) keeps IsValid true, the regions are placed
// from it, and a capture of the pop-up replaces the game capture, so the button search runs inside
// the pop-up.
void GameScreen::HandlePopup(HWND popup) {
  g_popupHandled = true;
  m_gameWindow = popup;
  SetAnchor(1, 1);
  SetupRegions();
  CaptureWindow(popup, &g_windowCapture);
}

GameStateString GameScreen::ReadGameState() {
  if (!LocateGameArea()) return EmptyState();
  // The last full result, kept for the reads made while the user holds the button.
  static GameStateString lastState = EmptyState();
  if (IsMouseButtonDown(0)) return lastState;

  GameStateString state = EmptyState();
  // Reset on each read. Once a pop-up is handled, the later checks are skipped, so at most one of
  // Play Again, Joining Player and Waiting for Player is taken per read, in that order.
  g_popupHandled = false;
  HWND popup = FindTopWindowByTitle("Play Again?", false, true, false);
  if (popup && !g_popupHandled) {
    HandlePopup(popup);
    state[kFlagPlayAgainButton] = FindPlayAgainButton();
  }
  popup = FindTopWindowByTitle("Joining Player", false, true, false);
  if (popup && !g_popupHandled) {
    HandlePopup(popup);
    if (g_allowJoiningPlayer)
      state[kFlagYesButton] = FindYesButton();
    else
      state[kFlagNoButton] = FindNoButton();
  }
  popup = FindTopWindowByTitle("Waiting for Player", false, true, false);
  // With g_playRobotForMissing off, the Waiting pop-up is not taken over and its button flag stays
  // clear.
  if (popup && !g_popupHandled && g_playRobotForMissing) {
    HandlePopup(popup);
    state[kFlagStartGameButton] = FindStartGameButton();
  }

  // Without the board anchor, the board is emptied and the small count falls back to 3, the same
  // value used when the count reads as 0.
  if (g_anchorMode != kBoardAnchor) {
    g_smallCount = 3;
    g_screenBoard.clear();
  } else {
    state[kFlagOpponentToMove] = TestRegion9();
    state[kFlagYellowSide] = TestRegion8();
    state[kFlagBoardFrozen] = TestRegion10();
    state[kFlagGameOverMark] = TestRegion1();
    ReadBoard();
    int32_t smallCount = ReadSmallCount();
    g_smallCount = smallCount == 0 ? 3 : smallCount;
    g_yellowScore = ReadYellowScore();
    g_greenScore = ReadGreenScore();
    // The board picture is refreshed only while the board is not frozen, so the display keeps the
    // last live board.
    if (!HasFlag(state, kFlagBoardFrozen)) {
      const RECT picture = Around(m_anchorX, m_anchorY, kBoardPicture);
      CaptureBoardImage(picture.left, picture.top, picture.right, picture.bottom);
    }
  }
  // On the results screen, the results button is searched for relative to the anchor.
  if (g_anchorMode == kResultsAnchor) state[kFlagResultsButton] = CheckAltAnchor();

  CacheRegionImages(state);
  lastState = state;
  return state;
}

// Cells are stored row by row. Each cell's centre is the anchor plus kCellX0/kCellY0 plus
// kCellPitch times the column or row; for example, column 2 is at m_anchorX + kCellX0 + 2 ×
// kCellPitch. Colours are tested in priority order: green gives owner 1, yellow gives owner 2,
// then either marker. A cell matching none keeps glimmox's default fields.
void GameScreen::ReadBoard() {
  g_screenBoard.clear();
  g_screenBoard.reserve(kBoardSize * kBoardSize);
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      glimmox cell;
      cell.x = m_anchorX + kCellX0 + kCellPitch * column;
      cell.y = m_anchorY + kCellY0 + kCellPitch * row;
      const RECT box = Around(cell.x, cell.y, kCellSample);
      auto shows = [&](const ColourMatch& match) {
        return CountColorInRegion(m_gameWindow, match.colour, box.left, box.top, box.right,
                                  box.bottom, match.tolerance) > kCellPixelsAbove;
      };
      if (shows(kGreenPiece)) {
        cell.owner = 1;
        cell.occupied = 1;
      } else if (shows(kYellowPiece)) {
        cell.owner = 2;
        cell.occupied = 1;
      } else if (shows(kBlueMarker) || shows(kWhiteMarker)) {
        cell.marker = 1;
      }
      g_screenBoard.push_back(cell);
    }
  }
}

void GameScreen::CaptureBoardImage(int left, int top, int right, int bottom) {
  // The rectangle is recorded even when the capture fails. The old picture is released first, and
  // a bitmap that Attach refuses is deleted here rather than left behind.
  g_boardRect.left = left;
  g_boardRect.top = top;
  g_boardRect.right = right;
  g_boardRect.bottom = bottom;
  HBITMAP picture = nullptr;
  CaptureRegion(m_gameWindow, left, top, right, bottom, &picture, false);
  g_boardImage.DeleteObject();
  if (picture && !g_boardImage.Attach(picture)) DeleteObject(picture);
}

// Only regions whose flag is set are captured, and each only while its slot holds no bitmap, so
// the first picture of a region is the one kept.
void GameScreen::CacheRegionImages(GameStateString state) {
  for (int i = 0; i < kRegionCount; ++i) {
    if (!HasFlag(state, i)) continue;
    BITMAP info;
    if (g_regionImages[i].GetObject(sizeof(info), &info) != 0) continue;  // taken once
    const RECT& region = m_regions[i];
    HBITMAP picture = nullptr;
    CaptureRegion(m_gameWindow, region.left, region.top, region.right, region.bottom, &picture,
                  false);
    g_regionImages[i].DeleteObject();  // a handle that no longer names a bitmap
    if (picture && !g_regionImages[i].Attach(picture)) DeleteObject(picture);
  }
}
