// Rules and search costs, Board forms against the search's compact forms.
// Run: build/native/bench/engine/engine_bench
#include <benchmark/benchmark.h>

#include "engine/BoardText.h"
#include "engine/Engine.h"
#include "engine/WorkBoard.h"

namespace {

// Aborts when the text does not parse, so a broken position string stops the run instead of timing
// some other board.
Board Parse(const char* text) {
  Board board;
  if (!ParseBoardText(text, 0, 400, &board)) std::abort();
  return board;
}

// A mid-game board (bench/engine/positions/midgame-2.txt) and one where green's move at cell
// 75 sets off a chain that clears twice.
const char* kMidgame =
    "..........\nG.......G.\nY.......Y.\nY.......Y.\nG..Y....G.\n"
    "G..Y.G..YG\nY..YYG..GG\nY..GYY..YY\nY..YYG..YY\nGGGYGGY.GG\n";
const char* kChain =
    "..........\n..........\n..........\n..........\n..........\n"
    "..........\n....G.....\n....GG....\n....YYGYY.\nY...YYYGY.\n";

// Paired with BM_WorkBoardCopy below: both copy the same mid-game position, so the two times
// compare the cost of copying a Board and a WorkBoard.
void BM_BoardCopy(benchmark::State& state) {
  Board board = Parse(kMidgame);
  for (auto _ : state) {
    Board copy = board;
    // Passing the copy's data to DoNotOptimize keeps the compiler from dropping the unused copy.
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_BoardCopy);

void BM_WorkBoardCopy(benchmark::State& state) {
  WorkBoard board;
  ToWorkBoard(Parse(kMidgame), &board);
  for (auto _ : state) {
    WorkBoard copy = board;
    benchmark::DoNotOptimize(&copy);
  }
}
BENCHMARK(BM_WorkBoardCopy);

void BM_FindLinesEvaluate(benchmark::State& state) {
  Board board = Parse(kMidgame);  // no run of four: the marks stay clear
  bool found = false;
  for (auto _ : state) benchmark::DoNotOptimize(Engine::FindLines(board, 1, found, true));
}
BENCHMARK(BM_FindLinesEvaluate);

void BM_EvaluateBoard(benchmark::State& state) {
  Board board = Parse(kMidgame);
  // g_ownSide is set to 1 to match the side 1 that the WorkBoard forms take as an argument, so
  // both forms are timed for the same side.
  g_ownSide = 1;
  for (auto _ : state) benchmark::DoNotOptimize(Engine::Evaluate(board, 0, 0));
}
BENCHMARK(BM_EvaluateBoard);

void BM_EvaluateWork(benchmark::State& state) {
  WorkBoard board;
  ToWorkBoard(Parse(kMidgame), &board);
  for (auto _ : state) benchmark::DoNotOptimize(WorkEvaluate(board, ChainPoints(), 1));
}
BENCHMARK(BM_EvaluateWork);

// Copy included: the chain changes the board.
void BM_ResolveChainBoard(benchmark::State& state) {
  Board board = Parse(kChain);
  // The piece is placed once, before the loop, so only the chain resolution and the copy are
  // timed.
  Engine::PlacePiece(board, 75, 1);
  for (auto _ : state) {
    Board trial = board;
    benchmark::DoNotOptimize(Engine::ResolveChain(trial, 1));
  }
}
BENCHMARK(BM_ResolveChainBoard);

void BM_ResolveChainWork(benchmark::State& state) {
  Board start = Parse(kChain);
  Engine::PlacePiece(start, 75, 1);
  WorkBoard board;
  ToWorkBoard(start, &board);
  for (auto _ : state) {
    WorkBoard trial = board;
    benchmark::DoNotOptimize(WorkResolveChain(trial, 1));
  }
}
BENCHMARK(BM_ResolveChainWork);

// The chain case on the mid-game board with no piece placed first, timed as the counterpart of the
// chain that clears.
void BM_ResolveChainQuietBoard(benchmark::State& state) {
  Board board = Parse(kMidgame);
  for (auto _ : state) {
    Board trial = board;
    benchmark::DoNotOptimize(Engine::ResolveChain(trial, 1));
  }
}
BENCHMARK(BM_ResolveChainQuietBoard);

void BM_WorstReplyBoard(benchmark::State& state) {
  Board board = Parse(kMidgame);
  g_ownSide = 1;
  for (auto _ : state) {
    Board trial = board;
    benchmark::DoNotOptimize(Engine::WorstReply(trial, 2));
  }
}
BENCHMARK(BM_WorstReplyBoard);

void BM_WorstReplyWork(benchmark::State& state) {
  WorkBoard board;
  ToWorkBoard(Parse(kMidgame), &board);
  for (auto _ : state) {
    WorkBoard trial = board;
    benchmark::DoNotOptimize(WorkWorstReply(trial, 2, 1));
  }
}
BENCHMARK(BM_WorstReplyWork);

// A fixed seed and no time limit make every iteration do the same work, so the times do not depend
// on how fast the machine is.
SearchOptions BenchOptions() {
  SearchOptions options;
  options.useSeed = true;
  options.seed = 1;
  options.timeLimit = false;
  return options;
}

// A whole search: 1999 samples.
void BM_SearchFast(benchmark::State& state) {
  Board board = Parse(kMidgame);
  g_ownSide = 1;
  for (auto _ : state) benchmark::DoNotOptimize(Engine::Search(board, BenchOptions(), nullptr));
}
// Reported in milliseconds because a whole search takes that long.
BENCHMARK(BM_SearchFast)->Unit(benchmark::kMillisecond);

// Same board, side and options as BM_SearchFast, so the two times compare directly.
void BM_SearchReference(benchmark::State& state) {
  Board board = Parse(kMidgame);
  g_ownSide = 1;
  for (auto _ : state) benchmark::DoNotOptimize(ReferenceSearch(board, BenchOptions(), nullptr));
}
BENCHMARK(BM_SearchReference)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies main, which reads the library's command-line flags and runs every registered benchmark.
BENCHMARK_MAIN();
