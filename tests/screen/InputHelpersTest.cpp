/*
 * Unit tests for the small input helpers and the debug log: mapping a logical mouse button to a
 * virtual key under the swap setting, reading button state, point equality and distance,
 * hit-testing a real test window, and writing the log file. The window cases create a TestWindow
 * on the stack, and its destructor closes it at the end of the scope. The log test first leaves a
 * stale file on disk, so the first DebugLog call of the process has to start that file afresh.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "screen/InputHelpers.h"
#include "tests/common/TestWindow.h"

// Only which == 0 acts as the primary button in these cases: 7 behaves like 1 and -1 behaves like
// 1, and a true swap setting exchanges VK_LBUTTON and VK_RBUTTON.
TEST(LogicalButtonKey, FollowsTheSwapSetting) {
  struct Case {
    int which;
    bool swapped;
    int key;
  } cases[] = {
      {0, false, VK_LBUTTON}, {0, true, VK_RBUTTON},  {1, false, VK_RBUTTON},
      {1, true, VK_LBUTTON},  {7, false, VK_RBUTTON}, {-1, true, VK_LBUTTON},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.key, LogicalButtonKey(c.which, c.swapped)) << c.which << " " << c.swapped;
  }
}

// Nothing in this test presses a button, so both logical buttons must read as up.
TEST(IsMouseButtonDown, ReleasedButtonsAreUp) {
  EXPECT_FALSE(IsMouseButtonDown(0));
  EXPECT_FALSE(IsMouseButtonDown(1));
}

TEST(PointHelpers, EqualityAndDistance) {
  EXPECT_TRUE(PointsEqual(-1, -1, -1, -1));
  EXPECT_FALSE(PointsEqual(0, 1, 1, 0));
  EXPECT_FALSE(PointsEqual(1, 0, 1, 1));
  // Distances are checked in both argument orders; (0,0) to (3,4) gives sqrt(9 + 16) = 5.
  EXPECT_FLOAT_EQ(5.0f, PointDistance(0, 0, 3, 4));
  EXPECT_FLOAT_EQ(5.0f, PointDistance(3, 4, 0, 0));
  EXPECT_FLOAT_EQ(0.0f, PointDistance(-7, 9, -7, 9));
  // dx = 9 and dy = 12, so sqrt(81 + 144) = 15.
  EXPECT_FLOAT_EQ(15.0f, PointDistance(10, 10, 1, -2));
}

// Coordinates are relative to the window, which sits at (40, 30) and is 200 x 100: (200, 100)
// counts as inside, while (201, 0), (0, 101) and any negative coordinate do not.
TEST(IsPointInWindow, CountsTheFarCornerAsInside) {
  TestWindow window("GlimmoxPointTest", "point test", 40, 30, 200, 100);
  struct Case {
    int x, y;
    bool inside;
  } cases[] = {
      {0, 0, true},   {200, 100, true}, {199, 99, true}, {-1, 0, false},
      {0, -1, false}, {201, 0, false},  {0, 101, false}, {100, 50, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.inside, IsPointInWindow(window.hwnd(), c.x, c.y)) << c.x << "," << c.y;
  }
}

// Once the TestWindow leaves its scope its handle is destroyed, and it must then give the same
// answer as a null handle.
TEST(IsPointInWindow, AClosedWindowHasNoInside) {
  HWND gone;
  {
    TestWindow window("GlimmoxPointTest", "closing", 0, 0, 100, 100);
    gone = window.hwnd();
  }
  EXPECT_FALSE(IsPointInWindow(gone, 0, 0));
  EXPECT_FALSE(IsPointInWindow(nullptr, 0, 0));
}

namespace {
// Binary mode keeps the bytes as written, and a missing file gives an empty string.
std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

TEST(DebugLog, StartsAFreshFileAndAppendsLines) {
  // A log left by an earlier run goes at the first call.
  FILE* old = fopen(DebugLogPath(), "w");
  ASSERT_NE(nullptr, old);
  fputs("old run\n", old);
  fclose(old);
  DebugLog("case 0x%x: %s", 0x2au, "one");
  DebugLog("%d", 2);
  std::string text = ReadFile(DebugLogPath());
  EXPECT_EQ(std::string::npos, text.find("old run"));
  EXPECT_NE(std::string::npos, text.find("case 0x2a: one"));
  // "\n2" shows that the second call began a new line after the first.
  EXPECT_NE(std::string::npos, text.find("\n2"));
  // Long lines are cut at the buffer, never written past it.
  std::string longText(100000, 'a');
  DebugLog("%s", longText.c_str());
  text = ReadFile(DebugLogPath());
  // The argument is 100000 characters long, but the whole file must stay under 66000 bytes.
  EXPECT_LT(text.size(), 66000u);
  // Deleting the file keeps a later run from finding this run's lines.
  remove(DebugLogPath());
}
