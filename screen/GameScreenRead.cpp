// GameScreen: one read of the game state, the board, and the pictures kept for the
// board display.
#include "screen/GameScreen.h"

#include "engine/glimmox.h"
#include "imaging/Capture.h"
#include "imaging/ImageSearch.h"
#include "screen/InputHelpers.h"
#include "screen/ScreenState.h"
#include "screen/WindowFinder.h"
#include "settings/Settings.h"

namespace {

const COLORREF kGreenPiece = 0x13FF27;
const COLORREF kYellowPiece = 0x0EFFFF;
const COLORREF kBlueMarker = 0xB1534E;
const COLORREF kWhiteMarker = 0xFFFFFF;

// The state template, never shorter than the twelve flags a read writes.
GameStateString EmptyState() {
  GameStateString state = g_emptyGameState;
  if (state.size() < GameScreen::kRegionCount) state.resize(GameScreen::kRegionCount, '.');
  return state;
}

}  // namespace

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
  g_popupHandled = false;
  HWND popup = FindTopWindowByTitle("Play Again?", false, true, false);
  if (popup && !g_popupHandled) {
    HandlePopup(popup);
    state[3] = FindPlayAgainButton();
  }
  popup = FindTopWindowByTitle("Joining Player", false, true, false);
  if (popup && !g_popupHandled) {
    HandlePopup(popup);
    if (g_allowJoiningPlayer)
      state[4] = FindYesButton();
    else
      state[2] = FindNoButton();
  }
  popup = FindTopWindowByTitle("Waiting for Player", false, true, false);
  if (popup && !g_popupHandled && g_playRobotForMissing) {
    HandlePopup(popup);
    state[5] = FindStartGameButton();
  }

  if (g_anchorMode != 1) {
    g_smallCount = 3;
    g_screenBoard.clear();
  } else {
    state[9] = TestRegion9();
    state[8] = TestRegion8();
    state[10] = TestRegion10();
    state[1] = TestRegion1();
    ReadBoard();
    int32_t smallCount = ReadSmallCount();
    g_smallCount = smallCount == 0 ? 3 : smallCount;
    g_yellowScore = ReadYellowScore();
    g_greenScore = ReadGreenScore();
    if (state[10] != 'X') {
      const int x = m_anchorX;
      const int y = m_anchorY;
      CaptureBoardImage(x + 24, y - 321, x + 341, y - 2);
    }
  }
  if (g_anchorMode == 2) state[6] = CheckAltAnchor();

  CacheRegionImages(state);
  lastState = state;
  return state;
}

void GameScreen::ReadBoard() {
  g_screenBoard.clear();
  g_screenBoard.reserve(100);
  const int x = m_anchorX;
  const int y = m_anchorY;
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 10; ++column) {
      glimmox cell;
      cell.x = x + 38 + 32 * column;
      cell.y = y - 305 + 32 * row;
      const int left = cell.x - 9;
      const int top = cell.y - 15;
      const int right = cell.x + 9;
      const int bottom = cell.y + 9;
      auto count = [&](COLORREF color, int tolerance) {
        return CountColorInRegion(m_gameWindow, color, left, top, right, bottom, tolerance);
      };
      if (count(kGreenPiece, 20) > 5) {
        cell.owner = 1;
        cell.occupied = 1;
      } else if (count(kYellowPiece, 20) > 5) {
        cell.owner = 2;
        cell.occupied = 1;
      } else if (count(kBlueMarker, 15) > 5 || count(kWhiteMarker, 20) > 5) {
        cell.marker = 1;
      }
      g_screenBoard.push_back(cell);
    }
  }
}

void GameScreen::CaptureBoardImage(int left, int top, int right, int bottom) {
  g_boardRect.left = left;
  g_boardRect.top = top;
  g_boardRect.right = right;
  g_boardRect.bottom = bottom;
  HBITMAP picture = nullptr;
  CaptureRegion(m_gameWindow, left, top, right, bottom, &picture, false);
  g_boardImage.DeleteObject();
  if (picture && !g_boardImage.Attach(picture)) DeleteObject(picture);
}

void GameScreen::CacheRegionImages(GameStateString state) {
  for (int i = 0; i < kRegionCount && i < static_cast<int>(state.size()); ++i) {
    if (state[i] != 'X') continue;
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
