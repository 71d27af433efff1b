// The real reference game on the X screen under wine: each screen captured from the screen and
// read like the assistant reads it, its windows as the window finder sees them, and games
// played by posted and by synthesized clicks.
#include <gtest/gtest.h>

#include <windows.h>
#include <shlwapi.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/BoardText.h"
#include "engine/Engine.h"
#include "tests/refgame/RefGameProcess.h"
#include "tests/refgame/ScreenCheck.h"
#include "tools/refgame/Layout.h"
#include "tools/refgame/RefGameWindow.h"

using namespace refgame;
using namespace refcheck;

namespace {

// The board written for --board; BoardScreenAsTheAssistantSeesIt compares the text read back from
// the screen with this string, so it has to match FormatBoardText's output character for
// character, down to the final newline.
const char* kBoardText =
    "..........\n"
    "..........\n"
    "..........\n"
    "......Y...\n"
    "......GY..\n"
    "...M..GYM.\n"
    "..GY.YGGY.\n"
    ".GYGMYGYGY\n"
    "GYYGGYMGYG\n"
    "YGYGGYGYGY\n";

// The stream closes when the function returns, so the file is complete before the game is started
// with its path.
std::string WriteBoardFile() {
  std::string path = TempPath("board.txt");
  std::ofstream out(path);
  out << "# a board in the bench's text format\n" << kBoardText;
  return path;
}

// Waits up to 10 seconds for the game's log line that announces the named screen and takes the
// anchor from its ax and ay fields. A missing line fails the test and gives (0, 0), and a missing
// field reads as 0 through atoi.
Point AnchorFromLog(const RefGameProcess& game, const char* screen) {
  int at = game.WaitForLine({"event=screen", std::string("name=") + screen}, 10000);
  EXPECT_GE(at, 0) << screen;
  if (at < 0) return Point{0, 0};
  std::string line = game.LogLines()[at];
  return Point{std::atoi(LogField(line, "ax").c_str()), std::atoi(LogField(line, "ay").c_str())};
}

struct WindowSearch {
  const char* text = nullptr;
  HWND found = nullptr;
};

// Returning TRUE lets EnumWindows go on to the next window; FALSE stops it once a candidate is
// stored. A class is skipped when a skip entry appears anywhere in its name, so tooltips_class
// also covers longer names. The size limits are inclusive: 451 by 401 passes, 450 wide does not.
BOOL CALLBACK CandidateProc(HWND w, LPARAM lp) {
  static const char* skip[] = {"ThumbnailClass",
                               "Button",
                               "Shell_TrayWnd",
                               "Progman",
                               "SysListView32",
                               "SHELLDLL_DefView",
                               "SysHeader",
                               "CabinetWClass",
                               "Desktop User Picture",
                               "DV2ControlHost",
                               "SideBar",
                               "tooltips_class",
                               "WorkerW",
                               "Internet Explorer_Hidden",
                               "ComboLBox",
                               "ThumbnailStackClass",
                               "#32770",
                               "libBRDlg",
                               "TCallMonitorForm",
                               "HwndWrapper",
                               "WindowsForms",
                               "ACMON",
                               "OrbexTandrelMain",
                               "ROCKETDOCK",
                               "wndclass NumLock OSD",
                               "BasicWindow",
                               "TStarForm",
                               "RfFloatingBar",
                               "TForm1",
                               "Afx:0000000000400000:0",
                               "CompatWindowDesktop",
                               "StartMenuSearchPane",
                               "MagnifierWindow",
                               "SymHTMLDialog",
                               "Windows.UI.Core.CoreWindow",
                               "PokkiSimpleAppClass",
                               "OSKMainClass",
                               "CisMainWizard",
                               "OtakuSoftware",
                               "Qt5QWindow"};
  if (!IsWindowVisible(w) || (GetWindowLongA(w, GWL_STYLE) & WS_MINIMIZE)) return TRUE;
  char title[250] = "", cls[100] = "";
  GetWindowTextA(w, title, sizeof title);
  GetClassNameA(w, cls, sizeof cls);
  if (!title[0] || std::strstr(title, "Microsoft Store")) return TRUE;
  for (const char* s : skip)
    if (std::strstr(cls, s)) return TRUE;
  RECT r{};
  GetWindowRect(w, &r);
  if (r.right - r.left < 451 || r.bottom - r.top < 401) return TRUE;
  reinterpret_cast<WindowSearch*>(lp)->found = w;
  return FALSE;
}

// The window finder's candidate test: visible, not minimized, titled, class not on the skip
// list, at least 451 x 401. Returns the first in z-order.
HWND TopCandidate() {
  WindowSearch search;
  EnumWindows(CandidateProc, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Stops at the first match, like CandidateProc; StrStrIA ignores letter case, and a window with an
// empty title is passed over because GetWindowTextA returns 0 for it.
BOOL CALLBACK TitleProc(HWND w, LPARAM lp) {
  auto* s = reinterpret_cast<WindowSearch*>(lp);
  char title[512] = "";
  if (!IsWindowVisible(w) || IsIconic(w) || !GetWindowTextA(w, title, sizeof title)) return TRUE;
  if (!StrStrIA(title, s->text)) return TRUE;
  s->found = w;
  return FALSE;
}

// A visible, not minimized top-level window whose title holds `text` in any letter case.
HWND FindByTitle(const char* text) {
  WindowSearch search;
  search.text = text;
  EnumWindows(TitleProc, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Finds a pop-up button with the anchor (1, 1), as the assistant does, and clicks its middle.
Point PopupButtonHit(HWND popup, const PopupButton& button) {
  // Only the button's region is searched. On a miss the test fails and (0, 0) comes back, so the
  // caller's coordinate checks fail too.
  Image image = CaptureWindow(popup);
  Point hit{0, 0};
  EXPECT_TRUE(FindTemplate(image, *GamePictures().Find(button.bitmap), button.region, 0, &hit))
      << button.bitmap;
  return hit;
}

// The screen catches up with the game within a moment: polls until the anchor shows.
std::string WaitForAnchor(HWND hwnd, int mode, Point anchor) {
  std::string problems;
  // Up to 60 captures 50 ms apart, about three seconds; returns the last problem text, which is
  // empty once the anchor shows alone.
  for (int i = 0; i < 60; ++i) {
    problems = CheckOnlyAnchor(CaptureWindow(hwnd), GamePictures(), mode, anchor);
    if (problems.empty()) break;
    Sleep(50);
  }
  return problems;
}

void StartOrFail(RefGameProcess* game, const std::vector<std::string>& options) {
  std::string error;
  ASSERT_TRUE(game->Start(options, &error)) << error;
}

// Picks the k-th legal move on the board as it is painted now, with k wrapped into 1..n: for n = 4
// and k = 6, (6 - 1) % 4 + 1 = 2. Returns -1 when there is no legal move.
int LegalCellOnScreen(const RefGameProcess& game, Point anchor, int k) {
  Board board = ReadCells(CaptureWindow(game.MainWindow()), anchor);
  int n = Engine::CountLegalMoves(board);
  if (n == 0) return -1;
  return Engine::NthLegalMove(board, (k - 1) % n + 1);
}

// Cells are numbered row by row, ten to a row: cell 94 is row 9, column 4, so its centre lies
// kCellX0 + 4 pitches right of and kCellY0 + 9 pitches down from the anchor.
Point CellCentre(Point anchor, int cell) {
  return Point{anchor.x + kCellX0 + kCellPitch * (cell % 10),
               anchor.y + kCellY0 + kCellPitch * (cell / 10)};
}

}  // namespace

TEST(RefGameWindow, BoardScreenAsTheAssistantSeesIt) {
  RefGameProcess game;
  StartOrFail(&game,
              {"--board", WriteBoardFile(), "--side", "yellow", "--turn", "opponent", "--delay",
               "600000", "--yellow-score", "120", "--green-score", "35", "--count", "5"});
  Point a = AnchorFromLog(game, "board");
  HWND main = game.MainWindow();

  // The finder takes it: the topmost large candidate, a browser class, titled, and no window
  // titled like a pop-up while none is open.
  EXPECT_EQ(main, TopCandidate());
  char cls[100] = "";
  GetClassNameA(main, cls, sizeof cls);
  EXPECT_STREQ("Chrome_WidgetWin_1", cls);
  // With no --size option, the outer window is expected to be 1024 by 768.
  RECT r{};
  GetWindowRect(main, &r);
  EXPECT_EQ(1024, r.right - r.left);
  EXPECT_EQ(768, r.bottom - r.top);
  for (const char* t : {"Play Again?", "Joining Player", "Waiting for Player"})
    EXPECT_EQ(nullptr, FindByTitle(t)) << t;

  Image image = CaptureWindow(main);
  EXPECT_EQ("", CheckOnlyAnchor(image, GamePictures(), 1, a));
  // The patch itself, pixel for pixel.
  const Image& patch = *GamePictures().Find(IDB_ANCHOR);
  // The patch is expected 6 pixels left of and above the anchor, so the anchor is the patch's
  // pixel (6, 6). ASSERT stops at the first mismatch instead of reporting every pixel.
  for (int y = 0; y < patch.height; ++y)
    for (int x = 0; x < patch.width; ++x)
      ASSERT_EQ(patch.At(x, y), image.At(a.x - 6 + x, a.y - 6 + y)) << x << "," << y;
  // The cells read back must give exactly the board that was loaded.
  EXPECT_EQ(kBoardText, FormatBoardText(ReadCells(image, a)));
  // A few cells by their sample box: a yellow piece, a green piece, a marker, an empty cell.
  EXPECT_GT(CountColour(image,
                        Box{a.x + 38 + 32 * 6 - 9, a.y - 305 + 32 * 3 - 15, a.x + 38 + 32 * 6 + 9,
                            a.y - 305 + 32 * 3 + 9},
                        kYellowPiece, 20),
            5);
  // Cell centres lie 38 pixels right of and 305 above the anchor, 32 apart, and each sample box
  // spans 9 pixels on either side, from 15 above to 9 below. The yellow sample above is row 3,
  // column 6; this green one is row 8, column 0; the marker below is row 5, column 3, all as in
  // kBoardText.
  EXPECT_GT(
      CountColour(image,
                  Box{a.x + 38 - 9, a.y - 305 + 32 * 8 - 15, a.x + 38 + 9, a.y - 305 + 32 * 8 + 9},
                  kGreenPiece, 20),
      5);
  EXPECT_GT(CountColour(image,
                        Box{a.x + 38 + 32 * 3 - 9, a.y - 305 + 32 * 5 - 15, a.x + 38 + 32 * 3 + 9,
                            a.y - 305 + 32 * 5 + 9},
                        kMarkerBlue, 15),
            5);
  // A sample counts when more than 5 pixels match. Cell 0 is empty, so no marker white may appear
  // there at all.
  EXPECT_EQ(0, CountColour(image, Box{a.x + 38 - 9, a.y - 305 - 15, a.x + 38 + 9, a.y - 305 + 9},
                           kMarkerWhite, 20));
  bool marks[kFlagCount];
  ReadMarks(image, GamePictures(), a, marks);
  EXPECT_TRUE(marks[kFlagYellowSide]);
  EXPECT_TRUE(marks[kFlagOpponentToMove]);
  EXPECT_FALSE(marks[kFlagBoardFrozen]);
  EXPECT_FALSE(marks[kFlagGameOverMark]);
  // The values given by --count, --yellow-score and --green-score above.
  EXPECT_EQ(5, ReadNumberAt(image, kSmallCount, a, kSmallCount.text));
  EXPECT_EQ(120, ReadNumberAt(image, kYellowScore, a, kYellowScore.text));
  EXPECT_EQ(35, ReadNumberAt(image, kGreenScore, a, kGreenScore.text));
}

TEST(RefGameWindow, GameOverScreen) {
  RefGameProcess game;
  StartOrFail(
      &game, {"--board", WriteBoardFile(), "--screen", "gameover", "--gameover-ms", "600000",
              "--tokens", "14", "--score", "2500", "--size", "900x700", "--pos", "30,20", "--class",
              "MozillaWindowClass", "--title", "Glimmox on another browser"});
  Point a = AnchorFromLog(game, "gameover");
  char cls[100] = "", title[100] = "";
  GetClassNameA(game.MainWindow(), cls, sizeof cls);
  GetWindowTextA(game.MainWindow(), title, sizeof title);
  EXPECT_STREQ("MozillaWindowClass", cls);
  EXPECT_STREQ("Glimmox on another browser", title);
  RECT r{};
  GetWindowRect(game.MainWindow(), &r);
  // The window is placed at (30, 20) with size 900 by 700, so its right edge is 30 + 900 = 930 and
  // its bottom 20 + 700 = 720.
  EXPECT_EQ((RECT{30, 20, 930, 720}).right, r.right);
  EXPECT_EQ(20, r.top);
  EXPECT_EQ(700, r.bottom - r.top);
  Image image = CaptureWindow(game.MainWindow());
  EXPECT_EQ("", CheckOnlyAnchor(image, GamePictures(), 1, a));
  bool marks[kFlagCount];
  ReadMarks(image, GamePictures(), a, marks);
  EXPECT_TRUE(marks[kFlagBoardFrozen]);
  EXPECT_TRUE(marks[kFlagGameOverMark]);
  EXPECT_FALSE(marks[kFlagYellowSide]);
  EXPECT_FALSE(marks[kFlagOpponentToMove]);
  EXPECT_EQ(14, ReadNumberAt(image, kTokensWon, a, kTokenYellow));
  EXPECT_EQ(2500, ReadNumberAt(image, kGameScore, a, kGameScore.text));
  // A click on the finished board is ignored, and says why.
  Point c = CellCentre(a, 94);
  // The line count taken before the click lets WaitForLine skip older lines, so only this click's
  // reaction can match. Cell 94 is row 9, column 4.
  int before = game.LineCount();
  PostClick(game.MainWindow(), c.x, c.y);
  EXPECT_GE(game.WaitForLine({"press", "hit=cell", "cell=94", "result=ignored", "reason=game-over"},
                             5000, before),
            0);
}

TEST(RefGameWindow, ResultsScreenAndPopupChain) {
  RefGameProcess game;
  StartOrFail(&game, {"--screen", "results", "--tokens", "36", "--score", "4100", "--strip", "997",
                      "--green-tokens", "--then", "joining,waiting", "--delay", "600000"});
  Point a = AnchorFromLog(game, "results");
  HWND main = game.MainWindow();
  Image image = CaptureWindow(main);
  EXPECT_EQ("", CheckOnlyAnchor(image, GamePictures(), 2, a));
  RECT r{};
  GetWindowRect(main, &r);
  // The assistant counts a results strip as a game only at or right of a third of the window
  // width.
  EXPECT_GE(a.x, (r.right - r.left) / 3);
  // With --green-tokens the count is painted in the green token colour, so read as yellow it gives
  // 0 and read as green it gives 36.
  EXPECT_EQ(0, ReadNumberAt(image, kTokensWon, a, kTokenYellow));
  EXPECT_EQ(36, ReadNumberAt(image, kTokensWon, a, kTokenGreen));
  EXPECT_EQ(4100, ReadNumberAt(image, kGameScore, a, kGameScore.text));

  // Region 6's click box after the hit: (hx+30, hy-12, hx+152, hy+15).
  int before = game.LineCount();
  // a.y + 14 is hy + 15 - 1, the last row of the click box, so even its bottom edge presses the
  // results button.
  PostClick(main, a.x + 30, a.y + 14);
  ASSERT_GE(game.WaitForLine({"press", "name=results-play-again", "result=pressed"}, 5000, before),
            0);
  // Both lines are searched from the same count, so their order in the log is not checked.
  ASSERT_GE(game.WaitForLine({"event=popup", "name=play-again"}, 5000, before), 0);

  // Each step finds the pop-up by its title, clicks its button, then waits for the press and for
  // the next pop-up or, at the end, the new game, in the order of the --then list.
  const struct {
    const char* title;
    PopupButton button;
    const char* pressed;
    const char* next;
  } chain[] = {
      {"Play Again?", kPlayAgainButton, "name=play-again", "name=joining"},
      {"Joining Player", kNoButton, "name=no", "name=waiting"},
      {"Waiting for Player", kStartGameButton, "name=start-game", "event=start"},
  };
  for (const auto& step : chain) {
    SCOPED_TRACE(step.title);
    HWND popup = nullptr;
    // Up to 100 tries, about five seconds; Sleep sits in the loop's increment, so it runs only
    // after a failed search.
    for (int i = 0; i < 100 && !popup; ++i, Sleep(50)) popup = FindByTitle(step.title);
    ASSERT_NE(nullptr, popup);
    char cls[100] = "";
    GetClassNameA(popup, cls, sizeof cls);
    // The window finder skips classes holding #32770 or Button, so a pop-up with such a class
    // would not be seen.
    EXPECT_EQ(nullptr, std::strstr(cls, "#32770"));
    EXPECT_EQ(nullptr, std::strstr(cls, "Button"));
    // The game area stays visible beside the pop-up: the assistant still finds it.
    EXPECT_EQ("", CheckOnlyAnchor(CaptureWindow(main), GamePictures(), 2, a));
    if (step.button.bitmap == IDB_NO) {
      // The yes button on the joining pop-up must be found too, 10 pixels right of its left edge,
      // before no is pressed.
      Point yes = PopupButtonHit(popup, kYesButton);
      EXPECT_EQ(kYesButton.left + 10, yes.x);
    }
    Point hit = PopupButtonHit(popup, step.button);
    // A hit is the template's centre: its left edge plus half its width.
    EXPECT_EQ(step.button.left + GamePictures().Find(step.button.bitmap)->width / 2, hit.x);
    before = game.LineCount();
    PostClick(popup, hit.x, hit.y);
    ASSERT_GE(game.WaitForLine({"press", step.pressed, "result=pressed"}, 5000, before), 0);
    ASSERT_GE(game.WaitForLine({step.next}, 5000, before), 0);
  }
  EXPECT_GE(game.WaitForLine({"event=start", "game=2"}, 5000), 0);
  EXPECT_EQ("", WaitForAnchor(main, 1, AnchorFromLog(game, "board")));
}

TEST(RefGameWindow, GamePlayedByPostedClicks) {
  RefGameProcess game;
  StartOrFail(&game, {"--moves", "6", "--delay", "400", "--gameover-ms", "1500", "--seed", "3"});
  Point a = AnchorFromLog(game, "board");
  HWND main = game.MainWindow();

  // Clicks that do nothing, each logged with its reason.
  int before = game.LineCount();
  // A click 100 pixels left of the anchor hits no target; cell 0 must then be refused as an
  // illegal cell.
  PostClick(main, a.x - 100, a.y);
  EXPECT_GE(
      game.WaitForLine({"press", "hit=none", "result=ignored", "reason=no-target"}, 5000, before),
      0);
  Point top = CellCentre(a, 0);
  PostClick(main, top.x, top.y);
  EXPECT_GE(
      game.WaitForLine({"press", "cell=0", "result=ignored", "reason=illegal-cell"}, 5000, before),
      0);

  int opponentMoves = 0;
  // Three player moves choose legal move 3, 6 and 9, wrapped, from the board read off the screen,
  // so each move depends on what the screen shows.
  for (int move = 1; move <= 3; ++move) {
    SCOPED_TRACE(move);
    int cell = LegalCellOnScreen(game, a, move * 3);
    ASSERT_GE(cell, 0);
    Point c = CellCentre(a, cell);
    before = game.LineCount();
    // The offset from the centre shows that a click anywhere inside the cell counts for it.
    PostClick(main, c.x + 5, c.y - 7);  // anywhere in the cell
    // The index of the played line is where the searches for the out-of-turn press and for the
    // opponent's reply start.
    int played =
        game.WaitForLine({"press", "cell=" + std::to_string(cell), "result=played"}, 5000, before);
    ASSERT_GE(played, 0);
    ASSERT_GE(
        game.WaitForLine({"event=move", "by=player", "cell=" + std::to_string(cell)}, 5000, before),
        0);
    // Out of turn: the opponent has not moved yet.
    int other = cell >= 10 ? cell - 10 : cell;
    Point o = CellCentre(a, other);
    PostClick(main, o.x, o.y);
    EXPECT_GE(game.WaitForLine({"press", "result=ignored", "reason=not-your-turn"}, 5000, played),
              0);
    int reply = game.WaitForLine({"event=move", "by=opponent"}, 5000, played);
    ASSERT_GE(reply, 0);
    ++opponentMoves;
    // The screen shows the opponent's piece where the log says it went (unless its move
    // cleared a line, or ended the game).
    std::vector<std::string> lines = game.LogLines();
    int replyCell = std::atoi(LogField(lines[reply], "cell").c_str());
    // The reply is quiet when points2 is the same on the reply line as on the line right after the
    // played press. Only then, and while no over line has been logged, is the opponent's piece
    // expected on screen; WaitForLine with timeout 0 checks just once.
    bool quiet = LogField(lines[reply], "points2") == LogField(lines[played + 1], "points2");
    if (quiet && game.WaitForLine({"event=over"}, 0) < 0) {
      bool shown = false;
      // Up to 40 captures 50 ms apart, waiting for owner 2 in the reply cell.
      for (int i = 0; i < 40 && !shown; ++i, Sleep(50))
        shown = ReadCells(CaptureWindow(main), a)[replyCell].owner == 2;
      EXPECT_TRUE(shown) << "cell " << replyCell;
    }
  }
  EXPECT_EQ(3, opponentMoves);
  // Six moves in all: the player's three and the opponent's three.
  int over = game.WaitForLine({"event=over", "moves=6"}, 5000);
  ASSERT_GE(over, 0);
  std::string overLine = game.LogLines()[over];
  int p1 = std::atoi(LogField(overLine, "points1").c_str());
  int p2 = std::atoi(LogField(overLine, "points2").c_str());

  Point g = AnchorFromLog(game, "gameover");
  EXPECT_EQ("", WaitForAnchor(main, 1, g));
  Image end = CaptureWindow(main);
  bool marks[kFlagCount];
  ReadMarks(end, GamePictures(), g, marks);
  EXPECT_TRUE(marks[kFlagBoardFrozen] && marks[kFlagGameOverMark]);
  Point rAnchor = AnchorFromLog(game, "results");
  EXPECT_EQ("", WaitForAnchor(main, 2, rAnchor));
  Image results = CaptureWindow(main);
  EXPECT_EQ("", CheckOnlyAnchor(results, GamePictures(), 2, rAnchor));
  // The game score is points1, and the tokens are points1 / 100, plus 5 when points1 is the
  // larger: with 1234 against 900 that is 12 + 5 = 17. Both go through ReadableValue, as in the
  // paint tests.
  EXPECT_EQ(ReadableValue(2004, p1), ReadNumberAt(results, kGameScore, rAnchor, kGameScore.text));
  EXPECT_EQ(ReadableValue(2001, p1 / 100 + (p1 > p2 ? 5 : 0)),
            ReadNumberAt(results, kTokensWon, rAnchor, kTokenYellow));

  // Play again: results button, then the pop-up's button, then a new game.
  before = game.LineCount();
  // rAnchor.x + 90 lies in the results button's click box, which runs from 30 to 151 pixels right
  // of the hit.
  PostClick(main, rAnchor.x + 90, rAnchor.y);
  ASSERT_GE(game.WaitForLine({"event=popup", "name=play-again"}, 5000, before), 0);
  HWND popup = nullptr;
  // The lower-case title still matches, as FindByTitle ignores letter case.
  for (int i = 0; i < 100 && !popup; ++i, Sleep(50)) popup = FindByTitle("play again?");
  ASSERT_NE(nullptr, popup);
  Point hit = PopupButtonHit(popup, kPlayAgainButton);
  PostClick(popup, hit.x, hit.y);
  EXPECT_GE(game.WaitForLine({"event=start", "game=2"}, 5000, before), 0);
}

TEST(RefGameWindow, SynthesizedMouseAndKeys) {
  RefGameProcess game;
  StartOrFail(&game, {"--delay", "600000", "--seed", "5"});
  Point a = AnchorFromLog(game, "board");
  HWND main = game.MainWindow();
  // Synthesized input goes to the window under the cursor or with the focus, so the game is
  // brought to the front and given 300 ms.
  SetForegroundWindow(main);
  Sleep(300);
  int cell = LegalCellOnScreen(game, a, 1);
  ASSERT_GE(cell, 0);
  Point c = CellCentre(a, cell);
  RECT r{};
  GetWindowRect(main, &r);
  int before = game.LineCount();
  // SetCursorPos takes screen coordinates: the window's outer corner plus the window-relative cell
  // centre.
  SetCursorPos(r.left + c.x, r.top + c.y);
  INPUT click[2] = {};
  // Two mouse inputs with no movement: a press and a release at the cursor's position.
  click[0].type = click[1].type = INPUT_MOUSE;
  click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, click, sizeof(INPUT));
  int played =
      game.WaitForLine({"press", "cell=" + std::to_string(cell), "result=played"}, 5000, before);
  ASSERT_GE(played, 0);
  std::string line = game.LogLines()[played];
  // The press line must log the screen x as sx and the window-relative y as wy.
  EXPECT_EQ(std::to_string(r.left + c.x), LogField(line, "sx"));
  EXPECT_EQ(std::to_string(c.y), LogField(line, "wy"));
  // A release over the main window must follow the press.
  EXPECT_GE(game.WaitForLine({"release", "win=main"}, 5000, played), 0);

  // Ctrl+0, the browser zoom reset, as the assistant sends it: four keyboard inputs.
  before = game.LineCount();
  // Control down, the 0 key (0x30) down, 0 up, control up: the first two inputs are presses and
  // the last two releases.
  const WORD keys[4] = {VK_CONTROL, 0x30, 0x30, VK_CONTROL};
  for (int i = 0; i < 4; ++i) {
    INPUT k{};
    k.type = INPUT_KEYBOARD;
    k.ki.wVk = keys[i];
    k.ki.dwFlags = i >= 2 ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &k, sizeof(INPUT));
  }
  EXPECT_GE(game.WaitForLine({"key", "name=ctrl+0", "result=zoom-reset"}, 5000, before), 0);
}

TEST(RefGameWindow, BmpFileAsTheClientArea) {
  // A 24-bit BMP with a different colour in every pixel of a small pattern.
  const int w = 320, h = 240;
  std::string path = TempPath("screen.bmp");
  {
    // BMP rows are padded to a multiple of 4 bytes; 320 * 3 = 960 already is one, so stride is
    // 960.
    const int stride = (w * 3 + 3) & ~3;
    BITMAPFILEHEADER fh{};
    BITMAPINFOHEADER ih{};
    // The BMP file signature; the pixels start right after the two headers.
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof(fh) + sizeof(ih);
    fh.bfSize = fh.bfOffBits + stride * h;
    ih.biSize = sizeof(ih);
    ih.biWidth = w;
    // A positive height makes the file bottom-up, so rows are written from y = h - 1 down to 0 and
    // row y lands on the image's row y.
    ih.biHeight = h;
    ih.biPlanes = 1;
    ih.biBitCount = 24;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&fh), sizeof(fh));
    out.write(reinterpret_cast<const char*>(&ih), sizeof(ih));
    std::vector<unsigned char> row(stride, 0);
    for (int y = h - 1; y >= 0; --y) {
      for (int x = 0; x < w; ++x) {
        // Bytes go blue, green, red; x values of 256 and more wrap through the unsigned char cast.
        row[x * 3 + 0] = static_cast<unsigned char>(x);      // blue
        row[x * 3 + 1] = static_cast<unsigned char>(y);      // green
        row[x * 3 + 2] = static_cast<unsigned char>(x ^ y);  // red
      }
      out.write(reinterpret_cast<const char*>(row.data()), stride);
    }
  }
  RefGameProcess game;
  StartOrFail(&game, {"--bmp", path});
  HWND main = game.MainWindow();
  Image image = CaptureWindow(main);
  POINT off = ClientOffset(main);
  // Every 7th row and 5th column is checked, shifted by the client area's place in the captured
  // outer window.
  for (int y = 0; y < h; y += 7)
    for (int x = 0; x < w; x += 5) {
      // Red sits in the low byte, green in the next and blue above it: x = 5, y = 7 gives red 5 ^
      // 7 = 2, green 7 and blue 5, that is 0x050702.
      Colour expected = static_cast<Colour>((x ^ y) & 0xFF) | (static_cast<Colour>(y & 0xFF) << 8) |
                        (static_cast<Colour>(x & 0xFF) << 16);
      ASSERT_EQ(expected, image.At(off.x + x, off.y + y)) << x << "," << y;
    }
  int before = game.LineCount();
  PostClick(main, off.x + 10, off.y + 10);
  // A click on the picture must be logged as a bmp hit and ignored.
  EXPECT_GE(game.WaitForLine({"press", "hit=bmp", "result=ignored"}, 5000, before), 0);
}

TEST(RefGameWindow, BadCommandLinesEndTheProgram) {
  // An unknown option and board or picture files that do not exist must each end the game with
  // exit code 2 within 20 seconds.
  EXPECT_EQ(2, RunRefGameToEnd({"--bogus", "1"}, 20000));
  EXPECT_EQ(2, RunRefGameToEnd({"--board", TempPath("no-such-board.txt")}, 20000));
  EXPECT_EQ(2, RunRefGameToEnd({"--bmp", TempPath("no-such.bmp")}, 20000));
}
