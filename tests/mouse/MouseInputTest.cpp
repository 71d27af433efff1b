#include <gtest/gtest.h>

#include <vector>

#include "screen/MouseInput.h"
#include "tests/common/TestWindow.h"

TEST(AbsoluteMouseCoordinate, MapsBothEdgesOfTheScreen) {
  struct Case {
    int pixel, size;
    LONG expected;
  };
  const Case cases[] = {
      {0, 1280, 0},  {1279, 1280, 65535}, {640, 1280, 32793}, {0, 1024, 0}, {1023, 1024, 65535},
      {1, 2, 65535}, {0, 1, 0},           {5, 0, 0},  // a screen without span maps everything to 0
  };
  for (const Case& c : cases)
    EXPECT_EQ(AbsoluteMouseCoordinate(c.pixel, c.size), c.expected) << c.pixel << " of " << c.size;
}

namespace {

// What a test window received: the client points of button presses, and the messages.
struct Recorder {
  std::vector<POINT> downs;
  std::vector<UINT> messages;

  // Records (and handles) the window's presses and WM_APP.
  void Listen(TestWindow& window) {
    window.Listen([this](UINT msg, WPARAM, LPARAM lp) {
      switch (msg) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
          downs.push_back(POINT{(short)LOWORD(lp), (short)HIWORD(lp)});
          messages.push_back(msg);
          return true;
        case WM_APP: messages.push_back(msg); return true;
      }
      return false;
    });
  }
};

class ClickWindow : public ::testing::Test {
protected:
  void SetUp() override {
    recorder.Listen(window);
    SetForegroundWindow(window.hwnd());
    WaitWithMessages(100);
  }
  Recorder recorder;
  TestWindow window{"MouseInputTestWindow", "clicks", 100, 80, 300, 200, 0, WS_EX_TOPMOST};
};

}  // namespace

TEST_F(ClickWindow, ClicksLandInsideTheBoxAndThePointerGoesBack) {
  SetCursorPos(700, 600);
  WaitWithMessages(50);
  for (int i = 0; i < 12; ++i) {
    POINT before;
    GetCursorPos(&before);
    // window-relative box; the popup has no frame, so client == window here
    ASSERT_TRUE(ClickInRect(window.hwnd(), 40, 30, 46, 36, 0, true, 20, 0));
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
  EXPECT_FALSE(ClickInRect(window.hwnd(), 0, 10, 0, 10, 0, true, 20, 0));    // zero wide
  EXPECT_FALSE(ClickInRect(window.hwnd(), 10, 10, 20, 10, 0, true, 20, 0));  // zero high
  {
    // Another window over the box would take the press.
    TestWindow cover("MouseInputTestWindow", "", 100 + 30, 80 + 20, 30, 30, 0,
                     WS_EX_TOPMOST | WS_EX_NOACTIVATE);
    WaitWithMessages(50);
    const unsigned sent = ClicksSent();
    POINT before;
    GetCursorPos(&before);
    EXPECT_FALSE(ClickInRect(window.hwnd(), 40, 30, 46, 36, 0, true, 20, 0));
    EXPECT_EQ(ClicksSent(), sent);
    POINT after;
    GetCursorPos(&after);
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
  }
  HWND gone = window.hwnd();
  window.Destroy();
  EXPECT_FALSE(ClickInRect(gone, 10, 10, 20, 20, 0, true, 20, 0));
  WaitWithMessages(30);
  EXPECT_TRUE(recorder.downs.empty());
}

TEST_F(ClickWindow, PressesNothingWhenThePointerIsNotAtTheAimedPoint) {
  // The pointer held in the window's lower right part, away from the box: the move to the
  // box cannot take it there, and a press would land where it is held.
  const RECT held = {100 + 200, 80 + 120, 100 + 290, 80 + 190};
  SetCursorPos(340, 250);
  ASSERT_TRUE(ClipCursor(&held));
  WaitWithMessages(30);
  MoveMouseAbs(100 + 42, 80 + 32);
  POINT p;
  GetCursorPos(&p);
  const bool heldThere = p.x >= held.left && p.x < held.right && p.y >= held.top &&
                         p.y < held.bottom;
  const unsigned sent = ClicksSent();
  const bool clicked = ClickInRect(window.hwnd(), 40, 30, 46, 36, 0, true, 20, 0);
  ClipCursor(nullptr);
  WaitWithMessages(30);
  ASSERT_TRUE(heldThere) << "the pointer was not held: " << p.x << "," << p.y;
  EXPECT_FALSE(clicked);
  EXPECT_EQ(ClicksSent(), sent);
  EXPECT_TRUE(recorder.downs.empty()) << "a press arrived at " << recorder.downs[0].x << ","
                                      << recorder.downs[0].y;
  // Free again, the same click is made.
  EXPECT_TRUE(ClickInRect(window.hwnd(), 40, 30, 46, 36, 0, true, 20, 0));
  WaitWithMessages(30);
  EXPECT_EQ(recorder.downs.size(), 1u);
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
  TestWindow sink("MouseInputTestSink", "", 0, 0, 1, 1);
  recorder.Listen(sink);
  ASSERT_NE(sink.hwnd(), nullptr);
  PostMessageA(sink.hwnd(), WM_APP, 0, 0);
  WaitWithMessages(0);  // returns at once, dispatching nothing
  EXPECT_TRUE(recorder.messages.empty());
  WaitWithMessages(10);
  EXPECT_EQ(recorder.messages.size(), 1u);
}
