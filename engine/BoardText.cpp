/*
 * Converts between a Board and its ten-line text form. ParseBoardText splits the text into lines,
 * builds a fresh 100-cell board with screen centres, and assigns it to *out only after every line
 * and character has passed. FormatBoardText writes one character per cell, and an owner wins over
 * a marker.
 */
#include "engine/BoardText.h"

#include <vector>

bool ParseBoardText(const std::string& text, int anchorX, int anchorY, Board* out) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    pos = end + 1;
  }
  // A final line end adds no empty line, because the loop stops once pos reaches the end of the
  // text. A second final line end does add one, and this count check rejects it.
  if (lines.size() != 10) return false;
  Board board(100);
  for (int r = 0; r < 10; r++) {
    if (lines[r].size() != 10) return false;
    for (int c = 0; c < 10; c++) {
      glimmox& cell = board[r * 10 + c];
      switch (lines[r][c]) {
        case '.': break;
        case 'G':
          cell.owner = 1;
          cell.occupied = 1;
          break;
        case 'Y':
          cell.owner = 2;
          cell.occupied = 1;
          break;
        case 'M': cell.marker = 1; break;
        default: return false;
      }
      cell.x = anchorX + 38 + 32 * c;
      cell.y = anchorY - 305 + 32 * r;
    }
  }
  *out = board;
  return true;
}

std::string FormatBoardText(const Board& board) {
  std::string text;
  for (size_t i = 0; i < board.size(); i++) {
    const glimmox& cell = board[i];
    char ch = '.';
    if (cell.owner == 1)
      ch = 'G';
    else if (cell.owner == 2)
      ch = 'Y';
    else if (cell.marker)
      ch = 'M';
    text += ch;
    if (i % 10 == 9 || i + 1 == board.size()) text += '\n';
  }
  return text;
}
