#pragma once
// The reference game's screens painted in memory and handed to the assistant's own screen
// reader: as its window capture (the region tests, the board and number readers need no
// window), or as the picture of a window of the test's own (the anchor search captures it).
#include <windows.h>

#include "tests/screen/FakeCapture.h"
#include "tests/screen/ScreenReset.h"
#include "tools/refgame/Frame.h"
#include "tools/refgame/Layout.h"
#include "tools/refgame/Looks.h"
#include "tools/refgame/Painter.h"
#include "tools/refgame/Scene.h"

namespace edges {

// The templates the game draws, from the test program's resources.
const refgame::Pictures& GamePictures();

// Size of the painted game windows, and where the game's anchor lies in them.
constexpr int kFrameWidth = 600;
constexpr int kFrameHeight = 600;
constexpr refgame::Point kAnchor{120, 380};

// A board screen at kAnchor: the board from text (ten lines of . G Y M), no marks, and the
// in-game numbers.
refgame::Scene BoardScene(const char* boardText);
// A results screen with its strip centred on kAnchor.
refgame::Scene ResultsScene(int strip);

refgame::Frame PaintFrame(const refgame::Scene& scene);
refgame::Frame PaintPopupFrame(refgame::Screen popup, const refgame::Looks& looks);

// Copies the frame's pixels into the picture (same size).
void DrawFrame(const refgame::Frame& frame, FakeCapture* picture);
// Makes the frame g_windowCapture.
void InstallFrame(const refgame::Frame& frame);

// Any window but the desktop: the reader then crops g_windowCapture.
HWND GameWindowStandIn();

// Top-left corner and size of a template as the game draws it.
struct Placed {
  int left, top, width, height;
  int CentreX() const { return left + width / 2; }
  int CentreY() const { return top + height / 2; }
};
Placed TemplateSize(int bitmapId);

}  // namespace edges
