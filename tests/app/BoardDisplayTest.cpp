// The board display on a window of the test's own: where the hint marker goes, how it
// blinks from paint to paint, and which picture it shows for a state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/TandrelDisplay.h"
#include "resources/resource.h"
#include "screen/ScreenState.h"
#include "settings/Settings.h"
#include "tests/app/WindowPixels.h"
#include "tests/common/TestWindow.h"

namespace {

// The control's size in the main window.
const int kWidth = 212;
const int kHeight = 177;

void SetHint(int x, int y) {
  g_hint.x.store(x);
  g_hint.y.store(y);
}

bool Same(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

TEST(BoardDisplayMappingTest, HintsMapIntoTheDisplay) {
  struct Case {
    RECT board;  // right and bottom inclusive
    POINT hint, mapped;
  };
  const RECT big = {100, 50, 100 + 317, 50 + 319};  // 318 x 320, drawn as 210 x 160
  const RECT small = {20, 30, 20 + 199, 30 + 149};  // 200 x 150, drawn 1:1
  const Case cases[] = {
      {big, {100, 50}, {1, 6}},
      {big, {100 + 317, 50 + 319}, {210, 165}},
      {big, {100 + 160, 50 + 100}, {106, 56}},
      {small, {20, 30}, {1, 6}},
      {small, {20 + 57, 30 + 101}, {58, 107}},
  };
  for (const Case& c : cases) {
    POINT p = TandrelDisplay::MapHint(c.board, c.hint);
    EXPECT_TRUE(Same(p, c.mapped)) << c.hint.x << "," << c.hint.y << " gave " << p.x << "," << p.y;
  }
}

class BoardDisplayTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(display.SubclassWindow(control));
    g_alwaysHint = true;
    g_boardRect = {100, 50, 100 + 317, 50 + 319};
    SetHint(-1, -1);
    skin = Crop(ResourcePicture(IDB_SKIN), 8, 11, kWidth, kHeight);
    Picture marker = ResourcePicture(IDB_ARROW_MARKER);
    // A pixel of the arrow itself (the picture's white is transparent).
    for (int y = 0; y < 23 && markerPixel.x < 0; ++y)
      for (int x = 0; x < 23; ++x)
        if (marker[y][x] != RGB(255, 255, 255)) {
          markerPixel = {x, y};
          markerColor = marker[y][x];
          break;
        }
    ASSERT_GE(markerPixel.x, 0);
  }
  void TearDown() override {
    display.DestroyWindow();
    g_alwaysHint = kDefaultAlwaysHint;
    g_boardImage.DeleteObject();
    for (CTransBmp& image : g_regionImages) image.DeleteObject();
    g_boardRect = {0, 0, 0, 0};
    SetHint(-1, -1);
  }

  // One paint of the display, then its pixels.
  Picture Paint() {
    ::InvalidateRect(control, nullptr, FALSE);
    ::UpdateWindow(control);
    return CaptureClient(control);
  }
  // Whether the arrow whose tip is at `point` is in the picture.
  bool MarkerAt(const Picture& picture, POINT point) const {
    const int x = point.x - 12 + markerPixel.x, y = point.y - 12 + markerPixel.y;
    return picture[y][x] == markerColor && skin[y][x] != markerColor;
  }

  TestWindow parent{"BoardDisplayParent", "display", 300, 200, 260, 220, 0, WS_EX_TOPMOST};
  HWND control = ::CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 0, 0, kWidth, kHeight,
                                   parent.hwnd(), nullptr, ::GetModuleHandleA(nullptr), nullptr);
  TandrelDisplay display;
  Picture skin;
  POINT markerPixel = {-1, -1};
  COLORREF markerColor = 0;
};

TEST_F(BoardDisplayTest, MarkerPlaces) {
  struct Case {
    const char* what;
    ActionList actions;
    POINT hint;
    POINT point;  // (-1, -1): no marker
  };
  const Case cases[] = {
      {"region 3", {3}, {-1, -1}, {60, 80}},
      {"region 0", {0}, {-1, -1}, {60, 60}},
      {"region 6, then more", {6, 3}, {-1, -1}, {60, 60}},
      {"hint cell", {kActionHint}, {100 + 160, 50 + 100}, {106, 56}},
      {"no hint", {kActionHint}, {-1, -1}, {-1, -1}},
      {"nothing to do", {}, {200, 200}, {-1, -1}},
  };
  for (const Case& c : cases) {
    SetHint(c.hint.x, c.hint.y);
    display.SetActions(c.actions);
    EXPECT_TRUE(Same(display.GetHintPoint(0), c.point)) << c.what;
    for (int i = 1; i < TandrelDisplay::kHintPointCount; ++i)
      EXPECT_TRUE(Same(display.GetHintPoint(i), {-1, -1})) << c.what;
    EXPECT_EQ(display.GetMarkerMode(), 0) << c.what;
  }
}

TEST_F(BoardDisplayTest, BlinkSequence) {
  display.SetGameState("............");
  const POINT region3 = {60, 80}, region6 = {60, 60};
  struct Step {
    const char* what;
    bool alwaysHint;
    ActionList setActions;  // {-1}: no SetActions before this paint
    POINT at;
    bool drawn;
  };
  const std::vector<Step> steps = {
      // Always-hint on: on, off, on, off, on, off, on (the last time), then gone.
      {"1st paint", true, {3}, region3, true},
      {"2nd", true, {-1}, region3, false},
      {"3rd", true, {-1}, region3, true},
      {"4th", true, {-1}, region3, false},
      {"5th", true, {-1}, region3, true},
      {"6th", true, {-1}, region3, false},
      {"7th", true, {-1}, region3, true},
      {"8th", true, {-1}, region3, false},
      {"9th", true, {-1}, region3, false},
      // The same marker again keeps its phase (off after nine paints); a different one
      // shows at once.
      {"same again", true, {3}, region3, false},
      {"next paint", true, {-1}, region3, true},
      {"different", true, {6}, region6, true},
      // An empty list removes it; the next marker shows at once.
      {"empty list", true, {}, region6, false},
      {"after empty", true, {6}, region6, true},
      // Always-hint off: drawn once, gone at the next paint.
      {"off, 1st", false, {3}, region3, true},
      {"off, 2nd", false, {-1}, region3, false},
  };
  for (const Step& s : steps) {
    g_alwaysHint = s.alwaysHint;
    if (s.setActions != ActionList{-1}) display.SetActions(s.setActions);
    EXPECT_EQ(MarkerAt(Paint(), s.at), s.drawn) << s.what;
  }
}

TEST_F(BoardDisplayTest, RegionPictureComesBeforeTheBoardPicture) {
  const COLORREF blue = RGB(0, 0, 200), green = RGB(0, 160, 0), yellow = RGB(230, 230, 0);
  g_regionImages[3].Attach(MakeBitmap32(Filled(20, 10, blue)));
  g_regionImages[5].Attach(MakeBitmap32(Filled(20, 10, green)));
  g_boardImage.Attach(MakeBitmap32(Filled(318, 320, yellow)));

  // Flags 3 and 5: region picture 3 at its anchor, no board.
  display.SetGameState("...X.X......");
  Picture picture = Paint();
  EXPECT_EQ(picture[80][60], blue);
  EXPECT_EQ(picture[89][79], blue);
  EXPECT_EQ(picture[90][60], skin[90][60]);
  EXPECT_EQ(picture[6][1], skin[6][1]);

  // A flagged region without a picture still keeps the board away.
  display.SetGameState(".X..........");
  picture = Paint();
  EXPECT_EQ(Difference(picture, skin), "");

  // No region flag: the board, 318 x 320 scaled to 210 x 160 at (1, 6).
  display.SetGameState("........X.X.");
  picture = Paint();
  EXPECT_EQ(picture[6][1], yellow);
  EXPECT_EQ(picture[6 + 159][1 + 209], yellow);
  EXPECT_EQ(picture[6 + 160][1 + 100], skin[6 + 160][1 + 100]);
  EXPECT_EQ(picture[6 + 100][1 + 210], skin[6 + 100][1 + 210]);
  EXPECT_EQ(picture[5][1], skin[5][1]);

  // An empty state shows the skin alone.
  display.SetGameState("");
  EXPECT_EQ(Difference(Paint(), skin), "");
}

}  // namespace
