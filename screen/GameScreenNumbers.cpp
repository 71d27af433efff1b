// GameScreen: the numbers the game shows around the anchor.
#include "screen/GameScreen.h"

namespace {

const int kTokenFont = 2001;
const int kSmallCountFont = 2002;
const int kScoreFont = 2003;
const int kGameScoreFont = 2004;

RECT FromAnchor(int x, int y, int left, int top, int right, int bottom) {
  RECT rect = {x + left, y + top, x + right, y + bottom};
  return rect;
}

}  // namespace

int32_t GameScreen::ReadNumber(int fontId, const RECT& rect, COLORREF textColor,
                               COLORREF background, int tolerance) {
  m_textRecog.Init(m_gameWindow, m_anchorX, m_anchorY, fontId);
  std::string text = m_textRecog.ReadText(rect, textColor, background, false, tolerance, 1, true);
  return m_textRecog.ParseNumber(text);
}

int32_t GameScreen::ReadSmallCount() {
  // Near black (green 1): the game's own colour for this count.
  return ReadNumber(kSmallCountFont, FromAnchor(m_anchorX, m_anchorY, 174, 139, 202, 166),
                    0x000100, 0xFFFFFF, 50);
}

int32_t GameScreen::ReadYellowScore() {
  return ReadNumber(kScoreFont, FromAnchor(m_anchorX, m_anchorY, 77, 39, 124, 77), 0x36DCFD,
                    0x000000, 50);
}

int32_t GameScreen::ReadGreenScore() {
  return ReadNumber(kScoreFont, FromAnchor(m_anchorX, m_anchorY, 236, 37, 287, 82), 0x18FA1B,
                    0x000000, 50);
}

int32_t GameScreen::ReadTokensWon() {
  RECT rect = FromAnchor(m_anchorX, m_anchorY, 259, -158, 367, -138);
  int32_t value = ReadNumber(kTokenFont, rect, 0x00FFFF, 0x000000, 50);
  // Tokens of the second kind are drawn in green.
  if (value == 0) value = ReadNumber(kTokenFont, rect, 0x4AFF4A, 0x000000, 50);
  return value;
}

int32_t GameScreen::ReadBonusTokens() {
  return ReadNumber(kTokenFont, FromAnchor(m_anchorX, m_anchorY, 99, 190, 237, 217), 0x232324,
                    0xFFFFFF, 25);
}

int32_t GameScreen::ReadGameScore() {
  return ReadNumber(kGameScoreFont, FromAnchor(m_anchorX, m_anchorY, 267, -264, 362, -245),
                    0xFFFFFF, 0x000000, 50);
}
