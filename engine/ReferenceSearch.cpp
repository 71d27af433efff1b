// The search exactly as the rules describe it: every sample plays its drawn cell on a fresh
// copy of the board and scans all replies again. Slow, but the yardstick for Engine::Search.
#include "engine/SearchSteps.h"

Move ReferenceSearch(const Board& board, const SearchOptions& options, SearchReport* report) {
  SearchReport local;
  if (!report) report = &local;
  const uint32_t start = BeginSearch(options, report);
  int32_t best = -10000;
  Move bestMove;
  Board saved = board;
  Board trial = saved;
  int32_t sample = 1;
  if (StopRequested()) return StoppedSearch(report);
  for (;;) {
    if (options.sampleHook) options.sampleHook(sample);
    const int own = g_ownSide;
    const int other = own == 1 ? 2 : 1;
    int value = 0;
    bool hasMove = false;
    Move move;
    int cell = -1;
    int n = Engine::CountLegalMoves(trial);
    if (n != 0) {
      if (StopRequested()) return StoppedSearch(report);
      int k = SearchRand() % n + 1;
      cell = Engine::NthLegalMove(trial, k);
      move.x = trial[cell].x;
      move.y = trial[cell].y;
      hasMove = true;
      Engine::PlacePiece(trial, cell, own);
      ChainPoints points = Engine::ResolveChain(trial, own);
      int reply = Engine::WorstReply(trial, other);
      value = reply + Engine::Evaluate(trial, points.points[1], points.points[2]);
    }
    if (StopRequested()) return StoppedSearch(report);
    if (SearchLimitReached(options, start, sample)) return bestMove;
    if (value > best) {
      best = value;
      report->bestValue = best;
      if (hasMove) {
        bestMove = move;
        report->bestCell = cell;
      }
    }
    report->samples = sample;
    sample++;
    trial = saved;
    if (StopRequested()) return StoppedSearch(report);
  }
}
