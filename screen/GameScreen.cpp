#include "GameScreen.h"

#include <cstring>
#include <vector>

#include "AppSettings.h"
#include "InputHelpers.h"
#include "ScreenState.h"
#include "WindowFinder.h"
#include "imaging/Capture.h"
#include "imaging/ImageSearch.h"

namespace {

// Template bitmaps of the game screen.
const int kBoardAnchorBitmap = 157;
const int kResultsAnchorBitmaps[3] = {998, 997, 996};
const int kStartGameBitmap = 214;
const int kYesBitmap = 215;
const int kPlayAgainBitmap = 216;
const int kNoBitmap = 217;
const int kRegion8Bitmap = 220;
const int kRegion9Bitmap = 221;
const int kRegion1Bitmap = 222;
const int kRegion10Bitmap = 223;

const DWORD kZoomResetDelayMs = 3000;

// Everything a read looks at lies within this box around the anchor: the regions, the
// board, the numbers, the results strip and its confirmation; widened by the 25 pixels
// the anchor may move between two reads, and a margin.
const int kAreaLeft = -82 - 25 - 30;
const int kAreaTop = -321 - 25 - 30;
const int kAreaRight = 407 + 25 + 30;
const int kAreaBottom = 217 + 25 + 30;

RECT GameAreaAround(POINT hit) {
  RECT area = {hit.x + kAreaLeft, hit.y + kAreaTop, hit.x + kAreaRight, hit.y + kAreaBottom};
  return area;
}

RECT MakeRect(int left, int top, int right, int bottom) {
  RECT rect = {left, top, right, bottom};
  return rect;
}

bool FindBitmapIn(HWND window, int bitmapId, POINT* hit, const RECT& rect) {
  return FindBitmapOnScreen(window, bitmapId, hit, rect.left, rect.top, rect.right, rect.bottom,
                            false, false);
}

// The results-screen strip: 998, else 997, else 996.
bool FindResultsStrip(HWND window, POINT* hit, const RECT& rect) {
  for (int id : kResultsAnchorBitmaps) {
    if (FindBitmapIn(window, id, hit, rect)) return true;
  }
  return false;
}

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
  for (RECT& region : m_regions) region = MakeRect(0, 0, 0, 0);
}

GameScreen::~GameScreen() {
  if (g_windowCapture) DeleteObject(g_windowCapture);
  g_windowCapture = nullptr;  // no later reader may crop a deleted bitmap
}

bool GameScreen::IsValid() const {
  return m_gameWindow != nullptr && m_anchorX != 0 && m_anchorY != 0;
}

bool GameScreen::IsForeground() const {
  return IsValid() && GetForegroundWindow() == m_gameWindow;
}

void GameScreen::Activate() const {
  SetForegroundWindow(m_gameWindow);
}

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
  bool anchorKnown = !PointsEqual(m_anchorX, m_anchorY, 0, 0);
  for (HWND window : candidates) {
    if (window == g_mainWindow || window == desktop) continue;
    m_gameWindow = window;
    if (anchorKnown && g_lockedGameWindow == nullptr) {
      POINT point = WindowToScreenXY(window, m_anchorX, m_anchorY);
      if (GetTopLevelParent(WindowFromPoint(point)) == window) g_lockedGameWindow = window;
    }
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
  char className[100] = {0};
  GetClassNameA(window, className, sizeof(className));
  if (strstr(className, "IEFrame") || strstr(className, "Chrome_WidgetWin_1") ||
      strstr(className, "MozillaWindowClass")) {
    return true;
  }
  return strstr(className, "ApplicationFrameWindow") &&
         FindChildWindowByTitle(window, "Microsoft Edge", false) != nullptr;
}

void GameScreen::ResetBrowserZoomIfDue() {
  if (!g_browserZoomPending || GetForegroundWindow() != m_gameWindow) return;
  if (GetTickCount() - g_windowSwitchTick < kZoomResetDelayMs) return;
  g_browserZoomPending = false;
  if (!IsBrowserWindow(m_gameWindow)) return;
  // Ctrl+0: the browsers' reset of the page zoom, so the game is drawn at its own size.
  SendKey(VK_CONTROL, 0);
  SendKey(0x30, 0);
  SendKey(0x30, KEYEVENTF_KEYUP);
  SendKey(VK_CONTROL, KEYEVENTF_KEYUP);
}

bool GameScreen::LocateGameArea() {
  g_anchorMode = 0;
  if (IsMouseButtonDown(0)) return g_areaFound;
  if (!FindGameWindow()) {
    g_areaFound = false;
    SetAnchor(0, 0);
    return false;
  }

  RECT rect = {0, 0, 0, 0};
  GetWindowRect(m_gameWindow, &rect);
  g_gameWindowRect = rect;
  if (rect.right - rect.left != g_previousWindowRect.right - g_previousWindowRect.left)
    g_areaFound = false;
  if (rect.bottom - rect.top != g_previousWindowRect.bottom - g_previousWindowRect.top)
    g_areaFound = false;
  g_previousWindowRect = g_gameWindowRect;

  if (m_gameWindow != g_previousGameWindow) {
    g_areaFound = false;
    g_browserZoomPending = true;
    g_windowSwitchTick = GetTickCount();
  }
  ResetBrowserZoomIfDue();
  g_previousGameWindow = m_gameWindow;

  int sector = g_searchSector + 1;
  if (sector >= 7) sector = 1;
  if (g_areaFound) sector = 7;
  g_searchSector = sector;
  int w = g_gameWindowRect.right - g_gameWindowRect.left;
  int h = g_gameWindowRect.bottom - g_gameWindowRect.top;
  RECT search;
  switch (sector) {
    case 1: search = MakeRect(0, 0, w / 2, h / 2); break;
    case 2: search = MakeRect(w / 2, 0, w, h / 2); break;
    case 3: search = MakeRect(0, h / 2, w / 2, h); break;
    case 4: search = MakeRect(w / 2, h / 2, w, h); break;
    case 5: search = MakeRect(w / 2 - 30, 0, w / 2 + 30, h); break;
    case 6: search = MakeRect(0, h / 2 - 30, w, h / 2 + 30); break;
    default:
      search = MakeRect(g_anchorHit.x - 25, g_anchorHit.y - 25, g_anchorHit.x + 25,
                        g_anchorHit.y + 25);
      break;
  }

  if (sector == 7) {
    // The anchor is known: grab only what this read can look at, the game area around
    // the last hit (a grab of the whole window costs a browser-sized window tens of ms).
    CaptureWindowPart(m_gameWindow, GameAreaAround(g_anchorHit), &g_windowCapture);
  } else {
    CaptureWindow(m_gameWindow, &g_windowCapture);
  }
  g_colorTolerance = 35;
  g_anchorLeftThird = false;
  if (FindResultsStrip(m_gameWindow, &g_anchorHit, search) && ConfirmResultsAnchor(g_anchorHit)) {
    g_anchorLeftThird = g_anchorHit.x < w / 3;
    SetAnchor(g_anchorHit.x, g_anchorHit.y);
    SetupRegions();
    g_anchorMode = 2;
    g_colorTolerance = 0;
    g_areaFound = true;
    return true;
  }
  g_colorTolerance = 25;
  if (FindBitmapIn(m_gameWindow, kBoardAnchorBitmap, &g_anchorHit, search)) {
    SetAnchor(g_anchorHit.x, g_anchorHit.y);
    SetupRegions();
    g_anchorMode = 1;
    g_colorTolerance = 0;
    g_areaFound = true;
    return true;
  }
  SetAnchor(0, 0);
  g_areaFound = false;
  g_colorTolerance = 0;
  return false;
}

void GameScreen::SetupRegions() {
  const int x = m_anchorX;
  const int y = m_anchorY;
  for (RECT& region : m_regions) region = MakeRect(0, 10, 0, 10);
  m_regions[0] = MakeRect(x - 130, y + 324, x - 84, y + 365);
  m_regions[1] = MakeRect(x + 220, y - 111, x + 250, y - 85);
  m_regions[2] = MakeRect(x + 178, y + 87, x + 228, y + 120);
  m_regions[3] = MakeRect(x + 9, y + 69, x + 88, y + 104);
  m_regions[4] = MakeRect(x + 137, y + 87, x + 185, y + 119);
  m_regions[5] = MakeRect(x + 98, y + 132, x + 198, y + 170);
  m_regions[6] = MakeRect(x - 130, y + 324, x - 84, y + 365);
  m_regions[8] = MakeRect(x + 291, y + 76, x + 307, y + 92);
  m_regions[9] = MakeRect(x + 50, y + 75, x + 70, y + 95);
  m_regions[10] = MakeRect(x + 393, y - 286, x + 407, y - 272);
}

bool GameScreen::ConfirmResultsAnchor(POINT hit) {
  const int hx = hit.x;
  const int hy = hit.y;
  // A dark band right of the strip...
  int dark = CountColorInRegion(m_gameWindow, 0x212121, hx + 35, hy - 8, hx + 140, hy + 10, 5);
  if (dark < 50)
    dark = CountColorInRegion(m_gameWindow, 0x000000, hx + 35, hy - 8, hx + 140, hy + 10, 5);
  if (dark < 50) return false;
  // ...and an orange mark below or above it.
  int orange = CountColorInRegion(m_gameWindow, 0x0096FF, hx + 20, hy + 12, hx + 30, hy + 28, 35);
  if (orange < 10)
    orange = CountColorInRegion(m_gameWindow, 0x0096FF, hx + 20, hy - 23, hx + 30, hy - 7, 35);
  return orange >= 10;
}

char GameScreen::TestRegion(int region, int bitmapId, int tolerance) {
  POINT hit = {0, 0};
  g_colorTolerance = tolerance;
  bool found = FindBitmapIn(m_gameWindow, bitmapId, &hit, m_regions[region]);
  g_colorTolerance = 0;
  return found ? 'X' : '.';
}

char GameScreen::TestRegion1() { return TestRegion(1, kRegion1Bitmap, 0); }
char GameScreen::TestRegion8() { return TestRegion(8, kRegion8Bitmap, 25); }
char GameScreen::TestRegion9() { return TestRegion(9, kRegion9Bitmap, 0); }
char GameScreen::TestRegion10() { return TestRegion(10, kRegion10Bitmap, 15); }

char GameScreen::FindButton(int region, int bitmapId, int left, int top, int right, int bottom) {
  POINT hit = {0, 0};
  if (!FindBitmapIn(m_gameWindow, bitmapId, &hit, m_regions[region])) return '.';
  m_regions[region] = MakeRect(hit.x + left, hit.y + top, hit.x + right, hit.y + bottom);
  return 'X';
}

char GameScreen::FindNoButton() { return FindButton(2, kNoBitmap, -15, -12, 15, 12); }
char GameScreen::FindPlayAgainButton() { return FindButton(3, kPlayAgainBitmap, -35, -15, 35, 12); }
char GameScreen::FindYesButton() { return FindButton(4, kYesBitmap, -15, -12, 15, 12); }
char GameScreen::FindStartGameButton() {
  return FindButton(5, kStartGameBitmap, -35, -12, 35, 12);
}

char GameScreen::CheckAltAnchor() {
  const int x = m_anchorX;
  const int y = m_anchorY;
  m_regions[6] = MakeRect(x - 82, y - 66, x + 216, y + 86);
  g_colorTolerance = 35;
  POINT hit = {0, 0};
  bool found = FindResultsStrip(m_gameWindow, &hit, m_regions[6]) && ConfirmResultsAnchor(hit);
  g_colorTolerance = 0;
  if (!found) return '.';
  m_regions[6] = MakeRect(hit.x + 30, hit.y - 12, hit.x + 152, hit.y + 15);
  return 'X';
}
