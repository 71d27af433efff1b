// Whole reads of the reference game's screens: the state string, the board and the numbers
// must equal what the game drew.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "screen/PlayControl.h"
#include "engine/BoardText.h"
#include "screen/GameScreen.h"
#include "screen/ScreenState.h"
#include "screen/WindowFinder.h"
#include "settings/Settings.h"
#include "tests/common/TestWindow.h"
#include "tests/screen/ScreenReset.h"
#include "tests/refgame/RefGameProcess.h"

namespace {

// Ten rows of ten cells, each row ending in a newline. When the game is started with this board,
// FormatBoardText of the 100 cells that were read must give back exactly this text.
const char* const kBoard =
    "..........\n"
    "..G.......\n"
    "..........\n"
    "....Y.....\n"
    "..........\n"
    ".....M....\n"
    "..GY......\n"
    "..........\n"
    ".Y...G....\n"
    "M........Y\n";

// Writes kBoard to a temporary path for the game's --board option. The path is returned whether or
// not the file could be opened.
std::string WriteBoardFile() {
  std::string path = refcheck::TempPath("screen-board.txt");
  FILE* file = fopen(path.c_str(), "w");
  if (file) {
    fputs(kBoard, file);
    fclose(file);
  }
  return path;
}

// Reads until the game area is found (one sector per read), then twice more with the
// anchor known; returns the last state.
GameStateString ReadSettled(GameScreen* screen) {
  GameStateString state;
  // Each read searches one sector, so this makes up to eight reads and stops as soon as
  // g_areaFound is set.
  for (int i = 0; i < 8 && !g_areaFound; ++i) state = screen->ReadGameState();
  // These two reads run with the anchor known, so the state returned comes from the search near
  // the last hit (sector 7).
  for (int i = 0; i < 2; ++i) state = screen->ReadGameState();
  return state;
}

// One screen scenario: the options the game is started with, the two pop-up settings, and
// everything the settled read must report.
struct Expected {
  const char* name;
  std::vector<std::string> options;
  bool allowJoining;
  bool robotForMissing;
  const char* state;
  int anchorMode;
  const char* gameWindowTitle;  // the pop-up taken as the game window, or null for the game
  bool boardFromFile;           // the board file's board; else no board when mode is not 1
  int smallCount, yellowScore, greenScore;
  int tokensWon, gameScore;  // -1: not shown
};

// gtest prints a test parameter with PrintTo, so a failure names the case instead of dumping its
// raw bytes.
void PrintTo(const Expected& expected, std::ostream* out) { *out << expected.name; }

class RefGameReadTest : public ::testing::TestWithParam<Expected> {
protected:
  // The globals are reset before and after each case, so no state carries from one screen into the
  // next. TearDown stops the game before resetting.
  void SetUp() override { ResetScreenReading(); }
  void TearDown() override {
    game.Stop();
    ResetScreenReading();
  }
  refcheck::RefGameProcess game;
};

// The anchor the game logged for the screen it shows.
POINT LoggedAnchor(const refcheck::RefGameProcess& game) {
  // Every "event=screen" line overwrites the result, so the most recent screen's anchor wins. If
  // the game logged no such line, the anchor stays (-1, -1).
  POINT anchor = {-1, -1};
  for (const std::string& line : game.LogLines()) {
    if (line.find("event=screen") == std::string::npos) continue;
    anchor.x = atoi(refcheck::LogField(line, "ax").c_str());
    anchor.y = atoi(refcheck::LogField(line, "ay").c_str());
  }
  return anchor;
}

}  // namespace

// The test starts the game with the case's options, sets the pop-up settings, reads until settled,
// and then checks the state, the anchor, the window, the board and the numbers.
TEST_P(RefGameReadTest, ReadsWhatTheGameDrew) {
  const Expected& e = GetParam();
  std::vector<std::string> options = e.options;
  if (e.boardFromFile) {
    options.push_back("--board");
    options.push_back(WriteBoardFile());
  }
  std::string error;
  ASSERT_TRUE(game.Start(options, &error)) << error;
  // These are set after the game starts and before the first read, because the reads act on them.
  g_allowJoiningPlayer = e.allowJoining;
  g_playRobotForMissing = e.robotForMissing;

  GameScreen screen;
  GameStateString state = ReadSettled(&screen);
  EXPECT_EQ(e.state, state);
  EXPECT_EQ(e.anchorMode, g_anchorMode);
  EXPECT_EQ(7, g_searchSector) << "the last reads search near the known anchor";

  char title[256] = {0};
  GetWindowTextA(screen.GameWindow(), title, sizeof(title));
  // A pop-up taken as the game window is expected to carry anchor (1, 1) rather than a searched
  // one. In every other case, the window must be the game's main window and the anchor must be the
  // one the game logged.
  if (e.gameWindowTitle) {
    EXPECT_STREQ(e.gameWindowTitle, title);
    EXPECT_EQ(1, screen.AnchorX());
    EXPECT_EQ(1, screen.AnchorY());
  } else {
    EXPECT_EQ(game.MainWindow(), screen.GameWindow());
    POINT anchor = LoggedAnchor(game);
    EXPECT_EQ(anchor.x, screen.AnchorX());
    EXPECT_EQ(anchor.y, screen.AnchorY());
  }

  // Three board cases. A board loaded from file must match kBoard cell for cell. With a mode other
  // than 1, no board is read at all. Any other mode-1 read still yields 100 cells.
  if (e.boardFromFile) {
    EXPECT_EQ(kBoard, FormatBoardText(g_screenBoard));
  } else if (e.anchorMode != 1) {
    EXPECT_TRUE(g_screenBoard.empty());
  } else {
    EXPECT_EQ(100u, g_screenBoard.size());
  }
  // The small count is always compared, but the two scores are compared only with the board anchor
  // (mode 1).
  EXPECT_EQ(e.smallCount, g_smallCount);
  if (e.anchorMode == 1) {
    EXPECT_EQ(e.yellowScore, g_yellowScore);
    EXPECT_EQ(e.greenScore, g_greenScore);
  }
  // A tokensWon of -1 marks a screen without the numbers, so those reads are skipped.
  if (e.tokensWon >= 0) {
    EXPECT_EQ(e.tokensWon, screen.ReadTokensWon());
    EXPECT_EQ(e.gameScore, screen.ReadGameScore());
  }
}

// The lambda names each case by its name field, so names must be unique and use only letters,
// digits and underscores. As the expectations show, a count of 0 reads as 3, and the results and
// pop-up screens also read 3.
INSTANTIATE_TEST_SUITE_P(
    Screens, RefGameReadTest,
    ::testing::Values(
        Expected{"board_yellow_side_opponent_to_move",
                 {"--side", "yellow", "--turn", "opponent", "--delay", "600000", "--count", "7",
                  "--yellow-score", "5", "--green-score", "999"},
                 true,
                 true,
                 "........XX..",
                 1,
                 nullptr,
                 true,
                 7,
                 5,
                 999,
                 -1,
                 -1},
        Expected{
            "board_green_side_player_to_move",
            {"--delay", "600000", "--count", "1", "--yellow-score", "408", "--green-score", "36"},
            true,
            true,
            "............",
            1,
            nullptr,
            true,
            1,
            408,
            36,
            -1,
            -1},
        Expected{"small_count_zero_reads_as_three",
                 {"--delay", "600000", "--count", "0", "--yellow-score", "0", "--green-score", "0"},
                 true,
                 true,
                 "............",
                 1,
                 nullptr,
                 true,
                 3,
                 0,
                 0,
                 -1,
                 -1},
        Expected{"mark_1",
                 {"--marks", "1", "--delay", "600000", "--count", "5"},
                 true,
                 true,
                 ".X..........",
                 1,
                 nullptr,
                 false,
                 5,
                 0,
                 0,
                 -1,
                 -1},
        Expected{"mark_8",
                 {"--marks", "8", "--delay", "600000", "--count", "5"},
                 true,
                 true,
                 "........X...",
                 1,
                 nullptr,
                 false,
                 5,
                 0,
                 0,
                 -1,
                 -1},
        Expected{"mark_9",
                 {"--marks", "9", "--delay", "600000", "--count", "5"},
                 true,
                 true,
                 ".........X..",
                 1,
                 nullptr,
                 false,
                 5,
                 0,
                 0,
                 -1,
                 -1},
        Expected{"mark_10",
                 {"--marks", "10", "--delay", "600000", "--count", "5"},
                 true,
                 true,
                 "..........X.",
                 1,
                 nullptr,
                 false,
                 5,
                 0,
                 0,
                 -1,
                 -1},
        Expected{"game_over_on_the_board",
                 {"--screen", "gameover", "--tokens", "12", "--score", "3456", "--gameover-ms",
                  "600000", "--count", "5"},
                 true,
                 true,
                 ".X........X.",
                 1,
                 nullptr,
                 false,
                 5,
                 0,
                 0,
                 12,
                 3456},
        Expected{"results_yellow_tokens",
                 {"--screen", "results", "--tokens", "23", "--score", "890"},
                 true,
                 true,
                 "......X.....",
                 2,
                 nullptr,
                 false,
                 3,
                 0,
                 0,
                 23,
                 890},
        Expected{"results_green_tokens_strip_997",
                 {"--screen", "results", "--tokens", "41", "--score", "65", "--green-tokens",
                  "--strip", "997"},
                 true,
                 true,
                 "......X.....",
                 2,
                 nullptr,
                 false,
                 3,
                 0,
                 0,
                 41,
                 65},
        Expected{"results_strip_996",
                 {"--screen", "results", "--tokens", "8", "--score", "10", "--strip", "996"},
                 true,
                 true,
                 "......X.....",
                 2,
                 nullptr,
                 false,
                 3,
                 0,
                 0,
                 8,
                 10},
        Expected{"play_again_popup",
                 {"--screen", "play-again"},
                 true,
                 true,
                 "...X........",
                 2,
                 "Play Again?",
                 false,
                 3,
                 0,
                 0,
                 -1,
                 -1},
        Expected{"joining_allowed",
                 {"--screen", "joining"},
                 true,
                 true,
                 "....X.......",
                 2,
                 "Joining Player",
                 false,
                 3,
                 0,
                 0,
                 -1,
                 -1},
        Expected{"joining_denied",
                 {"--screen", "joining"},
                 false,
                 true,
                 "..X.........",
                 2,
                 "Joining Player",
                 false,
                 3,
                 0,
                 0,
                 -1,
                 -1},
        Expected{"waiting_robot",
                 {"--screen", "waiting"},
                 true,
                 true,
                 ".....X......",
                 2,
                 "Waiting for Player",
                 false,
                 3,
                 0,
                 0,
                 -1,
                 -1},
        Expected{"waiting_left_alone",
                 {"--screen", "waiting"},
                 true,
                 false,
                 "......X.....",
                 2,
                 nullptr,
                 false,
                 3,
                 0,
                 0,
                 -1,
                 -1}),
    [](const ::testing::TestParamInfo<Expected>& param) { return std::string(param.param.name); });

namespace {

// Each log line that names ctrl+0 counts as one zoom reset the game received.
int CountZoomResets(const refcheck::RefGameProcess& game) {
  int count = 0;
  for (const std::string& line : game.LogLines())
    if (line.find("name=ctrl+0") != std::string::npos) ++count;
  return count;
}

// Reads for a while in front, past the 3000 ms a zoom reset waits after a window change.
void ReadInFront(GameScreen* screen, DWORD milliseconds) {
  // The unsigned difference GetTickCount() - start stays correct across a tick-count wrap. Each
  // pass reads once and pulls the game window back to the front if another window took it.
  DWORD start = GetTickCount();
  while (GetTickCount() - start < milliseconds) {
    screen->ReadGameState();
    if (screen->HasWindow() && GetForegroundWindow() != screen->GameWindow()) screen->Activate();
    Sleep(100);
  }
}

// No game is held by the fixture; each test starts its own game, which ends with the test.
class ZoomResetTest : public ::testing::Test {
protected:
  void SetUp() override { ResetScreenReading(); }
  void TearDown() override { ResetScreenReading(); }
};

}  // namespace

// Timeline: after 1500 ms there must be no reset. After 3500 ms more (5000 ms in all, past 3000)
// there must be exactly one. After a further 1000 ms there must still be only one.
TEST_F(ZoomResetTest, ReachesABrowserOncePerWindowChange) {
  refcheck::RefGameProcess game;
  std::string error;
  ASSERT_TRUE(game.Start({"--delay", "600000"}, &error)) << error;
  GameScreen screen;
  ReadInFront(&screen, 1500);
  // If this machine will not let the game come to the front, the timing checks mean nothing, so
  // the test is skipped.
  if (GetForegroundWindow() != game.MainWindow()) GTEST_SKIP() << "no foreground control here";
  EXPECT_EQ(0, CountZoomResets(game)) << "not before 3000 ms";
  ReadInFront(&screen, 3500);
  EXPECT_TRUE(g_areaFound);
  EXPECT_FALSE(g_browserZoomPending);
  EXPECT_EQ(1, CountZoomResets(game));
  ReadInFront(&screen, 1000);
  EXPECT_EQ(1, CountZoomResets(game)) << "once per window change";
}

// Here the game runs with a window of a different class. After 4500 ms the pending flag is
// cleared, yet the game logs no ctrl+0.
TEST_F(ZoomResetTest, NeverReachesAnotherClass) {
  refcheck::RefGameProcess game;
  std::string error;
  ASSERT_TRUE(game.Start({"--class", "GlimmoxPlainFrame", "--delay", "600000"}, &error)) << error;
  GameScreen screen;
  ReadInFront(&screen, 4500);
  EXPECT_TRUE(g_areaFound);
  EXPECT_FALSE(g_browserZoomPending);  // due once, and dropped for a window of this class
  EXPECT_EQ(0, CountZoomResets(game));
}

namespace {

// The picture objects are deleted first, so the size and handle checks see only what this test's
// reads take.
class GameStateTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetScreenReading();
    for (CTransBmp& picture : g_regionImages) picture.DeleteObject();
    g_boardImage.DeleteObject();
  }
  void TearDown() override {
    game.Stop();
    ResetScreenReading();
  }
  // A failed ASSERT inside this helper ends only the helper, not the calling test body.
  void StartGame(const std::vector<std::string>& options) {
    std::string error;
    ASSERT_TRUE(game.Start(options, &error)) << error;
  }
  refcheck::RefGameProcess game;
};

// If the bitmap holds no object, the size returned is {0, 0}, so a picture never taken reads as
// width 0.
SIZE BitmapSize(const CBitmap& bitmap) {
  BITMAP info;
  SIZE size = {0, 0};
  if (bitmap.GetBitmap(&info)) size = SIZE{info.bmWidth, info.bmHeight};
  return size;
}

// Sends one mouse input that carries only button flags and no movement, so it acts at the current
// cursor position.
void SendButton(DWORD flags) {
  INPUT input;
  ZeroMemory(&input, sizeof(input));
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof(INPUT));
}

}  // namespace

// Joining Player is raised above Play Again?, yet Play Again? is chosen. The choice follows title
// order, not z-order.
TEST_F(GameStateTest, OnlyTheFirstPopupInTitleOrderIsHandled) {
  StartGame({"--screen", "results"});
  TestWindow playAgain("GlimmoxTestPopup", "Play Again?", 600, 20, 300, 200);
  TestWindow joining("GlimmoxTestPopup", "Joining Player", 620, 40, 300, 200);
  joining.RaiseToTop();
  GameScreen screen;
  GameStateString state = ReadSettled(&screen);
  EXPECT_TRUE(g_popupHandled);
  EXPECT_EQ(playAgain.hwnd(), screen.GameWindow());
  EXPECT_EQ(2, g_anchorMode);
  // No button picture on these pop-ups, and the results check runs on the pop-up.
  EXPECT_EQ("............", state);

  // With Play Again? minimized, the next read moves on to Joining Player.
  ShowWindow(playAgain.hwnd(), SW_MINIMIZE);
  PumpTestMessages();
  screen.ReadGameState();
  EXPECT_EQ(joining.hwnd(), screen.GameWindow()) << "a minimized pop-up is left alone";
}

// The board box spans x+24..x+341 and y-321..y-2, and both ends are included. That gives 341 - 24
// + 1 = 318 columns and -2 + 321 + 1 = 320 rows.
TEST_F(GameStateTest, PicturesOfTheBoardAndOfFlaggedRegions) {
  StartGame({"--marks", "8", "--delay", "600000"});
  GameScreen screen;
  ReadSettled(&screen);
  ASSERT_EQ(1, g_anchorMode);
  const int x = screen.AnchorX(), y = screen.AnchorY();
  EXPECT_EQ(x + 24, g_boardRect.left);
  EXPECT_EQ(y - 321, g_boardRect.top);
  EXPECT_EQ(x + 341, g_boardRect.right);
  EXPECT_EQ(y - 2, g_boardRect.bottom);
  SIZE board = BitmapSize(g_boardImage);
  EXPECT_EQ(318, board.cx);
  EXPECT_EQ(320, board.cy);
  SIZE mark = BitmapSize(g_regionImages[kFlagYellowSide]);
  EXPECT_EQ(17, mark.cx);  // the region is 17 x 17, both ends included
  EXPECT_EQ(17, mark.cy);
  // Of the region pictures, only the yellow-side flag's is taken with marks 8; every other region
  // picture stays empty.
  for (int i = 0; i < kFlagCount; ++i) {
    if (i == kFlagYellowSide) continue;
    EXPECT_EQ(0, BitmapSize(g_regionImages[i]).cx) << "region " << i;
  }
  // Taken once: a later read keeps the first picture.
  HGDIOBJ first = g_regionImages[kFlagYellowSide].GetSafeHandle();
  screen.ReadGameState();
  EXPECT_EQ(first, g_regionImages[kFlagYellowSide].GetSafeHandle());
}

// A 3 x 3 bitmap is attached as an earlier picture. With the board-frozen flag set, the reads must
// keep that same handle while still producing a 100-cell board.
TEST_F(GameStateTest, FlagTenKeepsTheLastBoardPicture) {
  StartGame({"--marks", "10", "--delay", "600000"});
  HBITMAP earlier = CreateBitmap(3, 3, 1, 32, nullptr);
  g_boardImage.Attach(earlier);
  GameScreen screen;
  GameStateString state = ReadSettled(&screen);
  ASSERT_TRUE(HasFlag(state, kFlagBoardFrozen));
  EXPECT_EQ(earlier, g_boardImage.GetSafeHandle());
  EXPECT_EQ(100u, g_screenBoard.size());
}

// The window is widened by one pixel after the area has been found. The next search must start
// again at sector 1, and at most seven more calls must find the area again.
TEST_F(GameStateTest, AResizedWindowIsSearchedAgainFromSectorOne) {
  StartGame({"--delay", "600000"});
  GameScreen screen;
  ReadSettled(&screen);
  ASSERT_TRUE(g_areaFound);
  ASSERT_EQ(7, g_searchSector);
  RECT rect;
  GetWindowRect(game.MainWindow(), &rect);
  SetWindowPos(game.MainWindow(), nullptr, 0, 0, rect.right - rect.left + 1, rect.bottom - rect.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Sleep(300);  // the game repaints at its new size
  screen.LocateGameArea();
  EXPECT_EQ(1, g_searchSector);
  for (int i = 0; i < 7 && !g_areaFound; ++i) screen.LocateGameArea();
  EXPECT_TRUE(g_areaFound);
  EXPECT_EQ(1, g_anchorMode);
}

// The test settles on the marks-9 state, then holds the primary button over no game window and
// minimizes the game. While the button is held, a read must report mode 0 yet return the last
// state, and LocateGameArea must return true. After the button is released, the minimized game can
// no longer be found.
TEST_F(GameStateTest, HeldPrimaryButtonKeepsTheLastResult) {
  StartGame({"--marks", "9", "--delay", "600000"});
  GameScreen screen;
  GameStateString state = ReadSettled(&screen);
  ASSERT_EQ(".........X..", state);
  // Press the button where it does nothing: over no window of the game.
  SetCursorPos(1270, 1010);
  SendButton(MOUSEEVENTF_LEFTDOWN);
  Sleep(50);
  // The high bit of GetAsyncKeyState is set only while the key is down. If the injected press does
  // not show there, the button is released and the test is skipped.
  if (GetAsyncKeyState(VK_LBUTTON) >= 0) {
    SendButton(MOUSEEVENTF_LEFTUP);
    GTEST_SKIP() << "injected buttons do not show in GetAsyncKeyState here";
  }
  ShowWindow(game.MainWindow(), SW_MINIMIZE);  // would lose the game if it were read
  Sleep(100);
  GameStateString held = screen.ReadGameState();
  EXPECT_EQ(0, g_anchorMode);
  EXPECT_EQ(state, held);
  EXPECT_TRUE(screen.LocateGameArea()) << "the last result stands";
  SendButton(MOUSEEVENTF_LEFTUP);
  Sleep(50);
  EXPECT_FALSE(screen.LocateGameArea());
}

// Each case resets the globals itself, because SetUp runs only once for the whole loop. Each case
// starts a fresh game with the file board and marks 9, and stops it before the next. For example,
// on a 1920-wide screen, "ending at the right edge" places the window at x = 896.
TEST_F(GameStateTest, AWindowReachingPastTheScreensEdgeIsReadRight) {
  // A maximised browser's frame lies partly off the screen; so does the column right of a
  // window and the row below it, which the capture takes too.
  const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  struct Case {
    const char* what;
    std::string size, pos;
  } cases[] = {
      {"the screen's size", std::to_string(w) + "x" + std::to_string(h), "0,0"},
      {"one pixel past the left edge", "1024x768", "-1,0"},
      {"one pixel past the top edge", "1024x768", "0,-1"},
      {"ending at the right edge", "1024x768", std::to_string(w - 1024) + ",0"},
      {"ending at the bottom edge", "1024x768", "0," + std::to_string(h - 768)},
      // The game shows whole, but the box a read around the known anchor takes does not.
      {"200 pixels past the left edge", "1024x768", "-200,0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetScreenReading();
    StartGame({"--size", c.size, "--pos", c.pos, "--board", WriteBoardFile(), "--marks", "9",
               "--delay", "600000"});
    GameScreen screen;
    EXPECT_EQ(".........X..", ReadSettled(&screen));
    EXPECT_EQ(1, g_anchorMode);
    const POINT anchor = LoggedAnchor(game);
    EXPECT_EQ(anchor.x, screen.AnchorX());
    EXPECT_EQ(anchor.y, screen.AnchorY());
    EXPECT_EQ(kBoard, FormatBoardText(g_screenBoard));
    game.Stop();
  }
}
