// Clicks at the edges of their boxes, in a window of the test's own that records every press:
// the half-open box of ClickInRectEx, the hint's box, and the buttons sent when the user has
// swapped the mouse buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "screen/PlayControl.h"
#include "screen/GameScreen.h"
#include "screen/MouseInput.h"
#include "settings/Settings.h"

namespace {

const int kWindowX = 60, kWindowY = 50, kWidth = 500, kHeight = 400;

struct Press {
  UINT message;
  POINT point;  // client = window-relative: the window has no frame
};
std::vector<Press>* g_presses = nullptr;

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      if (g_presses) g_presses->push_back(Press{msg, POINT{(short)LOWORD(lp), (short)HIWORD(lp)}});
      return 0;
    case WM_ERASEBKGND: return 1;
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

class ClickEdge : public ::testing::Test {
protected:
  void SetUp() override {
    g_presses = &presses;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = RecordingProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "ClickEdgeRecorder";
    RegisterClassA(&wc);
    window = CreateWindowExA(WS_EX_TOPMOST, wc.lpszClassName, "click edges", WS_POPUP | WS_VISIBLE,
                             kWindowX, kWindowY, kWidth, kHeight, nullptr, nullptr, wc.hInstance,
                             nullptr);
    ASSERT_NE(window, nullptr);
    SetForegroundWindow(window);
    WaitWithMessages(100);
    SetCursorPos(kWindowX + kWidth + 100, kWindowY + 100);
  }
  void TearDown() override {
    if (GetSystemMetrics(SM_SWAPBUTTON)) SwapMouseButton(FALSE);
    if (IsWindow(window)) DestroyWindow(window);
    g_presses = nullptr;
  }
  // The presses that arrive within a short while.
  std::vector<Press> Arrived() {
    WaitWithMessages(20);
    std::vector<Press> arrived = presses;
    presses.clear();
    return arrived;
  }
  // What the window receives for raw input with these flags (a press and its release).
  UINT RawPress(DWORD down, DWORD up) {
    POINT p = {kWindowX + 10, kWindowY + 10};
    SetCursorPos(p.x, p.y);
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_MOUSE;
    in[0].mi.dwFlags = down;
    in[1].mi.dwFlags = up;
    SendInput(2, in, sizeof(INPUT));
    std::vector<Press> arrived = Arrived();
    return arrived.size() == 1 ? arrived[0].message : 0;
  }

  std::vector<Press> presses;
  HWND window = nullptr;
};

}  // namespace

TEST_F(ClickEdge, TheBoxExcludesItsRightColumnAndBottomRow) {
  // A box one pixel wide and high holds one point; one two pixels wide holds two.
  for (int i = 0; i < 8; ++i) {
    ASSERT_TRUE(ClickInRectEx(window, 100 + i, 70, 101 + i, 71, 0, true, false, 0, 0));
    std::vector<Press> arrived = Arrived();
    ASSERT_EQ(1u, arrived.size());
    EXPECT_EQ(100 + i, arrived[0].point.x);
    EXPECT_EQ(70, arrived[0].point.y);
  }
  int seen[2][2] = {};
  for (int i = 0; i < 40; ++i) {
    ASSERT_TRUE(ClickInRectEx(window, 200, 150, 202, 152, 0, true, false, 0, 0));
    std::vector<Press> arrived = Arrived();
    ASSERT_EQ(1u, arrived.size());
    const POINT p = arrived[0].point;
    ASSERT_TRUE(p.x >= 200 && p.x < 202 && p.y >= 150 && p.y < 152) << p.x << "," << p.y;
    seen[p.x - 200][p.y - 150] = 1;
  }
  EXPECT_EQ(4, seen[0][0] + seen[0][1] + seen[1][0] + seen[1][1]);
}

TEST_F(ClickEdge, TheHintBoxSpansThreePixelsEachWayRightAndBottomExcluded) {
  GameScreen screen;
  screen.SetGameWindow(window);
  screen.SetAnchor(150, 300);
  screen.SetupRegions();
  g_autoPlay = true;
  g_alwaysPlayAgain = true;
  g_playHintOnce = false;
  ASSERT_EQ(window, GetForegroundWindow());
  const int hx = 250, hy = 200;
  g_hint.x.store(hx);
  g_hint.y.store(hy);
  int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
  for (int i = 0; i < 80; ++i) {
    ActionList list = {11};
    screen.PlayActions(list);
    std::vector<Press> arrived = Arrived();
    ASSERT_EQ(1u, arrived.size());
    minX = std::min<int>(minX, arrived[0].point.x);
    maxX = std::max<int>(maxX, arrived[0].point.x);
    minY = std::min<int>(minY, arrived[0].point.y);
    maxY = std::max<int>(maxY, arrived[0].point.y);
  }
  g_autoPlay = false;
  g_hint.x.store(-1);
  g_hint.y.store(-1);
  screen.SetGameWindow(nullptr);
  EXPECT_EQ(hx - 3, minX);
  EXPECT_EQ(hx + 2, maxX);
  EXPECT_EQ(hy - 3, minY);
  EXPECT_EQ(hy + 2, maxY);
}

TEST_F(ClickEdge, SwappedButtonsPressTheLogicalButton) {
  // What each raw button gives here, with the buttons as they are and swapped: the swap
  // itself is the platform's (Windows swaps raw input, wine does not).
  const UINT left = RawPress(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  const UINT right = RawPress(MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
  const UINT middle = RawPress(MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP);
  ASSERT_NE(0u, left);
  ASSERT_NE(0u, right);
  ASSERT_NE(0u, middle);
  for (int button = 0; button <= 2; ++button) {
    ASSERT_TRUE(ClickInRectEx(window, 50, 50, 60, 60, button, true, false, 0, 0));
    std::vector<Press> arrived = Arrived();
    ASSERT_EQ(1u, arrived.size());
    EXPECT_EQ(button == 0 ? left : button == 1 ? right : middle, arrived[0].message) << button;
    EXPECT_EQ(button, LastClick().button);
  }

  SwapMouseButton(TRUE);
  ASSERT_NE(0, GetSystemMetrics(SM_SWAPBUTTON));
  const UINT swappedLeft = RawPress(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  const UINT swappedRight = RawPress(MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
  // Button 0, the logical primary, goes out as the right button and button 1 as the left;
  // the middle button is never swapped.
  const UINT expected[3] = {swappedRight, swappedLeft, middle};
  const int sent[3] = {1, 0, 2};
  for (int button = 0; button <= 2; ++button) {
    ASSERT_TRUE(ClickInRectEx(window, 50, 50, 60, 60, button, true, false, 0, 0));
    std::vector<Press> arrived = Arrived();
    ASSERT_EQ(1u, arrived.size());
    EXPECT_EQ(expected[button], arrived[0].message) << button;
    EXPECT_EQ(sent[button], LastClick().button) << button;
  }
  SwapMouseButton(FALSE);
}
