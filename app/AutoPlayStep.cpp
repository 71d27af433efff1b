#include "app/AutoPlayStep.h"

#include "settings/Settings.h"

bool StopsAtEndOfGame(const GameStateString& state) {
  return !g_alwaysPlayAgain &&
         (HasFlag(state, kFlagResultsButton) || HasFlag(state, kFlagPlayAgainButton));
}

StepStart BeginAutoPlayStep(GameScreen& screen, Engine& engine,
                            const std::function<void(const GameStateString&)>& record, bool* ready,
                            ActionList* list) {
  GameStateString state = screen.ReadGameState();
  record(state);
  if (StopsAtEndOfGame(state)) return StepStart::kStop;
  if (ready) *ready = false;
  *list = engine.GetActions(state);
  if (IsEngineBusy()) return StepStart::kSearchRunning;
  // The read may be tens of milliseconds old by now: nothing is pressed for what the screen
  // no longer shows, and the next step plays what it shows then.
  if (!list->empty() && !screen.StillShows(list->front())) list->clear();
  return StepStart::kPlay;
}

ActionList HintAfterSearch(GameScreen& screen) {
  const GameStateString state = screen.ReadGameState();
  if (!IsHintValid(GetHint())) return ActionList();
  // The search ran on a board read up to seconds ago; the opponent may have moved since
  // (even onto the hint's cell). Only a screen that still shows that position gets the
  // hint; otherwise the next step reads the new position and searches it.
  if (!Engine::IsLastSearchedPosition(state)) return ActionList();
  // And the cell may have been taken while that read ran.
  if (!screen.StillShows(kActionHint)) return ActionList();
  return ActionList{kActionHint};
}
