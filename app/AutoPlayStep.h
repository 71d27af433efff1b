#pragma once
// One auto-play step, shared by the main dialog (its auto-play timer) and glimmox-drive:
// read the game, record the state, apply the stop rule, ask the engine. The caller then
// plays the list with GameScreen::PlayActions, or, while the engine searches, waits for it
// (the dialog with a 20 ms timer, the driver in a loop) and plays HintAfterSearch.
#include <functional>

#include "engine/Engine.h"
#include "screen/GameScreen.h"

enum class StepStart {
  kStop,           // an end-of-game screen with g_alwaysPlayAgain off: switch auto-play off
  kSearchRunning,  // the engine started or runs a search: wait for it, the list is dropped
  kPlay,           // play the list
};

// An end-of-game screen (results, or the "Play Again?" pop-up) while auto-play must not go
// on into the next game.
bool StopsAtEndOfGame(const GameStateString& state);

// Reads the state, hands it to `record` (the statistics, then the display), applies the stop
// rule, clears *ready (a move is in flight from here on; null for a caller that runs one
// step at a time) and asks the engine. `ready` is left alone on a stop.
StepStart BeginAutoPlayStep(GameScreen& screen, Engine& engine,
                            const std::function<void(const GameStateString&)>& record, bool* ready,
                            ActionList* list);

// After the search has ended: reads the screen again, so the click goes to a fresh capture,
// area and regions, and gives the hint action when the search left a valid hint and the
// screen still shows the position it searched; else an empty list (nothing is clicked, and
// the next step plays what the screen shows now).
ActionList HintAfterSearch(GameScreen& screen);
