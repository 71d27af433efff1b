// The engine front: GetActions, the engine's globals and the search thread's start and end.
#include "engine/Engine.h"

#include "engine/Platform.h"
#include "settings/Settings.h"

SharedHint g_hint;
std::atomic<bool> g_engineBusy{false};
std::atomic<bool> g_stopSearch{false};
int32_t g_ownSide = 1;
GameStateString g_searchState;
Board g_searchBoard;
Board g_lastSearchedBoard;
GameStateString g_lastSearchedState;
int32_t g_lastOwnSide = 0;
SearchSampleHook g_searchSampleHook = nullptr;
Board g_screenBoard;

Engine::Engine() { ResetHint(); }

// The search thread was handed this object: it must not outlive it.
Engine::~Engine() { ShutDownSearch(); }

void Engine::ResetHint() {
  g_hint.x.store(-1, std::memory_order_release);
  g_hint.y.store(-1, std::memory_order_release);
}

bool Engine::BoardChanged(const Board& a, const Board& b) {
  if (a.size() != b.size()) return true;
  for (size_t i = 0; i < a.size(); i++) {
    if (a[i].marker != b[i].marker || a[i].owner != b[i].owner || a[i].occupied != b[i].occupied)
      return true;
  }
  return false;
}

bool Engine::IsLastSearchedPosition(const GameStateString& state) {
  const int32_t side = HasFlag(state, kFlagYellowSide) ? 2 : 1;
  return state == g_lastSearchedState && side == g_lastOwnSide &&
         !BoardChanged(g_screenBoard, g_lastSearchedBoard);
}

ActionList Engine::GetActions(GameStateString state) {
  // One look at the flag for the whole call, so the copies and the decisions agree even
  // when the search ends meanwhile (only this thread ever sets it).
  const bool busy = IsEngineBusy();
  if (!busy) {
    g_searchBoard = g_screenBoard;
    g_searchState = state;
    g_ownSide = HasFlag(state, kFlagYellowSide) ? 2 : 1;
  }
  bool changed = g_lastSearchedState != g_searchState;
  if (g_ownSide != g_lastOwnSide) {
    changed = true;
    g_stopSearch.store(true, std::memory_order_release);
  }
  if (BoardChanged(g_searchBoard, g_lastSearchedBoard)) {
    changed = true;
    g_stopSearch.store(true, std::memory_order_release);
  }
  if (g_settingsChanged) {
    changed = true;
    g_settingsChanged = false;
    if (busy) g_stopSearch.store(true, std::memory_order_release);
  } else if (changed && busy) {
    g_stopSearch.store(true, std::memory_order_release);
  }
  for (int flag = 0; flag <= kLastActionFlag; flag++) {
    if (HasFlag(state, flag)) {
      g_lastSearchedState.clear();
      ResetHint();
      return ActionList{flag};
    }
  }
  if (HasFlag(state, kFlagYellowSide) && HasFlag(state, kFlagOpponentToMove)) return ActionList();
  if (!busy && changed) {
    g_lastOwnSide = g_ownSide;
    g_lastSearchedState = g_searchState;
    g_lastSearchedBoard = g_searchBoard;
    ResetHint();
    g_stopSearch.store(false, std::memory_order_release);
    g_engineBusy.store(true, std::memory_order_release);
    unsigned threadId = 0;
    uintptr_t handle = _beginthreadex(nullptr, 0, EngineThreadProc, this, 0, &threadId);
    if (handle == 0 || handle == static_cast<uintptr_t>(-1))
      g_engineBusy.store(false, std::memory_order_release);
    else
      CloseHandle(reinterpret_cast<HANDLE>(handle));
  }
  Move hint = GetHint();
  if (IsHintValid(hint)) return ActionList{kActionHint};
  return ActionList();
}

bool ShutDownSearch(uint32_t timeoutMs) {
  if (!IsEngineBusy()) return true;
  g_stopSearch.store(true, std::memory_order_release);
  const uint32_t start = GetTickCount();
  while (IsEngineBusy()) {
    if (GetTickCount() - start > timeoutMs) return false;
    Sleep(1);
  }
  // Nothing runs now; a later search started directly must not find the flag raised.
  g_stopSearch.store(false, std::memory_order_release);
  return true;
}
