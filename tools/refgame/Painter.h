#pragma once
// Turns a Scene into pixels: the game screens and the pop-ups, exactly as Layout.h places them.
#include "tools/refgame/Frame.h"
#include "tools/refgame/Layout.h"
#include "tools/refgame/Looks.h"
#include "tools/refgame/Scene.h"

namespace refgame {

// Game screens (board, game over, results) fill the whole frame; pop-ups have their own.
// Each item is drawn with its look (Looks.h).
void PaintScene(const Scene& scene, const Pictures& pictures, Frame* frame);
void PaintPopup(Screen popup, const Pictures& pictures, Frame* frame, const Looks& looks = Looks());

// Draws a number as the game does: digits of the number's font in its text colour, left-aligned
// in its rectangle (moved by the anchor) on a box of its background colour. The look changes
// the digits' colour and moves them within the box.
void PaintNumber(const NumberPlace& place, Point anchor, int value, Colour text, Frame* frame,
                 const Look& look = Look());

// The results button as drawn: the dark band's box, moved by the anchor (the strip's centre).
inline Box ResultsButtonBox(const Looks& looks, Point anchor) {
  const Look& band = looks.Of(Item::Band);
  return band.BoxOr(kResultsButton).Offset(anchor.x + band.dx, anchor.y + band.dy);
}

// A pop-up button as drawn: its template and its face moved by the buttons' look.
inline PopupButton ButtonAsDrawn(const PopupButton& button, const Looks& looks) {
  const Look& look = looks.Of(Item::Buttons);
  PopupButton b = button;
  b.left += look.dx;
  b.top += look.dy;
  b.face = b.face.Offset(look.dx, look.dy);
  return b;
}

// The rectangle a number is read from, moved by the anchor.
inline Box NumberRect(const NumberPlace& place, Point anchor) {
  return place.rect.Offset(anchor.x, anchor.y);
}

}  // namespace refgame
