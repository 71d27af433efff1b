#pragma once
// The board display of the main window (static 1009): the picture of the region the
// assistant would act on next, else the captured board scaled down, over the piece of skin
// under the control, with a blinking marker at the hint.
#include "engine/GameState.h"
#include "framework/CBitmap.h"
#include "framework/CStatic.h"
#include "imaging/CTransBmp.h"

class TandrelDisplay : public CStatic {
public:
  static const int kHintPointCount = 5;
  static const int kSlotCount = kFlagCount;
  // Where the board picture goes and how large it may be.
  static const int kBoardLeft = 1;
  static const int kBoardTop = 6;
  static const int kBoardMaxWidth = 210;
  static const int kBoardMaxHeight = 160;

  TandrelDisplay();
  ~TandrelDisplay() override;

  void SetGameState(GameStateString state);
  // Marks the first action of the list and restarts the blink.
  void SetActions(const ActionList& actions);
  void ClearHints();
  void ResetSlotAnchors();

  POINT GetHintPoint(int i) const { return m_hintPoints[i]; }
  POINT GetSlotAnchor(int i) const { return m_slotAnchors[i]; }
  int GetMarkerMode() const { return m_markerMode; }
  const GameStateString& GetGameState() const { return m_gameState; }
  // The marker is drawn at the next paint (blink phase).
  bool MarkerDueAtNextPaint() const { return !m_blinkPhase; }
  // The hint of the game window (g_hint) in display coordinates for a board capture
  // boardRect (right and bottom inclusive).
  static POINT MapHint(const RECT& boardRect, POINT hint);

protected:
  void OnPaint();
  BOOL OnEraseBkgnd(CDC*) { return FALSE; }

  DECLARE_MESSAGE_MAP()

private:
  GameStateString m_gameState;
  CBitmap m_skin;
  int m_markerMode = 0;  // 0 arrow, 1 frame
  POINT m_hintPoints[kHintPointCount];
  CTransBmp m_markers[2];
  POINT m_slotAnchors[kSlotCount];
  // Blink state: the marker shows while the phase is false; paints since SetActions; the
  // points as SetActions left them.
  bool m_blinkPhase = false;
  int m_paintCount = 0;
  POINT m_lastMarkerPoints[kHintPointCount] = {};
};
