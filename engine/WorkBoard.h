#pragma once
// The search's working board: one byte per cell in a fixed array, so a copy is a small memcpy
// with no allocation. Its rules give exactly the results of the Board forms in EngineRules.cpp;
// they only add short cuts where the outcome is known (no run of four: nothing to resolve).
#include <cstdint>

#include "engine/Engine.h"

struct WorkBoard {
  int32_t size = 0;  // 0 or 100 cells
  uint8_t cell[100] = {};
};

enum : uint8_t {
  kCellOwner = 3,
  kCellMarker = 4,
  kCellOccupied = 8,
  kCellCleared = 16,
  kCellInLine = 32,
};

// False when the board does not fit the compact form (a size other than 0 or 100, an owner
// other than 0, 1 or 2); the caller then uses the Board forms.
bool ToWorkBoard(const Board& board, WorkBoard* out);

// Fills cells with the legal cells in index order; returns their number.
int WorkLegalCells(const WorkBoard& board, uint8_t cells[100]);
void WorkPlacePiece(WorkBoard& board, int cell, int player);
int WorkFindLines(WorkBoard& board, int player, bool& found, bool evaluate);
void WorkClearLines(WorkBoard& board, int player);
void WorkApplyGravity(WorkBoard& board);
ChainPoints WorkResolveChain(WorkBoard& board, int mover);
int WorkEvaluate(const WorkBoard& board, const ChainPoints& points, int own);
int WorkWorstReply(WorkBoard& board, int opponent, int own);
