// The board and number readers of GameScreen on pictures drawn by the test.
#include <gtest/gtest.h>

#include "engine/BoardText.h"
#include "resources/DigitFontData.h"
#include "screen/GameScreen.h"
#include "screen/ScreenState.h"
#include "tests/screen/FakeCapture.h"

namespace {

HWND GameWindowStandIn() { return reinterpret_cast<HWND>(static_cast<intptr_t>(0x1234)); }

const COLORREF kPageColor = 0x404040;
const int kAnchorX = 60;
const int kAnchorY = 360;

int CellX(int column) { return kAnchorX + 38 + 32 * column; }
int CellY(int row) { return kAnchorY - 305 + 32 * row; }

// n pixels of the colour in the cell's sample box, from its top-left corner on.
void PutPixels(FakeCapture* capture, int row, int column, COLORREF color, int n,
               int fromPixel = 0) {
  for (int i = fromPixel; i < fromPixel + n; ++i)
    capture->Plot(CellX(column) - 9 + i % 19, CellY(row) - 15 + i / 19, color);
}

class GameScreenReadTest : public ::testing::Test {
protected:
  GameScreenReadTest() : capture(560, 600, kPageColor) {
    screen.SetGameWindow(GameWindowStandIn());
    screen.SetAnchor(kAnchorX, kAnchorY);
    screen.SetupRegions();
  }
  FakeCapture capture;
  GameScreen screen;  // deletes the installed capture
};

}  // namespace

TEST_F(GameScreenReadTest, CellsByColourCounts) {
  PutPixels(&capture, 0, 0, 0x13FF27, 9);  // green
  PutPixels(&capture, 0, 1, 0x0EFFFF, 9);  // yellow
  PutPixels(&capture, 0, 2, 0xB1534E, 9);  // blue marker
  PutPixels(&capture, 0, 3, 0xFFFFFF, 6);  // white only: a marker
  PutPixels(&capture, 0, 4, 0x13FF27, 5);  // exactly 5 green: nothing
  PutPixels(&capture, 0, 5, 0x0EFFFF, 9);  // green and yellow: green wins
  PutPixels(&capture, 0, 5, 0x13FF27, 6, 19 * 10);
  PutPixels(&capture, 0, 6, RGB(0x27 + 20, 0xFF - 20, 0x13 - 19), 6);  // green within 20
  PutPixels(&capture, 0, 7, RGB(0x27 + 21, 0xFF, 0x13), 9);            // 21 off: nothing
  PutPixels(&capture, 0, 8, 0x0EFFFF, 3);  // 3 yellow and 3 white: nothing
  PutPixels(&capture, 0, 8, 0xFFFFFF, 3, 3);
  // Far corner of the box (19 x 25) counts, the pixel beyond it does not.
  for (int i = 0; i < 6; ++i) capture.Plot(CellX(0) + 9 - i, CellY(1) + 9, 0x0EFFFF);
  for (int i = 0; i < 9; ++i) capture.Plot(CellX(1) + 10, CellY(1) - 15 + i, 0x0EFFFF);
  capture.Install();
  screen.ReadBoard();
  ASSERT_EQ(100u, g_screenBoard.size());
  EXPECT_EQ(
      "GYMM.GG...\n"
      "Y.........\n"
      "..........\n..........\n..........\n..........\n..........\n..........\n"
      "..........\n..........\n",
      FormatBoardText(g_screenBoard));
  const glimmox& cell = g_screenBoard[9 * 10 + 3];
  EXPECT_EQ(CellX(3), cell.x);
  EXPECT_EQ(CellY(9), cell.y);
  EXPECT_EQ(0, cell.cleared);
  EXPECT_EQ(0, cell.inLine);
}

TEST_F(GameScreenReadTest, BoardTextRoundTrip) {
  const char* text =
      "GGGGGGGGGG\n"
      "YYYYYYYYYY\n"
      "MMMMMMMMMM\n"
      "..........\n"
      "G.Y.M.G.Y.\n"
      ".M.Y.G.M.Y\n"
      "YGMYGM.YGM\n"
      "..........\n"
      "M........G\n"
      "Y........M\n";
  Board expected;
  ASSERT_TRUE(ParseBoardText(text, kAnchorX, kAnchorY, &expected));
  for (int i = 0; i < 100; ++i) {
    const glimmox& cell = expected[i];
    COLORREF color = cell.owner == 1 ? 0x13FF27 : cell.owner == 2 ? 0x0EFFFF : 0xB1534E;
    if (cell.occupied || cell.marker)
      capture.Fill(cell.x - 4, cell.y - 4, cell.x + 4, cell.y + 4, color);
  }
  capture.Install();
  screen.ReadBoard();
  EXPECT_EQ(text, FormatBoardText(g_screenBoard));
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(expected[i].x, g_screenBoard[i].x);
    EXPECT_EQ(expected[i].y, g_screenBoard[i].y);
  }
}

TEST_F(GameScreenReadTest, NumbersInTheirRectangles) {
  const int x = kAnchorX, y = kAnchorY;
  capture.Fill(x + 174, y + 139, x + 202, y + 166, 0xFFFFFF);
  capture.DrawDigits(2002, "5", x + 178, y + 160, kSmallCountColours.text);
  capture.Fill(x + 77, y + 39, x + 124, y + 77, 0x000000);
  capture.DrawDigits(2003, "308", x + 80, y + 70, kYellowScoreColours.text);
  capture.Fill(x + 236, y + 37, x + 287, y + 82, 0x000000);
  capture.DrawDigits(2003, "12", x + 240, y + 75, kGreenScoreColours.text);
  capture.Fill(x + 259, y - 158, x + 367, y - 138, 0x000000);
  capture.DrawDigits(2001, "45", x + 262, y - 141, kTokensWonGreenColours.text);
  capture.Fill(x + 267, y - 264, x + 362, y - 245, 0x000000);
  capture.DrawDigits(2004, "98765", x + 270, y - 248, kGameScoreColours.text);
  capture.Fill(x + 99, y + 190, x + 237, y + 217, 0xFFFFFF);
  capture.DrawDigits(2001, "30", x + 103, y + 210, kBonusTokensColours.text);
  capture.Install();
  EXPECT_EQ(5, screen.ReadSmallCount());
  EXPECT_EQ(308, screen.ReadYellowScore());
  EXPECT_EQ(12, screen.ReadGreenScore());
  EXPECT_EQ(45, screen.ReadTokensWon());    // no yellow tokens: read again in green
  EXPECT_EQ(9865, screen.ReadGameScore());  // the font has no 7
  EXPECT_EQ(30, screen.ReadBonusTokens());
  // Yellow tokens are taken first.
  capture.DrawDigits(2001, "9", x + 300, y - 141, kTokensWonColours.text);
  EXPECT_EQ(9, screen.ReadTokensWon());
}

TEST_F(GameScreenReadTest, PopupAnchorReadsNothingAboveThePopup) {
  // A pop-up becomes the game window with the anchor (1, 1): the board lies above its
  // capture, so every cell is empty and no number is read there.
  FakeCapture popup(300, 200, 0x0EFFFF);
  popup.Install();
  screen.SetAnchor(1, 1);
  screen.ReadBoard();
  ASSERT_EQ(100u, g_screenBoard.size());
  EXPECT_EQ(std::string(10, '.') + "\n", FormatBoardText(g_screenBoard).substr(0, 11));
  for (const glimmox& cell : g_screenBoard) EXPECT_EQ(0u, cell.owner + cell.marker);
  EXPECT_EQ(0, screen.ReadYellowScore());
  EXPECT_EQ(0, screen.ReadGameScore());
  EXPECT_EQ(0, screen.ReadTokensWon());
}
