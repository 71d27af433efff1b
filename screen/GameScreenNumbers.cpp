// GameScreen: the numbers the game shows around the anchor.
#include "screen/GameScreen.h"

#include "screen/ScreenLayout.h"

// Prepares the recogniser for this number's font at the current anchor, reads the box placed from
// the anchor against the number's background, and parses the text into a number.
int32_t GameScreen::ReadNumber(const NumberLayout& number, COLORREF textColor) {
  m_textRecog.Init(m_gameWindow, m_anchorX, m_anchorY, number.font);
  const RECT rect = Around(m_anchorX, m_anchorY, number.box);
  std::string text =
      m_textRecog.ReadText(rect, textColor, number.background, false, number.tolerance, 1, true);
  return m_textRecog.ParseNumber(text);
}

int32_t GameScreen::ReadSmallCount() { return ReadNumber(kSmallCount, kSmallCount.text); }

int32_t GameScreen::ReadYellowScore() { return ReadNumber(kYellowScore, kYellowScore.text); }

int32_t GameScreen::ReadGreenScore() { return ReadNumber(kGreenScore, kGreenScore.text); }

int32_t GameScreen::ReadTokensWon() {
  // A read of 0 is taken to mean no text in the first colour, and the box is read again in green,
  // so a real zero ends up as whatever the green pass returns.
  int32_t value = ReadNumber(kTokensWon, kTokensWon.text);
  // Tokens of the second kind are drawn in green.
  if (value == 0) value = ReadNumber(kTokensWon, kTokensWonGreen);
  return value;
}

int32_t GameScreen::ReadBonusTokens() { return ReadNumber(kBonusTokens, kBonusTokens.text); }

int32_t GameScreen::ReadGameScore() { return ReadNumber(kGameScore, kGameScore.text); }
