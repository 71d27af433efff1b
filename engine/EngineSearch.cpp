// The move search. It draws and compares samples in exactly the order ReferenceSearch does,
// but values each (side, cell) once: the reply scan and the chain involve no chance, so every
// draw of one cell on the same board gives the same value.
#include "engine/SearchSteps.h"
#include "engine/WorkBoard.h"

namespace {

int ValueOfCell(const WorkBoard& saved, int cell, int own) {
  const int other = own == 1 ? 2 : 1;
  WorkBoard trial = saved;
  WorkPlacePiece(trial, cell, own);
  ChainPoints points = WorkResolveChain(trial, own);
  int reply = WorkWorstReply(trial, other, own);
  return reply + WorkEvaluate(trial, points, own);
}

}  // namespace

Move Engine::Search(const Board& board) {
  SearchOptions options;
  options.sampleHook = g_searchSampleHook;
  return Search(board, options, nullptr);
}

Move Engine::Search(const Board& board, const SearchOptions& options, SearchReport* report) {
  WorkBoard saved;
  if (!ToWorkBoard(board, &saved)) return ReferenceSearch(board, options, report);
  SearchReport local;
  if (!report) report = &local;
  const uint32_t start = BeginSearch(options, report);
  int32_t best = -10000;
  Move bestMove;

  // Every sample starts from the saved board, so its legal cells never change.
  uint8_t legal[100];
  const int n = WorkLegalCells(saved, legal);
  int32_t cache[3][100];
  bool known[3][100] = {};

  int32_t sample = 1;
  if (StopRequested()) return StoppedSearch(report);
  for (;;) {
    if (options.sampleHook) options.sampleHook(sample);
    const int own = g_ownSide;
    int value = 0;
    int cell = -1;
    if (n != 0) {
      if (StopRequested()) return StoppedSearch(report);
      cell = legal[SearchRand() % n];
      if (own == 1 || own == 2) {
        if (!known[own][cell]) {
          cache[own][cell] = ValueOfCell(saved, cell, own);
          known[own][cell] = true;
        }
        value = cache[own][cell];
      } else {
        value = ValueOfCell(saved, cell, own);
      }
    }
    if (StopRequested()) return StoppedSearch(report);
    if (SearchLimitReached(options, start, sample)) return bestMove;
    if (value > best) {
      best = value;
      report->bestValue = best;
      if (cell >= 0) {
        bestMove.x = board[cell].x;
        bestMove.y = board[cell].y;
        report->bestCell = cell;
      }
    }
    report->samples = sample;
    sample++;
    if (StopRequested()) return StoppedSearch(report);
  }
}

Move Engine::FindBestMove() {
  Move result;
  result = Search(g_searchBoard);
  return result;
}

unsigned GLIMMOX_THREAD_CALL EngineThreadProc(void*) {
  Move move = Engine::FindBestMove();
  g_hint.x.store(move.x, std::memory_order_release);
  g_hint.y.store(move.y, std::memory_order_release);
  g_engineBusy.store(false, std::memory_order_release);
  return 0;
}
