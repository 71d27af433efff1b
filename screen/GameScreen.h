#pragma once
// Where the game is on the screen and what it shows: the game window, the anchor of the
// game area, the twelve screen regions (region i is flag i of the state string and action i
// of an action list, engine/GameState.h; their places are in ScreenLayout.h), and the reads
// built on them. All coordinates are window-relative: pixels from the game window's outer
// top-left corner, which is pixel (0, 0) of g_windowCapture.
#include <windows.h>

#include <cstdint>

#include "engine/Engine.h"
#include "screen/TextRecog.h"

struct NumberLayout;

class GameScreen {
public:
  static const int kRegionCount = kFlagCount;

  GameScreen();
  virtual ~GameScreen();
  GameScreen(const GameScreen&) = delete;
  GameScreen& operator=(const GameScreen&) = delete;

  // Chooses the game window (the locked one, or the topmost candidate).
  bool FindGameWindow();
  // Captures the game window and searches one sector of it for the anchor.
  bool LocateGameArea();
  void SetupRegions();

  bool HasWindow() const { return m_gameWindow != nullptr; }
  bool IsValid() const;
  bool IsForeground() const;
  void Activate() const;

  // Region tests on the current capture: 'X' when the template is there, else '.'.
  char TestRegion1();
  char TestRegion8();
  char TestRegion9();
  char TestRegion10();
  char FindNoButton();
  char FindPlayAgainButton();
  char FindYesButton();
  char FindStartGameButton();
  char CheckAltAnchor();

  // One whole read: locate, pop-ups, region tests, board, numbers, pictures.
  GameStateString ReadGameState();
  void ReadBoard();
  void CaptureBoardImage(int left, int top, int right, int bottom);
  void CacheRegionImages(GameStateString state);
  // Clicks each action of the list in the game window (GameScreenPlay.cpp).
  bool PlayActions(ActionList& actions);
  // Takes a fresh capture and tells whether it still shows what the action was chosen for
  // (GameScreenPlay.cpp).
  bool StillShows(int action);

  int32_t ReadSmallCount();
  int32_t ReadYellowScore();
  int32_t ReadGreenScore();
  int32_t ReadTokensWon();
  int32_t ReadBonusTokens();
  int32_t ReadGameScore();

  HWND GameWindow() const { return m_gameWindow; }
  int AnchorX() const { return m_anchorX; }
  int AnchorY() const { return m_anchorY; }
  const RECT& Region(int i) const { return m_regions[i]; }
  // A handled pop-up becomes the game window with the anchor (1, 1); tests set up
  // a known game area the same way.
  void SetGameWindow(HWND window) { m_gameWindow = window; }
  void SetAnchor(int x, int y) {
    m_anchorX = x;
    m_anchorY = y;
  }

private:
  char TestMark(int region);
  char FindButton(int region);
  bool ConfirmResultsAnchor(POINT hit);
  // Takes g_anchorHit as the anchor of the given g_anchorMode.
  bool TakeAnchorHit(int mode);
  void ResetBrowserZoomIfDue();
  void HandlePopup(HWND popup);
  int32_t ReadNumber(const NumberLayout& number, COLORREF textColor);

  HWND m_gameWindow = nullptr;
  TextRecog m_textRecog;
  int32_t m_anchorX = 0;
  int32_t m_anchorY = 0;
  RECT m_regions[kRegionCount];
};

// True for the window classes whose zoom the game's page may have changed.
bool IsBrowserWindow(HWND window);
