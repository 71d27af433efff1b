#pragma once
// Turns a Scene into pixels: the game screens and the pop-ups, exactly as Layout.h places them.
#include "tools/refgame/Frame.h"
#include "tools/refgame/Layout.h"
#include "tools/refgame/Scene.h"

namespace refgame {

// Game screens (board, game over, results) fill the whole frame; pop-ups have their own.
void PaintScene(const Scene& scene, const Pictures& pictures, Frame* frame);
void PaintPopup(Screen popup, const Pictures& pictures, Frame* frame);

// Draws a number as the game does: digits of the number's font in its text colour, left-aligned
// in its rectangle (moved by the anchor) on a box of its background colour.
void PaintNumber(const NumberPlace& place, Point anchor, int value, Colour text, Frame* frame);

// The rectangle a number is read from, moved by the anchor.
inline Box NumberRect(const NumberPlace& place, Point anchor) {
  return place.rect.Offset(anchor.x, anchor.y);
}

}  // namespace refgame
