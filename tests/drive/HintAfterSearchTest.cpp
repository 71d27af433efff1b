// The hint of a search that has just ended, played against the reference game as the
// auto-play step plays it: the search ran on a board read up to seconds ago, and the
// opponent may have moved meanwhile.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "app/AutoPlayStep.h"
#include "screen/PlayControl.h"
#include "engine/Engine.h"
#include "screen/GameScreen.h"
#include "screen/MouseInput.h"
#include "screen/ScreenState.h"
#include "settings/Settings.h"
#include "tests/refgame/RefGameProcess.h"
#include "tests/screen/ScreenReset.h"

using refcheck::LogField;
using refcheck::RefGameProcess;

namespace {

// The search is held after its first sample (so it ends with that sample's move) until the
// test lets it go: a search as slow as one on a busy machine.
std::atomic<bool> g_releaseSearch{false};
void HoldAfterFirstSample(int32_t sample) {
  if (sample != 2) return;
  const DWORD start = GetTickCount();
  while (!g_releaseSearch.load() && GetTickCount() - start < 20000) Sleep(5);
}

class HintAfterSearchTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetScreenReading();
    g_autoPlay = true;
    g_alwaysPlayAgain = true;
    g_playHintOnce = false;
    g_playSpeed = 1;
    g_releaseSearch = false;
    g_searchSampleHook = HoldAfterFirstSample;
  }
  void TearDown() override {
    g_releaseSearch = true;
    ShutDownSearch();
    g_searchSampleHook = nullptr;
    game.Stop();
    g_autoPlay = false;
    Engine::ResetHint();
    ResetScreenReading();
  }

  RefGameProcess game;
  GameScreen screen;
};

}  // namespace

TEST_F(HintAfterSearchTest, IsClickedOnlyWhileTheScreenShowsTheSearchedPosition) {
  struct Case {
    const char* what;
    const char* opponentDelayMs;
    bool opponentMoves;  // during the search
    const char* seed;    // boards of their own: an unchanged one is not searched again
  };
  const Case cases[] = {
      {"the opponent moves while the search runs", "2500", true, "3"},
      {"the screen stays as it was searched", "600000", false, "4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetScreenReading();
    g_releaseSearch = false;
    // Green with the opponent to move: the engine searches this position too.
    std::string error;
    ASSERT_TRUE(game.Start({"--turn", "opponent", "--delay", c.opponentDelayMs, "--seed", c.seed},
                           &error))
        << error;
    SetForegroundWindow(game.MainWindow());
    WaitWithMessages(200);
    if (GetForegroundWindow() != game.MainWindow()) GTEST_SKIP() << "no foreground control here";
    for (int i = 0; i < 7 && !g_areaFound; ++i) screen.ReadGameState();

    Engine engine;
    ActionList list;
    GameStateString read;
    const StepStart start = BeginAutoPlayStep(
        screen, engine, [&read](const GameStateString& s) { read = s; }, nullptr, &list);
    ASSERT_EQ(start, StepStart::kSearchRunning) << read;
    ASSERT_EQ(kFlagSet, read[kFlagOpponentToMove]) << "the opponent moved before the search";
    if (c.opponentMoves) {
      ASSERT_GE(game.WaitForLine({"event=move", "by=opponent"}, 10000), 0);
    }
    WaitWithMessages(300);  // the game paints what it logged
    g_releaseSearch = true;
    for (DWORD t = GetTickCount(); IsEngineBusy() && GetTickCount() - t < 5000;)
      WaitWithMessages(20);
    ASSERT_FALSE(IsEngineBusy());
    ASSERT_TRUE(IsHintValid(GetHint()));

    const int before = game.LineCount();
    const unsigned sent = ClicksSent();
    list = HintAfterSearch(screen);
    screen.PlayActions(list);
    WaitWithMessages(300);  // a press reaches the game's log
    std::vector<std::string> presses;
    const std::vector<std::string> lines = game.LogLines();
    for (size_t i = before; i < lines.size(); ++i)
      if (lines[i].find(" press ") != std::string::npos)
        presses.push_back(lines[i]);
    if (c.opponentMoves) {
      // The board the hint was searched for is gone: nothing is pressed; the next step
      // plays the new position.
      EXPECT_TRUE(list.empty());
      EXPECT_EQ(ClicksSent(), sent);
      EXPECT_TRUE(presses.empty()) << presses[0];
    } else {
      EXPECT_EQ(list, ActionList{kActionHint});
      ASSERT_EQ(presses.size(), 1u);
      EXPECT_EQ("cell", LogField(presses[0], "hit")) << presses[0];
      EXPECT_EQ("not-your-turn", LogField(presses[0], "reason")) << presses[0];
    }
    game.Stop();
  }
}
