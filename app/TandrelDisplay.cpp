#include "app/TandrelDisplay.h"

#include <algorithm>

#include "app/CBufferDC.h"
#include "framework/CMemoryDC.h"
#include "resources/resource.h"
#include "screen/ScreenState.h"
#include "settings/Settings.h"

namespace {

// The control sits at (8, 11) in the main window: that piece of the skin lies under it.
const int kSkinX = 8;
const int kSkinY = 11;
// The marker's top-left goes 12 pixels left of and above the point, which puts the point in
// the arrow's head; the arrow points down, its tip 9 pixels below the point (at (11, 21)
// of the 23 x 23 picture).
const int kMarkerOffset = 12;
// After this many paints the marker is not drawn again until the next SetActions.
const int kMarkerPaints = 5;
// Regions 0 to 6 have a picture the display can show in place of the board.
const int kLastPictureRegion = 6;

const POINT kUnset = {-1, -1};

bool SamePoint(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

// Width and height of the board capture (right and bottom inclusive).
void BoardSize(const RECT& boardRect, int* width, int* height) {
  *width = boardRect.right - boardRect.left + 1;
  *height = boardRect.bottom - boardRect.top + 1;
}

}  // namespace

BEGIN_MESSAGE_MAP(TandrelDisplay, CStatic)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

TandrelDisplay::TandrelDisplay() {
  ClearHints();
  g_boardImage.DeleteObject();
  m_skin.LoadBitmap(IDB_SKIN);
  m_markers[0].LoadBitmap(IDB_ARROW_MARKER);
  m_markers[1].LoadBitmap(IDB_FRAME_MARKER);
  m_markerMode = 0;
  ResetSlotAnchors();
}

TandrelDisplay::~TandrelDisplay() = default;

void TandrelDisplay::ClearHints() {
  for (POINT& point : m_hintPoints) point = kUnset;
}

void TandrelDisplay::ResetSlotAnchors() {
  for (POINT& anchor : m_slotAnchors) anchor = {60, 80};
  // The results screen's button and the unused region 0 sit higher.
  m_slotAnchors[kFlagUnused0] = {60, 60};
  m_slotAnchors[kFlagResultsButton] = {60, 60};
}

void TandrelDisplay::SetGameState(GameStateString state) {
  m_gameState = std::move(state);
  if (GetSafeHwnd() != nullptr) Invalidate(TRUE);
}

POINT TandrelDisplay::MapHint(const RECT& boardRect, POINT hint) {
  int width = 0, height = 0;
  BoardSize(boardRect, &width, &height);
  if (width <= 0 || height <= 0) return kUnset;
  const double scaleX = static_cast<double>(std::min(width, kBoardMaxWidth)) / width;
  const double scaleY = static_cast<double>(std::min(height, kBoardMaxHeight)) / height;
  POINT mapped;
  mapped.x = static_cast<LONG>((hint.x - boardRect.left) * scaleX + kBoardLeft);
  mapped.y = static_cast<LONG>((hint.y - boardRect.top) * scaleY + kBoardTop);
  return mapped;
}

void TandrelDisplay::SetActions(const ActionList& actions) {
  m_paintCount = 0;
  ClearHints();
  if (!actions.empty()) {
    const int action = actions.front();
    m_markerMode = 0;
    if (action == kActionHint) {
      const Move hint = GetHint();
      if (hint.x != -1 || hint.y != -1)
        m_hintPoints[0] = MapHint(g_boardRect, POINT{hint.x, hint.y});
    } else if (action >= 0 && action < kSlotCount) {
      m_hintPoints[0] = m_slotAnchors[action];
    }
  }
  // A changed marker shows at once; an unchanged one keeps its phase.
  for (int i = 0; i < kHintPointCount; i++) {
    if (!SamePoint(m_hintPoints[i], m_lastMarkerPoints[i])) m_blinkPhase = false;
    m_lastMarkerPoints[i] = m_hintPoints[i];
  }
  if (GetSafeHwnd() != nullptr) Invalidate(TRUE);
}

void TandrelDisplay::OnPaint() {
  CBufferDC dc(this);
  RECT window;
  GetWindowRect(&window);
  const int width = window.right - window.left;
  const int height = window.bottom - window.top;
  {
    CMemoryDC skin(dc, m_skin.GetSafeHandle());
    ::BitBlt(dc, 0, 0, width, height, skin, kSkinX, kSkinY, SRCCOPY);
  }
  if (m_gameState.empty()) return;

  bool regionShown = false;
  for (int i = 0; i <= kLastPictureRegion; i++) {
    if (!HasFlag(m_gameState, i)) continue;
    // A flagged region takes the board's place even when its picture is empty.
    if (g_regionImages[i].GetSafeHandle() != nullptr)
      g_regionImages[i].Draw(&dc, m_slotAnchors[i].x, m_slotAnchors[i].y);
    regionShown = true;
    break;
  }
  if (!regionShown && g_boardImage.GetSafeHandle() != nullptr) {
    int boardWidth = 0, boardHeight = 0;
    BoardSize(g_boardRect, &boardWidth, &boardHeight);
    g_boardImage.DrawStretched(&dc, kBoardLeft, kBoardTop, std::min(boardWidth, kBoardMaxWidth),
                               std::min(boardHeight, kBoardMaxHeight));
  }

  CTransBmp& marker = m_markers[m_markerMode == 1 ? 1 : 0];
  for (POINT& point : m_hintPoints) {
    if (point.x < 0 || point.y < 0) continue;
    if (!m_blinkPhase || !g_alwaysHint) {
      if (marker.GetSafeHandle() != nullptr)
        marker.Draw(&dc, point.x - kMarkerOffset, point.y - kMarkerOffset);
    }
    if (m_paintCount > kMarkerPaints || !g_alwaysHint) point = kUnset;
  }
  m_paintCount++;
  m_blinkPhase = !m_blinkPhase;
}
