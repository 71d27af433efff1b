#include <gtest/gtest.h>

#include <vector>

#include "MouseInput.h"

TEST(AbsoluteMouseCoordinate, MapsBothEdgesOfTheScreen) {
  struct Case { int pixel, size; LONG expected; };
  const Case cases[] = {
      {0, 1280, 0},       {1279, 1280, 65535}, {640, 1280, 32793},
      {0, 1024, 0},       {1023, 1024, 65535}, {1, 2, 65535},
      {0, 1, 0},          {5, 0, 0},  // a screen without span maps everything to 0
  };
  for (const Case& c : cases)
    EXPECT_EQ(AbsoluteMouseCoordinate(c.pixel, c.size), c.expected) << c.pixel << " of " << c.size;
}

namespace {

struct Recorder {
  std::vector<POINT> downs;  // client points of button presses
  std::vector<UINT> messages;
};
Recorder* g_recorder = nullptr;

LRESULT CALLBACK RecorderProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      g_recorder->downs.push_back(POINT{(short)LOWORD(lp), (short)HIWORD(lp)});
      g_recorder->messages.push_back(msg);
      return 0;
    case WM_APP:
      g_recorder->messages.push_back(msg);
      return 0;
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

class ClickWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    g_recorder = &recorder;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = RecorderProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "MouseInputTestWindow";
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    RegisterClassA(&wc);
    window = CreateWindowExA(WS_EX_TOPMOST, "MouseInputTestWindow", "clicks", WS_POPUP | WS_VISIBLE,
                             100, 80, 300, 200, nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    SetForegroundWindow(window);
    WaitWithMessages(100);
  }
  void TearDown() override {
    if (IsWindow(window)) DestroyWindow(window);
    g_recorder = nullptr;
  }
  Recorder recorder;
  HWND window = nullptr;
};

}  // namespace

TEST_F(ClickWindow, ClicksLandInsideTheBoxAndThePointerGoesBack) {
  SetCursorPos(700, 600);
  WaitWithMessages(50);
  for (int i = 0; i < 12; ++i) {
    POINT before;
    GetCursorPos(&before);
    // window-relative box; the popup has no frame, so client == window here
    ASSERT_TRUE(ClickInRect(window, 40, 30, 46, 36, 0, true, 20, 0));
    WaitWithMessages(30);
    POINT after;
    GetCursorPos(&after);
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
  }
  ASSERT_EQ(recorder.downs.size(), 12u);
  for (const POINT& p : recorder.downs) {
    EXPECT_GE(p.x, 40);
    EXPECT_LT(p.x, 46);
    EXPECT_GE(p.y, 30);
    EXPECT_LT(p.y, 36);
  }
}

TEST_F(ClickWindow, EmptyRectangleOrLostWindowSendsNothing) {
  EXPECT_FALSE(ClickInRect(window, 0, 10, 0, 10, 0, true, 20, 0));   // zero wide
  EXPECT_FALSE(ClickInRect(window, 10, 10, 20, 10, 0, true, 20, 0)); // zero high
  HWND gone = window;
  DestroyWindow(window);
  EXPECT_FALSE(ClickInRect(gone, 10, 10, 20, 20, 0, true, 20, 0));
  WaitWithMessages(30);
  EXPECT_TRUE(recorder.downs.empty());
}

TEST(PumpMessages, KeepsAQuitRequestForTheMainLoop) {
  PostQuitMessage(7);
  WaitWithMessages(20);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 7u);
}

TEST(WaitWithMessages, DispatchesQueuedMessagesWhileWaiting) {
  Recorder recorder;
  g_recorder = &recorder;
  WNDCLASSA wc = {};
  wc.lpfnWndProc = RecorderProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "MouseInputTestSink";
  RegisterClassA(&wc);
  HWND sink = CreateWindowExA(0, "MouseInputTestSink", "", 0, 0, 0, 1, 1, HWND_MESSAGE, nullptr,
                              wc.hInstance, nullptr);
  ASSERT_NE(sink, nullptr);
  PostMessageA(sink, WM_APP, 0, 0);
  WaitWithMessages(0);  // returns at once, dispatching nothing
  EXPECT_TRUE(recorder.messages.empty());
  WaitWithMessages(10);
  EXPECT_EQ(recorder.messages.size(), 1u);
  DestroyWindow(sink);
  g_recorder = nullptr;
}
