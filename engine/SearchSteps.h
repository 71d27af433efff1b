#pragma once
// The steps the fast search and the reference search share, so both start, stop and end
// by the same rules. Include from engine sources only.
#include <ctime>

#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/SearchRandom.h"

inline uint32_t SearchTicks(const SearchOptions& options) {
  return options.tickCount ? options.tickCount() : GetTickCount();
}

inline bool StopRequested() { return g_stopSearch.load(std::memory_order_acquire); }

inline Move StoppedSearch(SearchReport* report) {
  report->stopped = true;
  return Move();
}

// Clears the report and seeds this thread's generator once per search; returns the start tick.
inline uint32_t BeginSearch(const SearchOptions& options, SearchReport* report) {
  *report = SearchReport();
  SearchSrand(options.useSeed ? options.seed : static_cast<uint32_t>(time(nullptr)));
  return SearchTicks(options);
}

// More than 2000 ms (unsigned, so the tick wrap does no harm) or the 2000th sample.
inline bool SearchLimitReached(const SearchOptions& options, uint32_t start, int32_t sample) {
  return (options.timeLimit && SearchTicks(options) - start > 2000u) || sample >= 2000;
}
