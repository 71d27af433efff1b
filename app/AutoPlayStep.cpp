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
  return IsEngineBusy() ? StepStart::kSearchRunning : StepStart::kPlay;
}

ActionList HintAfterSearch(GameScreen& screen) {
  ActionList list = {kActionHint};
  screen.ReadGameState();
  if (!IsHintValid(GetHint())) list.clear();
  return list;
}
