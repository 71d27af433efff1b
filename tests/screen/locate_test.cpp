// Locating the game area in windows of the test's own, painted with the template art.
#include <gtest/gtest.h>

#include "AppSettings.h"
#include "FakeCapture.h"
#include "GameScreen.h"
#include "ScreenState.h"
#include "TestWindow.h"
#include "WindowFinder.h"
#include "imaging/Capture.h"
#include "imaging/ImageSearch.h"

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
  PutTemplate(picture, 998, x, y);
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
  PutTemplate(&picture, 157, 450, 400);  // in sector 4 only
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
  PutTemplate(&picture, 157, 100, 100);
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
  PutTemplate(&picture, 157, 100, 100);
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
