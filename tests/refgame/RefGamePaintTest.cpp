// Every screen of the reference game, painted in memory and read back the way the assistant
// reads the screen: the anchor search in each sector, the marks, the cells and the numbers.
#include <gtest/gtest.h>

#include "engine/BoardText.h"
#include "tests/refgame/ScreenCheck.h"
#include "tools/refgame/Frame.h"
#include "tools/refgame/Layout.h"
#include "tools/refgame/Painter.h"
#include "tools/refgame/Scene.h"

using namespace refgame;
using namespace refcheck;

namespace {

const char* kBoardText =
    "..........\n"
    "........GY\n"
    ".......YGY\n"
    "......GMYG\n"
    ".....YGYGY\n"
    "M.....GYGY\n"
    "G.....GYMY\n"
    "YG...YYGYG\n"
    "GYGM.GYYGY\n"
    "YGYGMGGYMG\n";

struct Window {
  int w, h, cx, cy;  // outer size and client offset
};
const Window kWindows[] = {{1024, 768, 4, 23}, {800, 600, 0, 0}, {1280, 1000, 4, 23}};

Scene BoardScene(const Window& win, Screen screen, int side, bool playerToMove) {
  Scene s;
  s.screen = screen;
  s.anchor = BoardAnchorFor(win.w, win.h, win.cx, win.cy);
  EXPECT_TRUE(ParseBoardText(kBoardText, s.anchor.x, s.anchor.y, &s.board));
  s.playerSide = side;
  s.playerToMove = playerToMove;
  s.marks[kFlagYellowSide] = side == 2;
  s.marks[kFlagOpponentToMove] = screen == Screen::Board && !playerToMove;
  s.marks[kFlagBoardFrozen] = s.marks[kFlagGameOverMark] = screen == Screen::GameOver;
  s.smallCount = 3;
  s.yellowScore = 120;
  s.greenScore = 35;
  s.tokens = 14;
  s.gameScore = 2500;
  return s;
}

Image Paint(const Window& win, const Scene& scene) {
  Frame frame(win.w, win.h, kPageColour);
  PaintScene(scene, GamePictures(), &frame);
  return ToImage(frame);
}

// The assistant cycles through sectors 1 to 6 and takes the first hit: every sector must find
// the expected anchor in the expected mode or nothing.
void ExpectOnlyAnchor(const Image& image, int mode, Point anchor) {
  EXPECT_EQ("", CheckOnlyAnchor(image, GamePictures(), mode, anchor));
}

int Read(const Image& image, const NumberPlace& place, Point anchor, Colour text) {
  return ReadNumberAt(image, place, anchor, text);
}

bool UnderGameOverPanel(int r, int c) { return r >= 1 && r <= 5 && c >= 7; }

}  // namespace

TEST(RefGamePaint, BoardScreensReadBack) {
  for (const Window& win : kWindows) {
    for (int side : {1, 2}) {
      for (bool toMove : {true, false}) {
        SCOPED_TRACE(testing::Message() << win.w << "x" << win.h << " side " << side
                                        << (toMove ? " player" : " opponent") << " to move");
        Scene scene = BoardScene(win, Screen::Board, side, toMove);
        Image image = Paint(win, scene);
        ExpectOnlyAnchor(image, 1, scene.anchor);
        // Nothing on the board screen passes as a results strip anywhere.
        for (int id : {IDB_RESULTS_STRIP_998, IDB_RESULTS_STRIP_997, IDB_RESULTS_STRIP_996}) {
          Point p;
          EXPECT_FALSE(FindTemplate(image, *GamePictures().Find(id),
                                    Box{0, 0, image.width - 1, image.height - 1}, 35, &p))
              << id;
        }
        EXPECT_EQ(FormatBoardText(scene.board), FormatBoardText(ReadCells(image, scene.anchor)));
        bool marks[kFlagCount];
        ReadMarks(image, GamePictures(), scene.anchor, marks);
        for (const MarkPlace& m : kMarks)
          EXPECT_EQ(scene.marks[m.flag], marks[m.flag]) << "mark " << m.flag;
        EXPECT_EQ(3, Read(image, kSmallCount, scene.anchor, kSmallCount.text));
        EXPECT_EQ(120, Read(image, kYellowScore, scene.anchor, kYellowScore.text));
        EXPECT_EQ(35, Read(image, kGreenScore, scene.anchor, kGreenScore.text));
        // No end-of-game numbers while the game runs.
        EXPECT_EQ(0, Read(image, kGameScore, scene.anchor, kGameScore.text));
      }
    }
  }
}

TEST(RefGamePaint, NumbersOfEveryDigit) {
  const Window win = kWindows[0];
  const struct {
    int small, yellow, green, tokens, score;
  } cases[] = {
      {0, 0, 0, 0, 0},     {1, 999, 888, 123456, 9876543}, {5, 456, 123, 89, 2500},
      {7, 70, 7, 7, 1700}, {3, 10, 99, 999999, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.small << " " << c.yellow << " " << c.green << " "
                                    << c.tokens << " " << c.score);
    Scene scene = BoardScene(win, Screen::GameOver, 1, false);
    scene.smallCount = c.small;
    scene.yellowScore = c.yellow;
    scene.greenScore = c.green;
    scene.tokens = c.tokens;
    scene.gameScore = c.score;
    Image image = Paint(win, scene);
    EXPECT_EQ(ReadableValue(2002, c.small),
              Read(image, kSmallCount, scene.anchor, kSmallCount.text));
    EXPECT_EQ(c.yellow, Read(image, kYellowScore, scene.anchor, kYellowScore.text));
    EXPECT_EQ(c.green, Read(image, kGreenScore, scene.anchor, kGreenScore.text));
    EXPECT_EQ(ReadableValue(2001, c.tokens), Read(image, kTokensWon, scene.anchor, kTokenYellow));
    EXPECT_EQ(ReadableValue(2004, c.score), Read(image, kGameScore, scene.anchor, kGameScore.text));
  }
}

TEST(RefGamePaint, GameOverScreen) {
  for (const Window& win : kWindows) {
    for (bool greenTokens : {false, true}) {
      SCOPED_TRACE(testing::Message() << win.w << "x" << win.h << (greenTokens ? " green" : ""));
      Scene scene = BoardScene(win, Screen::GameOver, 2, false);
      scene.greenTokens = greenTokens;
      Image image = Paint(win, scene);
      ExpectOnlyAnchor(image, 1, scene.anchor);
      bool marks[kFlagCount];
      ReadMarks(image, GamePictures(), scene.anchor, marks);
      EXPECT_TRUE(marks[kFlagGameOverMark]);
      EXPECT_TRUE(marks[kFlagBoardFrozen]);
      EXPECT_TRUE(marks[kFlagYellowSide]);
      EXPECT_FALSE(marks[kFlagOpponentToMove]);
      // The dark panel hides the pieces under the numbers (the digits there may read as
      // pieces or markers: the game is over); every other cell reads as painted, the two under
      // the region-1 mark included.
      Board read = ReadCells(image, scene.anchor);
      for (int i = 0; i < 100; ++i) {
        if (!UnderGameOverPanel(i / 10, i % 10)) {
          EXPECT_EQ(scene.board[i].owner, read[i].owner) << "cell " << i;
          EXPECT_EQ(scene.board[i].marker, read[i].marker) << "cell " << i;
        }
      }
      // The reader tries yellow first and green when yellow gives 0.
      int yellow = Read(image, kTokensWon, scene.anchor, kTokenYellow);
      int green = Read(image, kTokensWon, scene.anchor, kTokenGreen);
      EXPECT_EQ(greenTokens ? 0 : 14, yellow);
      EXPECT_EQ(greenTokens ? 14 : 0, green);
      EXPECT_EQ(2500, Read(image, kGameScore, scene.anchor, kGameScore.text));
    }
  }
}

TEST(RefGamePaint, RegionOneMarkOverPiecesAndMarkers) {
  // Whatever stands in cells (6, 6) and (7, 6), they read as they are under the mark, and no
  // piece or marker there reproduces the mark by itself.
  const Window win = kWindows[0];
  for (const char* pair : {"..", "GG", "YY", "MM", "GY", "YM"}) {
    Scene scene = BoardScene(win, Screen::GameOver, 1, false);
    for (int k = 0; k < 2; ++k) {
      glimmox& cell = scene.board[(6 + k) * 10 + 6];
      cell.owner = pair[k] == 'G' ? 1 : pair[k] == 'Y' ? 2 : 0;
      cell.occupied = cell.owner != 0;
      cell.marker = pair[k] == 'M';
    }
    Image image = Paint(win, scene);
    Board read = ReadCells(image, scene.anchor);
    for (int k = 0; k < 2; ++k) {
      int i = (6 + k) * 10 + 6;
      EXPECT_EQ(scene.board[i].owner, read[i].owner) << pair << " cell " << i;
      EXPECT_EQ(scene.board[i].marker, read[i].marker) << pair << " cell " << i;
    }
    scene.marks[kFlagGameOverMark] = false;
    bool marks[kFlagCount];
    ReadMarks(Paint(win, scene), GamePictures(), scene.anchor, marks);
    EXPECT_FALSE(marks[kFlagGameOverMark]) << pair;
  }
}

TEST(RefGamePaint, ResultsScreens) {
  for (const Window& win : kWindows) {
    for (int strip : {IDB_RESULTS_STRIP_998, IDB_RESULTS_STRIP_997, IDB_RESULTS_STRIP_996}) {
      SCOPED_TRACE(testing::Message() << win.w << "x" << win.h << " strip " << strip);
      Scene scene;
      scene.screen = Screen::Results;
      scene.anchor = ResultsAnchorFor(win.w, win.h, win.cx, win.cy);
      scene.strip = strip;
      scene.tokens = 36;
      scene.gameScore = 4100;
      Image image = Paint(win, scene);
      ExpectOnlyAnchor(image, 2, scene.anchor);
      // Counted as a game: the strip lies right of a third of the width.
      EXPECT_GE(scene.anchor.x, win.w / 3);
      // The results-screen button test of region 6 finds the same strip again.
      Point a = scene.anchor, hit;
      Box region6{a.x - 82, a.y - 66, a.x + 216, a.y + 86};
      bool found = false;
      for (int id : {IDB_RESULTS_STRIP_998, IDB_RESULTS_STRIP_997, IDB_RESULTS_STRIP_996}) {
        if (FindTemplate(image, *GamePictures().Find(id), region6, 35, &hit)) {
          found = true;
          break;
        }
      }
      ASSERT_TRUE(found);
      EXPECT_EQ(a.x, hit.x);
      EXPECT_EQ(a.y, hit.y);
      EXPECT_TRUE(ConfirmResults(image, hit));
      // The click box after the hit is the game's button.
      Box click{hit.x + 30, hit.y - 12, hit.x + 152 - 1, hit.y + 15 - 1};
      Box button = kResultsButton.Offset(a.x, a.y);
      EXPECT_TRUE(button.Contains(click.left, click.top) &&
                  button.Contains(click.right, click.bottom));
      EXPECT_EQ(36, Read(image, kTokensWon, a, kTokenYellow));
      EXPECT_EQ(4100, Read(image, kGameScore, a, kGameScore.text));
      bool marks[kFlagCount];
      ReadMarks(image, GamePictures(), a, marks);
      for (const MarkPlace& m : kMarks) EXPECT_FALSE(marks[m.flag]) << m.flag;
    }
  }
}

TEST(RefGamePaint, PopupButtonsWhereTheRegionsLook) {
  const struct {
    Screen popup;
    PopupButton button;
    int halfW, up, down;  // click box round the hit: (hx-halfW, hy-up, hx+halfW, hy+down)
  } cases[] = {
      {Screen::PlayAgain, kPlayAgainButton, 35, 15, 12},
      {Screen::Waiting, kStartGameButton, 35, 12, 12},
      {Screen::Joining, kYesButton, 15, 12, 12},
      {Screen::Joining, kNoButton, 15, 12, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button.bitmap);
    Frame frame(kPopupWidth, kPopupHeight, kPopupColour);
    PaintPopup(c.popup, GamePictures(), &frame);
    Image image = ToImage(frame);
    const Image* tpl = GamePictures().Find(c.button.bitmap);
    ASSERT_NE(nullptr, tpl);
    Point hit;
    ASSERT_TRUE(FindTemplate(image, *tpl, c.button.region, 0, &hit));
    EXPECT_EQ(c.button.left + tpl->width / 2, hit.x);
    EXPECT_EQ(c.button.top + tpl->height / 2, hit.y);
    // Every point the assistant may click (right and bottom excluded) presses the button.
    EXPECT_TRUE(c.button.face.Contains(hit.x - c.halfW, hit.y - c.up));
    EXPECT_TRUE(c.button.face.Contains(hit.x + c.halfW - 1, hit.y + c.down - 1));
    // And the region's corners lie inside the pop-up window.
    EXPECT_LE(c.button.region.right, kPopupWidth);
    EXPECT_LE(c.button.region.bottom, kPopupHeight);
  }
  // The other buttons' templates are not found in a pop-up that does not show them.
  Frame frame(kPopupWidth, kPopupHeight, kPopupColour);
  PaintPopup(Screen::PlayAgain, GamePictures(), &frame);
  Image image = ToImage(frame);
  Point p;
  for (const PopupButton& b : {kStartGameButton, kYesButton, kNoButton})
    EXPECT_FALSE(FindTemplate(image, *GamePictures().Find(b.bitmap), b.region, 0, &p)) << b.bitmap;
}
