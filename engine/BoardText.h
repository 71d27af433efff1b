#pragma once
// Boards as ten lines of ten characters, row 0 first: '.' empty, 'G' player 1 (green),
// 'Y' player 2 (yellow), 'M' marker. Used by the bench, the tests and the test tools.
#include <string>

#include "engine/glimmox.h"

// Cell (r, c) gets the centre x = anchorX + 38 + 32c, y = anchorY - 305 + 32r, as the screen
// reader places it. Accepts "\n" or "\r\n" line ends and one final line end. False (and *out
// untouched) on any other shape or character.
bool ParseBoardText(const std::string& text, int anchorX, int anchorY, Board* out);

// Ten lines each ending in '\n'; a board of no cells gives "".
std::string FormatBoardText(const Board& board);
