#pragma once
// The board model shared by the screen reader, the rules, the search and the display.
#include <cstdint>
#include <vector>

// One board cell. cleared and inLine are the rules' working marks; a board read from the
// screen has them 0. x, y: the cell's centre in game-window coordinates.
class glimmox {
public:
  glimmox() = default;
  glimmox(const glimmox&) = default;
  glimmox& operator=(const glimmox&) = default;
  virtual ~glimmox() = default;

  uint8_t cleared = 0;
  uint8_t inLine = 0;
  uint8_t marker = 0;
  uint8_t occupied = 0;
  uint32_t owner = 0;  // 0 nobody, 1 green, 2 yellow
  int32_t x = -1;
  int32_t y = -1;
};

// 100 cells row-major (index = row * 10 + column, row 0 at the top), or no cells when no
// board could be read.
using Board = std::vector<glimmox>;

// A cell's centre point; (-1, -1) means no move.
struct Move {
  int32_t x = -1, y = -1;
};
