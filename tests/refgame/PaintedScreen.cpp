/*
 * Paints the reference game's screens in memory for tests: scenes with fixed numbers are painted
 * over a plain background, using templates loaded once from the test program's resources. The
 * frames are then copied into a FakeCapture, either one the caller owns or one installed as the
 * capture the screen reader uses. GamePictures is shared by painting and by TemplateSize, so both
 * see the same templates.
 */
#include "tests/refgame/PaintedScreen.h"

#include <gtest/gtest.h>

#include "screen/PlayControl.h"
#include "engine/BoardText.h"
#include "screen/ScreenState.h"
#include "screen/WindowFinder.h"
#include "settings/Settings.h"
#include "tools/refgame/WinPictures.h"

namespace edges {

using namespace refgame;

const Pictures& GamePictures() {
  // The function-local static loads the templates on the first call only; a failed load fails that
  // first test, and later calls get whatever was loaded.
  static const Pictures pictures = [] {
    Pictures p;
    EXPECT_EQ(0, LoadGamePictures(GetModuleHandleA(nullptr), &p));
    return p;
  }();
  return pictures;
}

Scene BoardScene(const char* boardText) {
  Scene s;
  s.screen = Screen::Board;
  s.anchor = kAnchor;
  EXPECT_TRUE(ParseBoardText(boardText, s.anchor.x, s.anchor.y, &s.board));
  s.smallCount = 5;
  s.yellowScore = 308;
  s.greenScore = 96;
  s.tokens = 45;
  s.gameScore = 2568;
  return s;
}

Scene ResultsScene(int strip) {
  Scene s;
  s.screen = Screen::Results;
  s.anchor = kAnchor;
  s.strip = strip;
  s.tokens = 36;
  s.gameScore = 4100;
  return s;
}

Frame PaintFrame(const Scene& scene) {
  Frame frame(kFrameWidth, kFrameHeight, kPageColour);
  PaintScene(scene, GamePictures(), &frame);
  return frame;
}

Frame PaintPopupFrame(Screen popup, const Looks& looks) {
  Frame frame(kPopupWidth, kPopupHeight, kPopupColour);
  PaintPopup(popup, GamePictures(), &frame, looks);
  return frame;
}

void DrawFrame(const Frame& frame, FakeCapture* picture) {
  // Only the overlap of the two sizes is copied, so a smaller picture gets the frame's top-left
  // part.
  for (int y = 0; y < frame.Height() && y < picture->height(); ++y)
    for (int x = 0; x < frame.Width() && x < picture->width(); ++x)
      picture->Plot(x, y, frame.At(x, y));
}

void InstallFrame(const Frame& frame) {
  FakeCapture capture(frame.Width(), frame.Height(), 0);
  DrawFrame(frame, &capture);
  capture.Install();
}

HWND GameWindowStandIn() { return reinterpret_cast<HWND>(static_cast<intptr_t>(0x1234)); }

Placed TemplateSize(int bitmapId) {
  const Image* image = GamePictures().Find(bitmapId);
  EXPECT_NE(nullptr, image) << bitmapId;
  // An unknown id fails the test and gives a zero-sized placement at 0,0.
  return image ? Placed{0, 0, image->width, image->height} : Placed{0, 0, 0, 0};
}

}  // namespace edges
