/*
 * Finds the game window, locates the game area's anchor by template search in a capture, and tests
 * the screen regions placed around that anchor. LocateGameArea runs first on each read. It picks
 * the window through FindGameWindow and captures it into g_windowCapture. Until a results strip or
 * the board anchor is found, it searches one sector per call; after that it searches only near the
 * last hit. TakeAnchorHit then fixes m_anchorX/m_anchorY and the regions, which the TestRegion,
 * Find...Button and CheckAltAnchor calls search in that same capture. Globals such as g_areaFound,
 * g_searchSector, g_anchorHit and g_colorTolerance carry the search state from one call to the
 * next.
 */
#include "screen/GameScreen.h"

#include <cstring>
#include <vector>

#include "screen/PlayControl.h"
#include "imaging/Capture.h"
#include "imaging/ImageSearch.h"
#include "screen/InputHelpers.h"
#include "screen/ScreenClock.h"
#include "screen/ScreenLayout.h"
#include "screen/ScreenState.h"
#include "screen/WindowFinder.h"

namespace {

// Delay after a switch to a new game window before the zoom reset may fire, compared against
// differences of g_screenTickCount.
const DWORD kZoomResetDelayMs = 3000;

RECT MakeRect(int left, int top, int right, int bottom) {
  RECT rect = {left, top, right, bottom};
  return rect;
}

// Searches the resource bitmap inside rect of the game window, drawing neither the hit nor the
// searched area.
bool FindBitmapIn(HWND window, int bitmapId, POINT* hit, const RECT& rect) {
  return FindBitmapOnScreen(window, bitmapId, hit, rect.left, rect.top, rect.right, rect.bottom,
                            false, false);
}

// The results-screen strip: the first of kResultsStrips found.
bool FindResultsStrip(HWND window, POINT* hit, const RECT& rect) {
  // The strips are tried in table order and the first hit wins, so earlier entries of
  // kResultsStrips take precedence; *hit is whatever that successful search wrote.
  for (int id : kResultsStrips) {
    if (FindBitmapIn(window, id, hit, rect)) return true;
  }
  return false;
}

// Counts the pixels of the match's colour, at the match's tolerance, in the box that Around places
// at point.
int CountAround(HWND window, POINT point, const Offsets& box, const ColourMatch& match) {
  const RECT rect = Around(point.x, point.y, box);
  return CountColorInRegion(window, match.colour, rect.left, rect.top, rect.right, rect.bottom,
                            match.tolerance);
}

// Sends one synthesized keyboard event: flags 0 presses the key, KEYEVENTF_KEYUP releases it.
void SendKey(WORD key, DWORD flags) {
  INPUT input;
  ZeroMemory(&input, sizeof(input));
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = flags;
  SendInput(1, &input, sizeof(INPUT));
}

}  // namespace

GameScreen::GameScreen() {
  // Every region stays empty until SetupRegions places the regions from a found anchor.
  for (RECT& region : m_regions) region = MakeRect(0, 0, 0, 0);
}

GameScreen::~GameScreen() {
  if (g_windowCapture) DeleteObject(g_windowCapture);
  g_windowCapture = nullptr;  // no later reader may crop a deleted bitmap
}

bool GameScreen::IsValid() const {
  // SetAnchor(0, 0) is how a lost area is marked, so an anchor with either coordinate at 0 counts
  // as invalid.
  return m_gameWindow != nullptr && m_anchorX != 0 && m_anchorY != 0;
}

bool GameScreen::IsForeground() const { return IsValid() && GetForegroundWindow() == m_gameWindow; }

void GameScreen::Activate() const { SetForegroundWindow(m_gameWindow); }

// The locked window wins while it exists, is visible, is not minimized and is not the desktop.
// Otherwise only the first candidate that is neither this program's window nor the desktop is
// considered.
bool GameScreen::FindGameWindow() {
  m_gameWindow = nullptr;
  HWND desktop = GetDesktopWindow();
  HWND locked = g_lockedGameWindow;
  if (locked && IsWindow(locked) && IsWindowVisible(locked) && !IsIconic(locked) &&
      locked != desktop) {
    m_gameWindow = locked;
    return true;
  }
  std::vector<HWND> candidates;
  ListCandidateWindows(&candidates);
  // (0, 0) means that no anchor is known yet.
  bool anchorKnown = !PointsEqual(m_anchorX, m_anchorY, 0, 0);
  for (HWND window : candidates) {
    if (window == g_mainWindow || window == desktop) continue;
    m_gameWindow = window;
    // Taken with no anchor known, the window is searched afresh: the anchor found next is
    // its own. A lock left on a window that has gone (closed, minimized, hidden) would
    // fail the call that confirms that anchor, and with it a freshly started auto-play.
    if (!anchorKnown) g_lockedGameWindow = nullptr;
    // With an anchor known and no lock, the candidate is locked only if the anchor point, mapped
    // to the screen, lies in this window's top-level tree and not in some other window covering
    // it.
    if (anchorKnown && g_lockedGameWindow == nullptr) {
      POINT point = WindowToScreenXY(window, m_anchorX, m_anchorY);
      if (GetTopLevelParent(WindowFromPoint(point)) == window) g_lockedGameWindow = window;
    }
    // A candidate that fails the anchor check, or a stale lock on some other window, ends the
    // search with no window and no lock, so the next call starts unlocked.
    if (anchorKnown && g_lockedGameWindow != window) {
      g_lockedGameWindow = nullptr;
      m_gameWindow = nullptr;
      return false;
    }
    break;
  }
  return m_gameWindow != nullptr;
}

bool IsBrowserWindow(HWND window) {
  // The buffer is zero-filled so that strstr stays inside it even if GetClassNameA writes nothing.
  char className[100] = {0};
  GetClassNameA(window, className, sizeof(className));
  if (strstr(className, "IEFrame") || strstr(className, "Chrome_WidgetWin_1") ||
      strstr(className, "MozillaWindowClass")) {
    return true;
  }
  // ApplicationFrameWindow also hosts other store apps, so it counts only when a child window
  // titled Microsoft Edge is found.
  return strstr(className, "ApplicationFrameWindow") &&
         FindChildWindowByTitle(window, "Microsoft Edge", false) != nullptr;
}

void GameScreen::ResetBrowserZoomIfDue() {
  // Fires once per window switch. It waits until the new window is in front and the delay has
  // passed, then clears the flag whether or not the window is a browser. Example: a switch at tick
  // 10000 is still waiting at 12000 and fires at 13000.
  if (!g_browserZoomPending || GetForegroundWindow() != m_gameWindow) return;
  if (g_screenTickCount() - g_windowSwitchTick < kZoomResetDelayMs) return;
  g_browserZoomPending = false;
  if (!IsBrowserWindow(m_gameWindow)) return;
  // Ctrl+0: the browsers' reset of the page zoom, so the game is drawn at its own size.
  SendKey(VK_CONTROL, 0);
  SendKey(0x30, 0);
  SendKey(0x30, KEYEVENTF_KEYUP);
  SendKey(VK_CONTROL, KEYEVENTF_KEYUP);
}

bool GameScreen::LocateGameArea() {
  g_anchorMode = kNoAnchor;
  // While mouse button 0 is held nothing is searched and the previous result stands, with
  // g_anchorMode already reset to kNoAnchor.
  if (IsMouseButtonDown(0)) return g_areaFound;
  if (!FindGameWindow()) {
    g_areaFound = false;
    SetAnchor(0, 0);
    return false;
  }

  RECT rect = {0, 0, 0, 0};
  GetWindowRect(m_gameWindow, &rect);
  g_gameWindowRect = rect;
  // A change in the window's width or height can move the game area inside it, so a fresh search
  // is forced.
  if (rect.right - rect.left != g_previousWindowRect.right - g_previousWindowRect.left)
    g_areaFound = false;
  if (rect.bottom - rect.top != g_previousWindowRect.bottom - g_previousWindowRect.top)
    g_areaFound = false;
  g_previousWindowRect = g_gameWindowRect;

  // A different window from the one seen on the last call forces a search and schedules the zoom
  // reset.
  if (m_gameWindow != g_previousGameWindow) {
    g_areaFound = false;
    g_browserZoomPending = true;
    g_windowSwitchTick = g_screenTickCount();
  }
  ResetBrowserZoomIfDue();
  g_previousGameWindow = m_gameWindow;

  // Without a found area, each call moves on one sector: quadrants 1 to 4, then a vertical band
  // (5) and a horizontal band (6). It wraps from 6, or from 7 once the area is lost, back to 1. A
  // found area always gives sector 7, a square of kNearHitReach around the last hit.
  int sector = g_searchSector + 1;
  if (sector >= 7) sector = 1;
  if (g_areaFound) sector = 7;
  g_searchSector = sector;
  int w = g_gameWindowRect.right - g_gameWindowRect.left;
  int h = g_gameWindowRect.bottom - g_gameWindowRect.top;
  const int band = kSectorBandHalfWidth;
  const int reach = kNearHitReach;
  RECT search;
  switch (sector) {
    case 1: search = MakeRect(0, 0, w / 2, h / 2); break;
    case 2: search = MakeRect(w / 2, 0, w, h / 2); break;
    case 3: search = MakeRect(0, h / 2, w / 2, h); break;
    case 4: search = MakeRect(w / 2, h / 2, w, h); break;
    // The two bands, 2 × kSectorBandHalfWidth wide and centred on the middle lines, hold whole any
    // template lying across a quadrant border.
    case 5: search = MakeRect(w / 2 - band, 0, w / 2 + band, h); break;
    case 6: search = MakeRect(0, h / 2 - band, w, h / 2 + band); break;
    default:
      search = MakeRect(g_anchorHit.x - reach, g_anchorHit.y - reach, g_anchorHit.x + reach,
                        g_anchorHit.y + reach);
      break;
  }

  if (sector == 7) {
    // The anchor is known: grab only what this read can look at, the game area around
    // the last hit (a grab of the whole window costs a browser-sized window tens of ms).
    CaptureWindowPart(m_gameWindow, Around(g_anchorHit.x, g_anchorHit.y, kGameArea),
                      &g_windowCapture);
  } else {
    CaptureWindow(m_gameWindow, &g_windowCapture);
  }
  // The results strip is tried first, at its own tolerance; the board anchor is tried only when
  // the strip is missing or fails ConfirmResultsAnchor.
  g_colorTolerance = kResultsStripTolerance;
  g_anchorLeftThird = false;
  if (FindResultsStrip(m_gameWindow, &g_anchorHit, search) && ConfirmResultsAnchor(g_anchorHit)) {
    // True when the strip lies in the left third of the window; for example, with w = 900 this
    // means x < 300.
    g_anchorLeftThird = g_anchorHit.x < w / 3;
    return TakeAnchorHit(kResultsAnchor);
  }
  g_colorTolerance = kBoardAnchorTolerance;
  if (FindBitmapIn(m_gameWindow, kBoardAnchorBitmap, &g_anchorHit, search))
    return TakeAnchorHit(kBoardAnchor);
  // A miss clears the anchor so that IsValid fails, and g_areaFound false makes the next call
  // search the next sector.
  SetAnchor(0, 0);
  g_areaFound = false;
  g_colorTolerance = 0;
  return false;
}

bool GameScreen::TakeAnchorHit(int mode) {
  // The anchor is set first because SetupRegions places the regions from it; the tolerance then
  // goes back to 0 so later searches do not inherit it.
  SetAnchor(g_anchorHit.x, g_anchorHit.y);
  SetupRegions();
  g_anchorMode = mode;
  g_colorTolerance = 0;
  g_areaFound = true;
  return true;
}

void GameScreen::SetupRegions() {
  for (const RegionLayout& layout : kRegionLayouts) {
    // The region index is the layout's flag; layouts not placed from the anchor get
    // kUnplacedRegion.
    m_regions[layout.flag] =
        layout.placed ? Around(m_anchorX, m_anchorY, layout.fromAnchor) : kUnplacedRegion;
  }
}

bool GameScreen::ConfirmResultsAnchor(POINT hit) {
  // A dark band right of the strip...
  int dark = 0;
  // Each band colour is tried in turn until one reaches kResultsBandPixels; then any one mark box
  // with enough orange pixels confirms the hit.
  for (const ColourMatch& colour : kResultsBandColours) {
    dark = CountAround(m_gameWindow, hit, kResultsBand, colour);
    if (dark >= kResultsBandPixels) break;
  }
  if (dark < kResultsBandPixels) return false;
  // ...and an orange mark below or above it.
  for (const Offsets& mark : kResultsMarks) {
    if (CountAround(m_gameWindow, hit, mark, kResultsMarkColour) >= kResultsMarkPixels) return true;
  }
  return false;
}

char GameScreen::TestMark(int region) {
  // The search uses the layout's own tolerance and sets it back to 0 afterwards.
  const RegionLayout& layout = kRegionLayouts[region];
  POINT hit = {0, 0};
  g_colorTolerance = layout.tolerance;
  bool found = FindBitmapIn(m_gameWindow, layout.bitmap, &hit, m_regions[region]);
  g_colorTolerance = 0;
  return found ? kFlagSet : kFlagClear;
}

char GameScreen::TestRegion1() { return TestMark(kFlagGameOverMark); }
char GameScreen::TestRegion8() { return TestMark(kFlagYellowSide); }
char GameScreen::TestRegion9() { return TestMark(kFlagOpponentToMove); }
char GameScreen::TestRegion10() { return TestMark(kFlagBoardFrozen); }

char GameScreen::FindButton(int region) {
  // Unlike TestMark, this uses whatever g_colorTolerance currently holds. A hit narrows the region
  // to layout.aroundHit around the button, so the click and StillShows then work on that box.
  const RegionLayout& layout = kRegionLayouts[region];
  POINT hit = {0, 0};
  if (!FindBitmapIn(m_gameWindow, layout.bitmap, &hit, m_regions[region])) return kFlagClear;
  m_regions[region] = Around(hit.x, hit.y, layout.aroundHit);
  return kFlagSet;
}

char GameScreen::FindNoButton() { return FindButton(kFlagNoButton); }
char GameScreen::FindPlayAgainButton() { return FindButton(kFlagPlayAgainButton); }
char GameScreen::FindYesButton() { return FindButton(kFlagYesButton); }
char GameScreen::FindStartGameButton() { return FindButton(kFlagStartGameButton); }

char GameScreen::CheckAltAnchor() {
  const RegionLayout& layout = kRegionLayouts[kFlagResultsButton];
  RECT& region = m_regions[kFlagResultsButton];
  // The region is reset to the search box around the anchor on every call, because an earlier hit
  // narrowed it; a confirmed strip narrows it again around the new hit.
  region = Around(m_anchorX, m_anchorY, kResultsButtonSearch);
  g_colorTolerance = layout.tolerance;
  POINT hit = {0, 0};
  bool found = FindResultsStrip(m_gameWindow, &hit, region) && ConfirmResultsAnchor(hit);
  g_colorTolerance = 0;
  if (!found) return kFlagClear;
  region = Around(hit.x, hit.y, layout.aroundHit);
  return kFlagSet;
}
