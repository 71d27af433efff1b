// The game window closed and a new one started under the eyes of the main dialog of this
// process, its timers posted by the test one tick at a time: AutoPlay pressed over the new
// window turns auto-play on, and the auto-play steps that follow play in the new game.
#include <gtest/gtest.h>

#include <string>

#include "app/MainDlgState.h"
#include "resources/ControlIds.h"
#include "screen/PlayControl.h"
#include "screen/WindowFinder.h"
#include "tests/app/DialogFixture.h"

namespace {

class NewGameWindow : public MainDlgTest {
protected:
  // The game closed, the monitor's ticks that find it gone, a new game up.
  void RestartGame() {
    // Locked on the game with the anchor known, as after a while of monitoring.
    ASSERT_TRUE(ui->Locate());
    ASSERT_TRUE(screen().LocateGameArea());
    ASSERT_EQ(game.Window(), g_lockedGameWindow);
    game.Stop();
    dlg().SetText(0, "", TRUE);
    // The first tick still takes the area for known and reads it; that read finds the
    // window gone.
    for (int tick = 0; tick < 3 && std::string(Status()) != "Game Not Found"; ++tick)
      PostTimer(ui->hwnd(), TIMER_MONITOR);
    ASSERT_STREQ(Status(), "Game Not Found");
    ASSERT_TRUE(game.Start({"--delay", "100"}));
  }

  void MonitorTicks(int n) {
    for (int tick = 0; tick < n; ++tick) {
      PumpUntil([] { return false; }, 20);
      PostTimer(ui->hwnd(), TIMER_MONITOR);
    }
  }

  // Steps of auto-play, as timers 105 and 112 run them, until a move of ours was played or
  // auto-play went off; true when it played.
  bool StepsPlayAMove() {
    const size_t before = PlayedMoves();
    for (int step = 0; step < 6 && g_autoPlay; ++step) {
      PostTimer(ui->hwnd(), TIMER_AUTOPLAY);
      if (!g_autoPlay) break;
      if (!dlg().m_ready) {
        PumpUntil([] { return !IsEngineBusy(); }, 5000);
        PostTimer(ui->hwnd(), TIMER_AUTOPLAY_WAIT);
      }
      if (PumpUntil([&] { return PlayedMoves() > before; }, 1500)) return g_autoPlay;
    }
    return false;
  }
};

// The press comes a few monitor ticks (500 ms each) after the new window is up: on the
// tick before the monitor would find the game area (the press's own search finds it), on
// the tick that finds it, and up to three ticks later. Each row runs twice, so that every
// close also meets the lock the round before left.
TEST_F(NewGameWindow, AutoPlayPressedOverItStaysOnAndPlays) {
  // How many searches a new window takes until its game area is found: the sectors are
  // searched one per call, the same ones in the same order for every new window.
  RestartGame();
  ASSERT_FALSE(HasFatalFailure());
  int searches = 1;
  while (!screen().LocateGameArea() && searches < 12) ++searches;
  ASSERT_TRUE(screen().IsValid());
  ASSERT_GE(searches, 2) << "no tick before the one that finds the area";
  screen().LocateGameArea();  // and locked

  const int ticksAfterFound[] = {-1, -1, 0, 0, 1, 1, 2, 2, 3, 3};
  int played = 0;
  for (int after : ticksAfterFound) {
    SCOPED_TRACE("pressed " + std::to_string(after) + " ticks after the area was found");
    ShutDownSearch();
    dlg().m_ready = true;  // as timer 112 leaves it once the search of a round before ends
    RestartGame();
    ASSERT_FALSE(HasFatalFailure());
    MonitorTicks(searches + after);
    Click(IDC_AUTOPLAY);
    EXPECT_TRUE(g_autoPlay) << "the press did nothing";
    if (!g_autoPlay) continue;
    const bool moved = StepsPlayAMove();
    EXPECT_TRUE(g_autoPlay) << "auto-play went off by itself";
    EXPECT_TRUE(moved) << "no move played";
    played += moved ? 1 : 0;
    if (g_autoPlay) Click(IDC_AUTOPLAY);
    ASSERT_FALSE(g_autoPlay);
  }
  EXPECT_EQ(played, 10);
}

}  // namespace
