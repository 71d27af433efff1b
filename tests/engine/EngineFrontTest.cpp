/*
 * Drives the Engine front end and its background search through shared globals. GetActions reads a
 * string of flags: it answers a shown region at once, and otherwise starts, keeps or stops a
 * search on g_screenBoard, whose result becomes the hint. g_searchSampleHook lets a test count
 * samples, or hold the search at each sample until s_release is set. That keeps a search running
 * while the test changes the board, the settings or the state. SetUp shuts down any leftover
 * search before resetting the shared boards, states and sides. TearDown releases the hook and
 * shuts down again, so no search thread outlives a test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/BoardText.h"
#include "engine/Engine.h"
#include "settings/Settings.h"
#include "tests/engine/TestBoards.h"

namespace {

// Every flag is clear, so no region is shown and GetActions goes on to the search path.
const std::string kIdle(kFlagCount, kFlagClear);

// Sets each listed index of kIdle; the indices must be below kFlagCount.
std::string State(std::initializer_list<int> flags) {
  std::string s = kIdle;
  for (int f : flags) s[f] = kFlagSet;
  return s;
}

// Atomic because the search thread reads s_release and increments s_samples through the hook.
std::atomic<bool> s_release{false};
std::atomic<int> s_samples{0};

// Holds the search at each sample until released (or told to stop).
void HoldSearch(int32_t) {
  // The loop also ends when g_stopSearch is set, so a stop or shut-down ends a search that is
  // never released.
  s_samples++;
  while (!s_release.load() && !g_stopSearch.load())
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Counts samples without holding; tests use it to show that no search ran.
void CountSamples(int32_t) { s_samples++; }

// Polls up to 10000 times, 1 ms apart, and reports whether the engine went idle.
bool WaitIdle() {
  for (int i = 0; i < 10000 && IsEngineBusy(); i++)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return !IsEngineBusy();
}

// One legal cell (5): every search ends with that cell's point.
Board OneMoveBoard() {
  // Every cell except index 5 (row 0, column 5) is filled.
  std::string text = Rows("GGYYG.YYGG", "YYGGYYGGYY", "GGYYGGYYGG", "YYGGYYGGYY", "GGYYGGYYGG",
                          "YYGGYYGGYY", "GGYYGGYYGG", "YYGGYYGGYY", "GGYYGGYYGG", "YYGGYYGGYY");
  return B(text);
}

Board MidgameBoard() {
  return B(Rows("..........", "..........", "..........", "..........", "G...Y.....", "G...G.....",
                "YY..G.....", "GY..YYG.Y.", "GY..GYYYG.", "YGGYGGYGYG"));
}

class EngineFrontTest : public ::testing::Test {
protected:
  // Shutting down first keeps a search left from the last test from writing the globals reset
  // below.
  void SetUp() override {
    ASSERT_TRUE(ShutDownSearch());
    g_searchSampleHook = nullptr;
    g_stopSearch = false;
    g_settingsChanged = false;
    g_screenBoard = OneMoveBoard();
    g_searchBoard.clear();
    g_lastSearchedBoard.clear();
    g_searchState.clear();
    g_lastSearchedState.clear();
    g_lastOwnSide = 0;
    g_ownSide = 1;
    s_release = false;
    s_samples = 0;
    Engine::ResetHint();
  }
  void TearDown() override {
    s_release = true;
    EXPECT_TRUE(ShutDownSearch());
    g_searchSampleHook = nullptr;
  }
  // Runs one search on the current screen board to its end. A quick search may already
  // have ended when the call reads the hint, so the hint action is as good as none here.
  void SearchToEnd(const std::string& state) {
    ActionList actions = engine.GetActions(state);
    EXPECT_TRUE(actions.empty() || actions == ActionList{kActionHint});
    ASSERT_TRUE(WaitIdle());
  }
  Engine engine;
};

}  // namespace

TEST_F(EngineFrontTest, ConstructorResetsTheHint) {
  g_hint.x = 5;
  g_hint.y = 6;
  Engine other;
  EXPECT_FALSE(IsHintValid(GetHint()));
}

// The answer is the single lowest set region index; {kFlagUnused0, kFlagNoButton} gives
// kFlagUnused0. CountSamples shows that no search starts.
TEST_F(EngineFrontTest, RegionFlagsAnswerAtOnceWithTheLowestRegion) {
  struct Case {
    std::string state;
    int action;
  } cases[] = {
      {State({kFlagNoButton}), kFlagNoButton},
      {State({kFlagUnused0, kFlagNoButton}), kFlagUnused0},
      {State({kFlagResultsButton}), kFlagResultsButton},
      {State({kFlagPlayAgainButton, kFlagYellowSide, kFlagOpponentToMove}), kFlagPlayAgainButton},
      {State({kFlagStartGameButton, kFlagUnused7, kFlagBoardFrozen, kFlagUnused11}),
       kFlagStartGameButton},
      {"..X", kFlagNoButton},  // a short string: the missing flags are '.'
  };
  g_searchSampleHook = CountSamples;
  for (const Case& c : cases) {
    // These are set before each call so the test can see a region answer clear the last searched
    // state and the hint.
    g_lastSearchedState = "something";
    g_hint.x = 5;
    g_hint.y = 6;
    EXPECT_EQ(engine.GetActions(c.state), ActionList{c.action}) << c.state;
    EXPECT_TRUE(g_lastSearchedState.empty());
    EXPECT_FALSE(IsHintValid(GetHint()));
    EXPECT_FALSE(IsEngineBusy());
  }
  EXPECT_EQ(s_samples.load(), 0);
}

// Yellow side with the opponent to move: no search starts, and a hint set before the call stays.
TEST_F(EngineFrontTest, YellowSideWithOpponentToMoveAnswersNothingAndKeepsTheHint) {
  g_searchSampleHook = CountSamples;
  g_hint.x = 7;
  g_hint.y = 8;
  EXPECT_EQ(engine.GetActions(State({kFlagYellowSide, kFlagOpponentToMove})), ActionList());
  EXPECT_FALSE(IsEngineBusy());
  EXPECT_EQ(GetHint().x, 7);
  EXPECT_EQ(GetHint().y, 8);
  EXPECT_EQ(s_samples.load(), 0);
}

// The held search answers nothing at first. After it ends, the hint is cell 5's centre, and
// repeated calls on the same board and state answer the hint action with no new samples.
TEST_F(EngineFrontTest, YellowSidePlaysSide2AndTheHintComesAfterTheSearch) {
  g_searchSampleHook = HoldSearch;
  EXPECT_EQ(engine.GetActions(State({kFlagYellowSide})), ActionList());
  EXPECT_TRUE(IsEngineBusy());
  s_release = true;
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(g_ownSide, 2);
  EXPECT_EQ(g_lastOwnSide, 2);
  Move hint = GetHint();
  EXPECT_EQ(hint.x, g_screenBoard[5].x);
  EXPECT_EQ(hint.y, g_screenBoard[5].y);
  int samples = s_samples.load();
  EXPECT_GT(samples, 0);
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(engine.GetActions(State({kFlagYellowSide})), ActionList{kActionHint});
    EXPECT_FALSE(IsEngineBusy());
  }
  EXPECT_EQ(s_samples.load(), samples);  // no new search
}

// A board change seen during a search neither stops it nor replaces g_searchBoard, so the hint
// comes from the first board. The new board is taken up only by the first call after the search
// ends.
TEST_F(EngineFrontTest, NewBoardDuringASearchWaitsForItsEnd) {
  g_searchSampleHook = HoldSearch;
  EXPECT_EQ(engine.GetActions(kIdle), ActionList());
  ASSERT_TRUE(IsEngineBusy());
  Board first = g_screenBoard;
  g_screenBoard = MidgameBoard();
  EXPECT_EQ(engine.GetActions(kIdle), ActionList());
  EXPECT_FALSE(g_stopSearch.load());  // the running search goes on
  EXPECT_FALSE(Engine::BoardChanged(g_searchBoard, first));
  s_release = true;
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(GetHint().x, first[5].x);
  // The first call after the end takes up the new board.
  s_release = false;
  EXPECT_EQ(engine.GetActions(kIdle), ActionList());
  EXPECT_TRUE(IsEngineBusy());
  EXPECT_FALSE(Engine::BoardChanged(g_lastSearchedBoard, MidgameBoard()));
  s_release = true;
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(engine.GetActions(kIdle), ActionList{kActionHint});
}

// A settings change while idle starts a new search on the same board, and GetActions clears
// g_settingsChanged when it takes the change up.
TEST_F(EngineFrontTest, SettingsChangeWhileIdleStartsASearch) {
  SearchToEnd(kIdle);
  EXPECT_EQ(engine.GetActions(kIdle), ActionList{kActionHint});
  g_searchSampleHook = HoldSearch;
  g_settingsChanged = true;
  EXPECT_EQ(engine.GetActions(kIdle), ActionList());
  EXPECT_FALSE(g_settingsChanged);
  EXPECT_TRUE(IsEngineBusy());
  s_release = true;
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(engine.GetActions(kIdle), ActionList{kActionHint});
}

// A settings change mid-search sets g_stopSearch, and the stopped search leaves no valid hint.
// Later calls with the same board and state do not search again, so the sample count stays the
// same.
TEST_F(EngineFrontTest, SettingsChangeDuringASearchStopsItForGood) {
  g_searchSampleHook = HoldSearch;
  EXPECT_EQ(engine.GetActions(kIdle), ActionList());
  ASSERT_TRUE(IsEngineBusy());
  g_settingsChanged = true;
  EXPECT_EQ(engine.GetActions(kIdle), ActionList());
  EXPECT_FALSE(g_settingsChanged);
  EXPECT_TRUE(g_stopSearch.load());
  ASSERT_TRUE(WaitIdle());
  EXPECT_FALSE(IsHintValid(GetHint()));
  int samples = s_samples.load();
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(engine.GetActions(kIdle), ActionList());
    EXPECT_FALSE(IsEngineBusy());
  }
  EXPECT_EQ(s_samples.load(), samples);
}

// A region answer leaves the running search alone. The next call without a region sets
// g_stopSearch, and the first call after the search ends starts a new one.
TEST_F(EngineFrontTest, RegionAnswerDuringASearchStopsItAndMarksTheRestart) {
  g_searchSampleHook = HoldSearch;
  EXPECT_EQ(engine.GetActions(kIdle), ActionList());
  EXPECT_EQ(engine.GetActions(State({kFlagYesButton})), ActionList{kFlagYesButton});
  EXPECT_FALSE(g_stopSearch.load());
  EXPECT_EQ(engine.GetActions(kIdle), ActionList());
  EXPECT_TRUE(g_stopSearch.load());
  ASSERT_TRUE(WaitIdle());
  g_searchSampleHook = nullptr;
  SearchToEnd(kIdle);  // the first call after the end starts again
  EXPECT_EQ(engine.GetActions(kIdle), ActionList{kActionHint});
}

// Only owner, marker, occupied and board size count as a change, tested in both argument orders.
// The centres and the cleared and inLine marks are ignored.
TEST_F(EngineFrontTest, BoardChangedComparesOnlyTheContent) {
  Board base = MidgameBoard();
  struct Case {
    const char* what;
    void (*change)(Board&);
    bool changed;
  } cases[] = {
      {"same", [](Board&) {}, false},
      {"x", [](Board& b) { b[3].x = 1; }, false},
      {"y", [](Board& b) { b[3].y = 1; }, false},
      {"cleared", [](Board& b) { b[3].cleared = 1; }, false},
      {"inLine", [](Board& b) { b[3].inLine = 1; }, false},
      {"owner", [](Board& b) { b[3].owner = 2; }, true},
      {"marker", [](Board& b) { b[99].marker = 1; }, true},
      {"occupied", [](Board& b) { b[3].occupied = 1; }, true},
      {"size", [](Board& b) { b.pop_back(); }, true},
      {"no cells", [](Board& b) { b.clear(); }, true},
  };
  for (const Case& c : cases) {
    Board other = base;
    c.change(other);
    EXPECT_EQ(Engine::BoardChanged(base, other), c.changed) << c.what;
    EXPECT_EQ(Engine::BoardChanged(other, base), c.changed) << c.what;
  }
  EXPECT_FALSE(Engine::BoardChanged(Board(), Board()));
}

// EngineThreadProc runs on the test's own thread. It searches g_searchBoard, stores cell 5's
// centre as the hint, returns 0 and clears g_engineBusy, which the test set by hand.
TEST_F(EngineFrontTest, ThreadProcStoresTheHintThenClearsBusy) {
  g_searchBoard = OneMoveBoard();
  g_engineBusy = true;
  EXPECT_EQ(EngineThreadProc(&engine), 0u);
  EXPECT_FALSE(IsEngineBusy());
  EXPECT_EQ(GetHint().x, g_searchBoard[5].x);
  EXPECT_EQ(GetHint().y, g_searchBoard[5].y);
}

TEST_F(EngineFrontTest, ShutDownStopsARunningSearch) {
  g_searchSampleHook = HoldSearch;  // never released: only the stop ends it
  EXPECT_EQ(engine.GetActions(kIdle), ActionList());
  ASSERT_TRUE(IsEngineBusy());
  while (s_samples.load() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Waiting for the first sample makes the stop land inside a held sample; within the 10-second
  // limit, the shut-down succeeds and leaves no valid hint.
  EXPECT_TRUE(ShutDownSearch(10000));
  EXPECT_FALSE(IsEngineBusy());
  EXPECT_FALSE(IsHintValid(GetHint()));
  // Nothing touches the shared boards any more.
  g_searchBoard.clear();
  g_searchBoard.shrink_to_fit();
  g_screenBoard.clear();
  // When idle, ShutDownSearch(0) succeeds at once and leaves g_stopSearch clear for later
  // searches.
  EXPECT_TRUE(ShutDownSearch(0));  // idle: returns at once
  EXPECT_FALSE(g_stopSearch.load());
}

TEST_F(EngineFrontTest, DestroyingTheEngineStopsItsSearch) {
  g_searchSampleHook = HoldSearch;  // never released
  Engine* owner = new Engine;
  EXPECT_EQ(owner->GetActions(kIdle), ActionList());
  ASSERT_TRUE(IsEngineBusy());
  // Deleting the owner stops its held search before delete returns, leaving the engine idle and
  // the hint invalid.
  delete owner;
  EXPECT_FALSE(IsEngineBusy());
  EXPECT_FALSE(IsHintValid(GetHint()));
  // A search run directly afterwards is not stopped by the shut-down.
  SearchReport report;
  Engine::Search(g_screenBoard, SearchOptions(), &report);
  EXPECT_EQ(report.samples, 1999);
}

// 300 calls cycle three boards, one of them with no cells, and set a settings change every seventh
// call. State is game-over when i is a multiple of 11, otherwise yellow side on odd i, otherwise
// idle; every fifth call pauses 200 µs. Starts, stops and restarts interleave this way. Each
// answer has at most one action, and a hint action comes only with a valid hint.
TEST_F(EngineFrontTest, SearchesStartStopAndRestartCleanly) {
  const Board boards[] = {OneMoveBoard(), MidgameBoard(), Board()};
  for (int i = 0; i < 300; i++) {
    g_screenBoard = boards[i % 3];
    if (i % 7 == 0) g_settingsChanged = true;
    // The game-over test comes first, so i = 11 and 33 are game-over even though they are odd; i =
    // 1 is yellow side and i = 2 is idle.
    std::string state = i % 11 == 0 ? State({kFlagGameOverMark})
                        : i % 2     ? State({kFlagYellowSide})
                                    : kIdle;
    ActionList actions = engine.GetActions(state);
    ASSERT_LE(actions.size(), 1u);
    if (actions == ActionList{kActionHint}) {
      EXPECT_TRUE(IsHintValid(GetHint()));
    }
    if (i % 5 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  EXPECT_TRUE(ShutDownSearch());
  // After the end, the next change starts a fresh search that completes.
  g_screenBoard = OneMoveBoard();
  // After the shut-down, a settings change on the one-move board must still run a search to its
  // end and yield the hint.
  g_settingsChanged = true;
  SearchToEnd(kIdle);
  EXPECT_EQ(engine.GetActions(kIdle), ActionList{kActionHint});
}
