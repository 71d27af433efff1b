/*
 * Draws the reference game's screens into a Frame: the board with its pieces and markers, the
 * numbers and marks around it, the end-of-game panel, the results strip with its band, and the
 * pop-ups with their buttons. Each item the assistant reads is drawn through its Look. dx and dy
 * move the item, Base can replace its colour, and a Tint object puts the look's colour change on
 * the frame for as long as it lives. Pictures are looked up by resource id and fall back to a
 * placeholder fill of the same size. PaintScene picks the results screen or the board screen from
 * scene.screen, and PaintPopup draws a pop-up's contents in its own coordinates.
 */
#include <string>
#include <utility>

#include "resources/DigitFontData.h"
#include "tools/refgame/Painter.h"

namespace refgame {
namespace {

constexpr Colour kPlaceholder = 0xFF00FF;  // a picture missing from the resources
constexpr Colour kPanelLabel = 0xC8C8C8;   // text for people on the dark panels

// Everything drawn while it lives takes the look's colours.
class Tint {
public:
  // The lambda holds a reference to look, so the Look must outlive the Tint. A look with no colour
  // change sets no tint, and the destructor always clears the tint so that later drawing is plain.
  Tint(Frame* frame, const Look& look) : m_frame(frame) {
    if (look.ChangesColour())
      frame->SetTint([&look](int x, int y, Colour c) { return look.Apply(c, x, y); });
  }
  ~Tint() { m_frame->SetTint(nullptr); }
  Tint(const Tint&) = delete;
  Tint& operator=(const Tint&) = delete;

private:
  Frame* m_frame;
};

// A missing picture becomes a w x h block of kPlaceholder at the same place, so the layout does
// not shift.
void DrawPicture(const Pictures& pictures, int id, int left, int top, int w, int h, Frame* frame) {
  if (const Image* image = pictures.Find(id)) {
    frame->Draw(*image, left, top);
  } else {
    frame->Fill(Box{left, top, left + w - 1, top + h - 1}, kPlaceholder);
  }
}

void PaintCell(const glimmox& cell, int cx, int cy, const Looks& looks, Frame* frame) {
  if (cell.occupied) {
    const bool yellow = cell.owner == 2;
    const Look& look = looks.Of(yellow ? Item::YellowPiece : Item::GreenPiece);
    cx += look.dx;
    cy += look.dy;
    // The rim disc is one pixel wider and is drawn before the Tint exists, so only the inner disc
    // takes the look's colours.
    frame->Disc(cx, cy, kPieceRadius + 1, kPieceRim);
    Tint tint(frame, look);
    frame->Disc(cx, cy, kPieceRadius, look.Base(yellow ? kYellowPiece : kGreenPiece));
  } else if (cell.marker) {
    const Look& blue = looks.Of(Item::MarkerBlue);
    const Look& white = looks.Of(Item::MarkerWhite);
    {
      Tint tint(frame, blue);
      frame->Diamond(cx + blue.dx, cy + blue.dy, 11, blue.Base(kMarkerBlue));
    }
    Tint tint(frame, white);
    const int x = cx + white.dx, y = cy + white.dy;
    // The white centre is a 4 x 4 block from x - 2 to x + 1.
    frame->Fill(Box{x - 2, y - 2, x + 1, y + 1}, white.Base(kMarkerWhite));
  }
}

void PaintBoard(const Scene& scene, Frame* frame) {
  const Point a = scene.anchor;
  frame->Fill(kBoard.Offset(a.x, a.y), kBoardColour);
  // Lines are drawn only for i = 0..9, along each cell's left and top edge. The last step of the
  // loop draws nothing, so the board's right and bottom edges get no grid line.
  for (int i = 0; i <= kBoardSize; ++i) {
    int x = a.x + kBoard.left + i * kCellPitch;
    int y = a.y + kBoard.top + i * kCellPitch;
    if (i < kBoardSize) {
      frame->Fill(Box{x, a.y + kBoard.top, x, a.y + kBoard.bottom}, kGridColour);
      frame->Fill(Box{a.x + kBoard.left, y, a.x + kBoard.right, y}, kGridColour);
    }
  }
  // At most 100 cells are drawn, and cell i sits at row i / 10, column i % 10.
  for (size_t i = 0; i < scene.board.size() && i < 100; ++i) {
    int cx = a.x + kCellX0 + kCellPitch * static_cast<int>(i % kBoardSize);
    int cy = a.y + kCellY0 + kCellPitch * static_cast<int>(i / kBoardSize);
    PaintCell(scene.board[i], cx, cy, scene.looks, frame);
  }
}

// Tallest drawing of the font: the line the digits stand on is the same for all of them.
int LineHeight(const DigitFontInfo& font) {
  // Takes the largest glyph height of the font.
  int h = 0;
  for (int i = 0; i < font.count; ++i)
    if (font.glyphs[i].height > h) h = font.glyphs[i].height;
  return h;
}

void PlotText(int x, int y, void* context) {
  // context is the (frame, colour) pair that PaintDigits builds, so each plotted pixel takes that
  // colour and any active tint.
  auto* target = static_cast<std::pair<Frame*, Colour>*>(context);
  target->first->Set(x, y, target->second);
}

// Left-aligned, a little in from the left edge, centred in the rows above the rectangle's last
// row (the reader never looks for text there).
void PaintDigits(const NumberPlace& place, Box rect, int value, Colour text, const Look& look,
                 Frame* frame) {
  const DigitFontInfo* font = FindDigitFont(place.font);
  if (!font) return;
  // Negative values show as 0.
  std::string digits = std::to_string(value < 0 ? 0 : value);
  int line = LineHeight(*font);
  // Centres the line over all rows but the last. For example, a rect 20 rows high with a line of
  // 14 gives (20 - 1 - 14) / 2 = 2 rows above it.
  int top = rect.top + (rect.Height() - 1 - line) / 2 + look.dy;
  std::pair<Frame*, Colour> target(frame, look.Base(text));
  Tint tint(frame, look);
  // The y passed is the last row of the tallest glyph, and x starts kDigitIndent pixels in from
  // the rect's left edge, both moved by the look.
  DrawDigitText(*font, digits.c_str(), rect.left + kDigitIndent + look.dx, top + line - 1, 0,
                PlotText, &target);
}

// A picture of the resources with the look of its item, moved by the look.
void DrawItem(const Pictures& pictures, int id, int left, int top, int w, int h, const Look& look,
              Frame* frame) {
  Tint tint(frame, look);
  DrawPicture(pictures, id, left + look.dx, top + look.dy, w, h, frame);
}

void FillItem(const Box& box, Colour c, const Look& look, Frame* frame) {
  Tint tint(frame, look);
  frame->Fill(box.Offset(look.dx, look.dy), look.Base(c));
}

// Any flag other than the game-over, yellow-side and opponent-to-move ones maps to Mark10.
Item MarkItem(int flag) {
  switch (flag) {
    case kFlagGameOverMark: return Item::Mark1;
    case kFlagYellowSide: return Item::Mark8;
    case kFlagOpponentToMove: return Item::Mark9;
    default: return Item::Mark10;
  }
}

}  // namespace

void PaintNumber(const NumberPlace& place, Point anchor, int value, Colour text, Frame* frame,
                 const Look& look) {
  Box rect = NumberRect(place, anchor);
  // The background reaches kNumberMargin pixels past the rect on every side and is filled before
  // PaintDigits sets a Tint, so only the digits take the look's colours.
  frame->Fill(rect.Grow(kNumberMargin), place.background);
  PaintDigits(place, rect, value, text, look, frame);
}

void PaintScene(const Scene& scene, const Pictures& pictures, Frame* frame) {
  const Point a = scene.anchor;
  const Looks& looks = scene.looks;
  if (scene.screen == Screen::Results) {
    frame->Fill(kResultsPanel.Offset(a.x, a.y), kResultsPanelColour);
    frame->AddLabel(a.x - 20, a.y - 280, "Game over", kPanelLabel);
    frame->AddLabel(a.x + 150, a.y - 260, "Score", kPanelLabel);
    frame->AddLabel(a.x + 150, a.y - 155, "Tokens won", kPanelLabel);
    PaintNumber(kGameScore, a, scene.gameScore, kGameScore.text, frame, looks.Of(Item::GameScore));
    PaintNumber(kTokensWon, a, scene.tokens, scene.greenTokens ? kTokenGreen : kTokenYellow, frame,
                looks.Of(Item::Tokens));
    int strip = scene.strip;
    // These sizes are used only when the strip picture is missing. A found picture's own size
    // replaces them, so the strip stays centred on the anchor.
    int w = strip == IDB_RESULTS_STRIP_997 ? 6 : 7;
    int h = strip == IDB_RESULTS_STRIP_998 ? 23 : 25;
    if (const Image* image = pictures.Find(strip)) {
      w = image->width;
      h = image->height;
    }
    // The strip is centred: a 7-wide strip starts 3 pixels left of the anchor.
    DrawItem(pictures, strip, a.x - w / 2, a.y - h / 2, w, h, looks.Of(Item::Strip), frame);
    const Look& band = looks.Of(Item::Band);
    // BoxOr lets a look replace the band's box, measured from the strip's centre like the default.
    FillItem(band.BoxOr(kResultsButton).Offset(a.x, a.y), kResultsBand, band, frame);
    frame->AddLabel(a.x + 58, a.y - 7, "PLAY AGAIN", kPanelLabel);
    const Look& orange = looks.Of(Item::Orange);
    FillItem(orange.BoxOr(kResultsOrangeMark).Offset(a.x, a.y), kResultsOrange, orange, frame);
    return;
  }

  frame->Fill(kGamePanel.Offset(a.x, a.y), kGamePanelColour);
  PaintBoard(scene, frame);
  DrawItem(pictures, IDB_ANCHOR, a.x + kAnchorPatch.left, a.y + kAnchorPatch.top, 12, 12,
           looks.Of(Item::Anchor), frame);
  PaintNumber(kSmallCount, a, scene.smallCount, kSmallCount.text, frame,
              looks.Of(Item::SmallCount));
  PaintNumber(kYellowScore, a, scene.yellowScore, kYellowScore.text, frame,
              looks.Of(Item::YellowScore));
  PaintNumber(kGreenScore, a, scene.greenScore, kGreenScore.text, frame,
              looks.Of(Item::GreenScore));
  // The marks lie over the numbers' boxes: the green score's reaches into region 8.
  for (const MarkPlace& m : kMarks) {
    // scene.marks is indexed by flag value.
    if (!scene.marks[m.flag]) continue;
    // 9 x 9 is only the placeholder size used when the mark's picture is missing.
    DrawItem(pictures, m.bitmap, a.x + m.left, a.y + m.top, 9, 9, looks.Of(MarkItem(m.flag)),
             frame);
  }
  frame->AddLabel(a.x + 77, a.y + 14, "Yellow", kPanelLabel);
  frame->AddLabel(a.x + 236, a.y + 12, "Green", kPanelLabel);
  frame->AddLabel(a.x + 110, a.y + 145, "Count", kPanelLabel);

  // The game-over panel is painted after the board and marks, so it covers the board's right-hand
  // columns.
  const bool over = scene.screen == Screen::GameOver;
  if (over) {
    frame->Fill(kGameOverPanel.Offset(a.x, a.y), 0x000000);
    frame->AddLabel(a.x + 262, a.y - 234, "Game score", kPanelLabel);
    frame->AddLabel(a.x + 262, a.y - 180, "Tokens won", kPanelLabel);
    PaintNumber(kGameScore, a, scene.gameScore, kGameScore.text, frame, looks.Of(Item::GameScore));
    PaintNumber(kTokensWon, a, scene.tokens, scene.greenTokens ? kTokenGreen : kTokenYellow, frame,
                looks.Of(Item::Tokens));
  }
  std::string line = scene.playerSide == 2 ? "You play yellow. " : "You play green. ";
  if (over)
    line += "Game over.";
  else
    line += scene.playerToMove ? "Your move." : "Opponent's move.";
  // The status line sits 22 pixels above the game panel's top edge.
  frame->AddLabel(a.x + 22, a.y + kGamePanel.top - 22, line, kLabelColour);
}

void PaintPopup(Screen popup, const Pictures& pictures, Frame* frame, const Looks& looks) {
  auto button = [&](const PopupButton& game) {
    const PopupButton b = ButtonAsDrawn(game, looks);
    // The face takes the template picture's top-left pixel, so the face and the template
    // background match. Without the picture, a fixed dark face and a 20 x 9 placeholder are used.
    Colour face = 0x602010;
    if (const Image* image = pictures.Find(b.bitmap)) face = image->At(0, 0);
    // The face and the template are both drawn under the Buttons look's tint.
    Tint tint(frame, looks.Of(Item::Buttons));
    frame->Fill(b.face, face);
    const Image* image = pictures.Find(b.bitmap);
    DrawPicture(pictures, b.bitmap, b.left, b.top, image ? image->width : 20,
                image ? image->height : 9, frame);
  };
  switch (popup) {
    case Screen::PlayAgain:
      frame->AddLabel(14, 40, "Play again?", kLabelColour);
      button(kPlayAgainButton);
      break;
    case Screen::Waiting:
      frame->AddLabel(14, 40, "Waiting for the other player...", kLabelColour);
      button(kStartGameButton);
      break;
    case Screen::Joining:
      frame->AddLabel(14, 40, "A player wants to join.", kLabelColour);
      button(kYesButton);
      button(kNoButton);
      break;
    // The other screens draw no pop-up contents.
    default: break;
  }
}

}  // namespace refgame
