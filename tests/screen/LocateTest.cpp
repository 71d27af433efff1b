// Locating the game area in windows of the test's own, painted with the template art.
#include <gtest/gtest.h>

#include <algorithm>

#include "screen/PlayControl.h"
#include "imaging/Capture.h"
#include "imaging/DirectBits.h"
#include "imaging/ImageSearch.h"
#include "resources/resource.h"
#include "screen/GameScreen.h"
#include "screen/ScreenState.h"
#include "screen/WindowFinder.h"
#include "tests/common/TestWindow.h"
#include "tests/screen/FakeCapture.h"

namespace {

const int kWidth = 600;
const int kHeight = 500;

// Puts a template bitmap of the program's resources with its centre at (x, y), as the
// template search reports centres (half sizes rounded down).
void PutTemplate(FakeCapture* picture, int id, int x, int y) {
  HBITMAP templ = LoadResourceBitmap(static_cast<uint16_t>(id));
  ASSERT_NE(nullptr, templ) << id;
  BITMAP info;
  GetObjectA(templ, sizeof(info), &info);
  HDC screen = GetDC(nullptr);
  HDC from = CreateCompatibleDC(screen);
  HDC to = CreateCompatibleDC(screen);
  HGDIOBJ oldFrom = SelectObject(from, templ);
  HGDIOBJ oldTo = SelectObject(to, picture->bitmap());
  BitBlt(to, x - info.bmWidth / 2, y - info.bmHeight / 2, info.bmWidth, info.bmHeight, from, 0, 0,
         SRCCOPY);
  SelectObject(from, oldFrom);
  SelectObject(to, oldTo);
  DeleteDC(from);
  DeleteDC(to);
  ReleaseDC(nullptr, screen);
  DeleteObject(templ);
}

// A results strip at (x, y) with the dark band and the orange mark that confirm it.
void PutResultsStrip(FakeCapture* picture, int x, int y, bool withMark) {
  PutTemplate(picture, IDB_RESULTS_STRIP_998, x, y);
  picture->Fill(x + 35, y - 8, x + 140, y + 10, 0x212121);
  if (withMark) picture->Fill(x + 21, y + 14, x + 28, y + 26, 0x0096FF);
}

class LocateTest : public ::testing::Test {
protected:
  LocateTest()
      : picture(kWidth, kHeight, 0x705030),
        window("GlimmoxLocateTest", "locate test", 30, 40, kWidth, kHeight) {}
  void SetUp() override {
    g_lockedGameWindow = nullptr;
    g_mainWindow = nullptr;
    g_areaFound = false;
    g_searchSector = 0;
    g_previousGameWindow = nullptr;
    g_previousWindowRect = RECT{0, 0, 0, 0};
  }
  void TearDown() override { g_lockedGameWindow = nullptr; }
  void Show() { window.ShowBitmap(picture.bitmap()); }

  FakeCapture picture;
  TestWindow window;
};

}  // namespace

TEST_F(LocateTest, SectorsInTurnUntilFoundThenNearTheHit) {
  PutTemplate(&picture, IDB_ANCHOR, 450, 400);  // in sector 4 only
  Show();
  GameScreen screen;
  const int expected[] = {1, 2, 3, 4};
  for (int sector : expected) {
    bool found = screen.LocateGameArea();
    EXPECT_EQ(sector, g_searchSector);
    EXPECT_EQ(sector == 4, found);
  }
  EXPECT_EQ(1, g_anchorMode);
  EXPECT_EQ(450, screen.AnchorX());
  EXPECT_EQ(400, screen.AnchorY());
  EXPECT_EQ(nullptr, g_lockedGameWindow);  // locked by the next call, the anchor known
  EXPECT_TRUE(screen.LocateGameArea());
  EXPECT_EQ(7, g_searchSector);
  EXPECT_EQ(window.hwnd(), g_lockedGameWindow);
  EXPECT_EQ(0, g_colorTolerance);
}

TEST_F(LocateTest, AConfirmedResultsStripWinsOverTheBoardAnchor) {
  PutTemplate(&picture, IDB_ANCHOR, 100, 100);
  PutResultsStrip(&picture, 250, 120, true);
  Show();
  GameScreen screen;
  ASSERT_TRUE(screen.LocateGameArea());
  EXPECT_EQ(1, g_searchSector);
  EXPECT_EQ(2, g_anchorMode);
  EXPECT_EQ(250, screen.AnchorX());
  EXPECT_EQ(120, screen.AnchorY());
}

TEST_F(LocateTest, AnUnconfirmedStripLeavesTheBoardAnchor) {
  PutTemplate(&picture, IDB_ANCHOR, 100, 100);
  PutResultsStrip(&picture, 250, 120, false);
  Show();
  GameScreen screen;
  ASSERT_TRUE(screen.LocateGameArea());
  EXPECT_EQ(1, g_anchorMode);
  EXPECT_EQ(100, screen.AnchorX());
}

TEST_F(LocateTest, LeftThirdOfTheWindowWidth) {
  // w / 3 = 200: a strip centred at x = 199 lies left of it, one at 200 does not.
  for (int x : {199, 200}) {
    FakeCapture results(kWidth, kHeight, 0x705030);
    PutResultsStrip(&results, x, 100, true);
    window.ShowBitmap(results.bitmap());
    SetUp();
    GameScreen screen;
    ASSERT_TRUE(screen.LocateGameArea()) << x;
    EXPECT_EQ(2, g_anchorMode);
    EXPECT_EQ(x, screen.AnchorX());
    EXPECT_EQ(x < 200, g_anchorLeftThird) << x;
    window.ShowBitmap(nullptr);
  }
}

TEST_F(LocateTest, NoAnchorAnywhere) {
  Show();
  GameScreen screen;
  for (int sector = 1; sector <= 7; ++sector) {
    EXPECT_FALSE(screen.LocateGameArea());
    EXPECT_EQ(sector == 7 ? 1 : sector, g_searchSector);  // the cycle starts again
    EXPECT_EQ(0, g_anchorMode);
    EXPECT_FALSE(screen.IsValid());
    EXPECT_EQ(window.hwnd(), screen.GameWindow());
  }
}

TEST_F(LocateTest, NearTheHitTheCaptureHoldsWhatTheScreenShows) {
  // Stripes of many colours, so that any pixel taken from the wrong place shows.
  for (int y = 0; y < kHeight; y += 3)
    picture.Fill(0, y, kWidth - 1, y, RGB(y % 251, (y * 7) % 253, (y * 13) % 256));
  for (int x = 0; x < kWidth; x += 5) picture.Fill(x, 0, x, kHeight - 1, RGB(x % 256, 40, 200));
  PutTemplate(&picture, IDB_ANCHOR, 450, 400);
  Show();
  GameScreen screen;
  for (int i = 0; i < 6 && !screen.LocateGameArea(); ++i) {
  }
  ASSERT_TRUE(screen.LocateGameArea());
  ASSERT_EQ(7, g_searchSector);
  HBITMAP nearHit = g_windowCapture;
  g_windowCapture = nullptr;
  HBITMAP whole = nullptr;
  CaptureWindow(window.hwnd(), &whole);
  DirectBits a, b;
  ASSERT_TRUE(GetDirectBits(nearHit, &a));
  ASSERT_TRUE(GetDirectBits(whole, &b));
  ASSERT_EQ(b.width, a.width);
  ASSERT_EQ(b.height, a.height);
  // Everything a read looks at: regions, board, numbers, the results strip and its
  // confirmation, for an anchor up to 25 pixels from the last hit.
  const int x = screen.AnchorX(), y = screen.AnchorY();
  int differ = 0;
  int compared = 0;
  for (int py = std::max(0, y - 321 - 25); py <= std::min(a.height - 1, y + 217 + 25); ++py) {
    for (int px = std::max(0, x - 82 - 25); px <= std::min(a.width - 1, x + 407 + 25); ++px) {
      const uint8_t* pa = a.top + py * a.step + px * a.bytesPerPixel;
      const uint8_t* pb = b.top + py * b.step + px * b.bytesPerPixel;
      ++compared;
      if (pa[0] != pb[0] || pa[1] != pb[1] || pa[2] != pb[2]) ++differ;
    }
  }
  DeleteObject(nearHit);
  DeleteObject(whole);
  EXPECT_GT(compared, 50000);
  EXPECT_EQ(0, differ);
}
