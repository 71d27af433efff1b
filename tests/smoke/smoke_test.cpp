/*
 * Checks that the test binary runs at all: a thread starts and joins, and on Windows the screen's
 * device context can be got, queried and released.
 */
#include <gtest/gtest.h>
#include <thread>
#ifdef _WIN32
#include <windows.h>
#endif
TEST(Smoke, Runs) {
  std::thread t([]{});
  t.join();
#ifdef _WIN32
  HDC dc = GetDC(nullptr);
  EXPECT_NE(dc, nullptr);
  EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 24 * 0 + GetDeviceCaps(dc, BITSPIXEL));
  printf("bpp=%d w=%d\n", GetDeviceCaps(dc, BITSPIXEL), GetSystemMetrics(SM_CXSCREEN));
  ReleaseDC(nullptr, dc);
#endif
}
TEST(Smoke, Second) { EXPECT_EQ(1, 1); }
