#pragma once
// What the screen reader hands the engine and the engine hands back: the state string and
// the action list, with a name for every index of them. Index i of both stands for screen
// region i: flag i is 'X' when the feature of region i shows, and action i (0 to 10)
// clicks inside region i, so a region's action has the number, and the name, of its flag.
#include <string>
#include <vector>

// Twelve characters, 'X' where the feature of a region shows and '.' where it does not.
using GameStateString = std::string;
// Action codes, played in order: a region's flag, or kActionHint.
using ActionList = std::vector<int>;

enum StateFlag : int {
  kFlagUnused0 = 0,          // never tested: always '.'
  kFlagGameOverMark = 1,     // the red and white mark over the board
  kFlagNoButton = 2,         // "No" on the "Joining Player" pop-up
  kFlagPlayAgainButton = 3,  // "Play Again" on the "Play Again?" pop-up
  kFlagYesButton = 4,        // "Yes" on the "Joining Player" pop-up
  kFlagStartGameButton = 5,  // "Start Game" on the "Waiting for Player" pop-up
  kFlagResultsButton = 6,    // the results screen's button (the next game)
  kFlagUnused7 = 7,          // never tested: always '.'
  kFlagYellowSide = 8,       // the assistant plays side 2 (yellow)
  kFlagOpponentToMove = 9,   // the other player is to move
  kFlagBoardFrozen = 10,     // the board takes no more moves
  kFlagUnused11 = 11,        // never tested: action 11 is the hint
};
constexpr int kFlagCount = 12;
// The first set flag of 0 up to this one is answered at once with its own action.
constexpr int kLastActionFlag = kFlagResultsButton;

// The action that clicks the hint cell, around g_hint, instead of a region.
constexpr int kActionHint = 11;

constexpr char kFlagSet = 'X';
constexpr char kFlagClear = '.';

// A string shorter than the flag's index counts as '.' there.
inline bool HasFlag(const GameStateString& state, int flag) {
  return flag >= 0 && static_cast<size_t>(flag) < state.size() && state[flag] == kFlagSet;
}
