// The game-window finder against windows of the test's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "screen/PlayControl.h"
#include "screen/GameScreen.h"
#include "screen/WindowFinder.h"
#include "tests/common/TestWindow.h"

namespace {

// Builds a fresh candidate list on each call, so every check sees the windows as they stand right
// then, including one made on the line before.
bool IsCandidate(HWND window) {
  std::vector<HWND> list;
  ListCandidateWindows(&list);
  return std::find(list.begin(), list.end(), window) != list.end();
}

// The finder reads both globals: clearing them before and after each test keeps a lock or an
// own-window handle left by one test from steering the next one's search.
class WindowFinderTest : public ::testing::Test {
protected:
  void SetUp() override {
    g_lockedGameWindow = nullptr;
    g_mainWindow = nullptr;
  }
  void TearDown() override {
    g_lockedGameWindow = nullptr;
    g_mainWindow = nullptr;
  }
};

}  // namespace

// The limit is checked on each side separately: 451 x 401 passes, while one pixel less in width
// alone, or in height alone, is enough to fail.
TEST_F(WindowFinderTest, CandidatesAreAtLeast451By401) {
  struct Case {
    int width, height;
    bool candidate;
  } cases[] = {{451, 401, true}, {450, 401, false}, {451, 400, false}, {800, 600, true}};
  for (const Case& c : cases) {
    TestWindow window("GlimmoxFinderSize", "sized game", 10, 10, c.width, c.height);
    EXPECT_EQ(c.candidate, IsCandidate(window.hwnd())) << c.width << " x " << c.height;
  }
}

// Each pair differs only in case or in what surrounds a listed name: a listed name anywhere inside
// a longer class name rules the window out, while the same letters in another case do not.
TEST_F(WindowFinderTest, SkipListClassesAreCaseSensitiveSubstrings) {
  struct Case {
    const char* className;
    bool candidate;
  } cases[] = {
      {"MyButtonFrame", false},     {"Mybutton_Frame", true},
      {"Qt5QWindowIcon", false},    {"#32770", false},
      {"xx_WorkerW_yy", false},     {"my_workerw", true},
      {"Chrome_WidgetWin_1", true}, {"OrbexTandrelMain", false},
  };
  for (const Case& c : cases) {
    TestWindow window(c.className, "class test", 10, 10, 500, 450);
    EXPECT_EQ(c.candidate, IsCandidate(window.hwnd())) << c.className;
  }
}

// Pins the list's length and both ends, so an entry added, dropped or moved at either end fails
// here.
TEST_F(WindowFinderTest, SkipListHasFortyClasses) {
  EXPECT_EQ(40, kCandidateClassSkipCount);
  EXPECT_STREQ("ThumbnailClass", CandidateClassSkipList[0]);
  EXPECT_STREQ("Qt5QWindow", CandidateClassSkipList[39]);
}

TEST_F(WindowFinderTest, TitleAndStateRuleCandidatesOut) {
  // The store title rules a window out only in its own case: the lower-case copy stays a
  // candidate, while an empty title is ruled out.
  TestWindow store("GlimmoxFinderTitle", "Apps - Microsoft Store", 10, 10, 500, 450);
  TestWindow storeLower("GlimmoxFinderTitle", "apps - microsoft store", 10, 10, 500, 450);
  TestWindow untitled("GlimmoxFinderTitle", "", 10, 10, 500, 450);
  TestWindow minimized("GlimmoxFinderTitle", "minimized game", 10, 10, 500, 450);
  ShowWindow(minimized.hwnd(), SW_MINIMIZE);
  TestWindow hidden("GlimmoxFinderTitle", "hidden game", 10, 10, 500, 450);
  ShowWindow(hidden.hwnd(), SW_HIDE);
  PumpTestMessages();
  EXPECT_FALSE(IsCandidate(store.hwnd()));
  EXPECT_TRUE(IsCandidate(storeLower.hwnd()));
  EXPECT_FALSE(IsCandidate(untitled.hwnd()));
  EXPECT_FALSE(IsCandidate(minimized.hwnd()));
  EXPECT_FALSE(IsCandidate(hidden.hwnd()));
}

TEST_F(WindowFinderTest, CandidatesComeTopOfTheZOrderFirst) {
  TestWindow lower("GlimmoxFinderOrder", "lower", 10, 10, 500, 450);
  TestWindow upper("GlimmoxFinderOrder", "upper", 20, 20, 500, 450);
  // Raising makes the order explicit rather than resting on which window was made last; the list
  // must then hold upper before lower.
  upper.RaiseToTop();
  std::vector<HWND> list;
  int n = ListCandidateWindows(&list);
  EXPECT_EQ(static_cast<int>(list.size()), n);
  auto upperAt = std::find(list.begin(), list.end(), upper.hwnd());
  auto lowerAt = std::find(list.begin(), list.end(), lower.hwnd());
  ASSERT_NE(list.end(), upperAt);
  ASSERT_NE(list.end(), lowerAt);
  EXPECT_LT(upperAt, lowerAt);
}

TEST_F(WindowFinderTest, PopupTitlesMatchInAnyCaseAnywhere) {
  // At 200 x 100 the popup is below the candidate size, yet the title search still finds it; its
  // lower-case title, holding the text mid-way, shows the match ignores case and position. With
  // the last flag set, the same popup is not returned.
  TestWindow popup("GlimmoxPopup", "Vorlo - play again? - room 3", 10, 10, 200, 100);
  EXPECT_EQ(popup.hwnd(), FindTopWindowByTitle("Play Again?", false, true, false));
  EXPECT_EQ(nullptr, FindTopWindowByTitle("Play Again?", false, true, true));
  EXPECT_EQ(nullptr, FindTopWindowByTitle("Joining Player", false, true, false));
}

TEST_F(WindowFinderTest, MinimizedPopupsAreIgnoredOnlyWhenAsked) {
  TestWindow popup("GlimmoxPopup", "Joining Player", 10, 10, 200, 100);
  ShowWindow(popup.hwnd(), SW_MINIMIZE);
  PumpTestMessages();
  // With the third argument true, a minimized popup is passed over; with it false, the same popup
  // is returned.
  EXPECT_EQ(nullptr, FindTopWindowByTitle("Joining Player", false, true, false));
  EXPECT_EQ(popup.hwnd(), FindTopWindowByTitle("Joining Player", false, false, false));
}

TEST_F(WindowFinderTest, ThumbnailClassesAndHiddenWindowsAreNeverFound) {
  // This class name holds the skip list's first entry as a substring, and the other popup is
  // hidden, so neither matching title is returned.
  TestWindow thumbnail("MyThumbnailClass", "Waiting for Player", 10, 10, 200, 100);
  TestWindow hidden("GlimmoxPopup", "Waiting for Player", 10, 10, 200, 100);
  ShowWindow(hidden.hwnd(), SW_HIDE);
  EXPECT_EQ(nullptr, FindTopWindowByTitle("Waiting for Player", false, true, false));
}

TEST_F(WindowFinderTest, IncludeAllExcludeAny) {
  TestWindow both("GlimmoxPopup", "alpha beta", 10, 10, 200, 100);
  TestWindow withGamma("GlimmoxPopup", "alpha beta gamma", 10, 10, 200, 100);
  // Both titles hold alpha and beta, so the raised one comes first; the exclusion in capitals
  // still removes the lower-case gamma title, and a missing include word finds nothing.
  withGamma.RaiseToTop();
  EXPECT_EQ(withGamma.hwnd(), FindTopWindow({"alpha", "beta"}, {}, false, true, false));
  EXPECT_EQ(both.hwnd(), FindTopWindow({"alpha", "beta"}, {"GAMMA"}, false, true, false));
  EXPECT_EQ(nullptr, FindTopWindow({"alpha", "delta"}, {}, false, true, false));
}

TEST_F(WindowFinderTest, ForegroundOnlyTakesTheForegroundWindow) {
  TestWindow back("GlimmoxPopup", "front test", 10, 10, 200, 100);
  TestWindow front("GlimmoxPopup", "front test", 10, 10, 200, 100);
  SetForegroundWindow(front.hwnd());
  PumpTestMessages();
  // The system can refuse a foreground change, so the test skips when the first switch does not
  // happen, and checks the second switch only if it did.
  if (GetForegroundWindow() != front.hwnd()) GTEST_SKIP() << "no foreground control here";
  EXPECT_EQ(front.hwnd(), FindTopWindowByTitle("front test", true, true, false));
  SetForegroundWindow(back.hwnd());
  PumpTestMessages();
  if (GetForegroundWindow() == back.hwnd()) {
    EXPECT_EQ(back.hwnd(), FindTopWindowByTitle("front test", true, true, false));
  }
}

TEST_F(WindowFinderTest, ChildSearchVisitsAllDescendants) {
  TestWindow frame("ApplicationFrameWindow", "frame", 10, 10, 500, 450);
  // middle is a child of the frame and inner a grandchild, so finding inner shows the search goes
  // below the first level; the lower-case title also shows the match ignores case.
  HWND middle = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 50, 50, frame.hwnd(), nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  HWND inner = CreateWindowExA(0, "STATIC", "New tab - microsoft edge", WS_CHILD, 0, 0, 10, 10,
                               middle, nullptr, GetModuleHandleA(nullptr), nullptr);
  EXPECT_EQ(inner, FindChildWindowByTitle(frame.hwnd(), "Microsoft Edge", false));
  EXPECT_EQ(nullptr, FindChildWindowByTitle(frame.hwnd(), "Microsoft Edge", true));
  // A bare window of this class with another title is not a browser (see BrowserClasses), so this
  // frame counts as one through the matching title below it.
  EXPECT_TRUE(IsBrowserWindow(frame.hwnd()));
  // GetTopLevelParent climbs two levels from inner, returns a top-level window as itself, and
  // gives null for null.
  EXPECT_EQ(frame.hwnd(), GetTopLevelParent(inner));
  EXPECT_EQ(frame.hwnd(), GetTopLevelParent(frame.hwnd()));
  EXPECT_EQ(nullptr, GetTopLevelParent(nullptr));
}

TEST_F(WindowFinderTest, BrowserClasses) {
  struct Case {
    const char* className;
    bool browser;
  } cases[] = {{"IEFrame", true},
               {"Chrome_WidgetWin_1", true},
               {"MozillaWindowClass", true},
               {"Chrome_WidgetWin_0", false},
               {"ApplicationFrameWindow", false},
               {"mozillawindowclass_x", false}};
  // Unlike the skip list, these are whole, case-sensitive names: a different suffix, or a
  // lower-case name with extra characters, is not a browser.
  for (const Case& c : cases) {
    TestWindow window(c.className, "browser?", 10, 10, 100, 100);
    EXPECT_EQ(c.browser, IsBrowserWindow(window.hwnd())) << c.className;
  }
}

TEST_F(WindowFinderTest, WindowToScreenAddsTheOuterCorner) {
  TestWindow window("GlimmoxFinderPoint", "point", 40, 30, 200, 100);
  // The window's outer corner is (40, 30), so (5, 6) becomes (45, 36).
  POINT point = WindowToScreenXY(window.hwnd(), 5, 6);
  EXPECT_EQ(45, point.x);
  EXPECT_EQ(36, point.y);
  HWND gone = window.hwnd();
  DestroyWindow(gone);
  point = WindowToScreenXY(gone, 5, 6);  // no rectangle: the point as given
  EXPECT_EQ(5, point.x);
  EXPECT_EQ(6, point.y);
}

TEST_F(WindowFinderTest, GameWindowIsTheTopmostCandidateButNeverOurOwn) {
  GameScreen screen;
  TestWindow game("GlimmoxFinderGame", "game", 10, 10, 600, 500);
  TestWindow own("GlimmoxFinderOwn", "assistant", 20, 20, 600, 500);
  // Once raised, the assistant's own window is the topmost candidate and is taken while
  // g_mainWindow is unset; once g_mainWindow names that window, the finder passes it over for the
  // game.
  own.RaiseToTop();
  ASSERT_TRUE(screen.FindGameWindow());
  EXPECT_EQ(own.hwnd(), screen.GameWindow());
  g_mainWindow = own.hwnd();
  ASSERT_TRUE(screen.FindGameWindow());
  EXPECT_EQ(game.hwnd(), screen.GameWindow());
  EXPECT_EQ(nullptr, g_lockedGameWindow);  // no anchor yet: nothing is locked
}

TEST_F(WindowFinderTest, AnchorLocksTheWindowUnderIt) {
  GameScreen screen;
  TestWindow game("GlimmoxFinderGame", "game", 10, 10, 600, 500);
  // (100, 100) lies inside the game window, which spans 10..610 by 10..510 on screen.
  screen.SetAnchor(100, 100);
  ASSERT_TRUE(screen.FindGameWindow());
  EXPECT_EQ(game.hwnd(), g_lockedGameWindow);
  // Locked: a larger window on top does not take over.
  TestWindow other("GlimmoxFinderGame", "other", 0, 0, 700, 600);
  other.RaiseToTop();
  // other covers the anchor point and is larger, yet the locked window is still the one returned.
  ASSERT_TRUE(screen.FindGameWindow());
  EXPECT_EQ(game.hwnd(), screen.GameWindow());
}

TEST_F(WindowFinderTest, AnchorCoveredByAnotherWindowFailsTheCall) {
  GameScreen screen;
  TestWindow game("GlimmoxFinderGame", "game", 10, 10, 600, 500);
  // A small window (no candidate) over the anchor point.
  TestWindow cover("GlimmoxFinderCover", "cover", 100, 100, 50, 50);
  cover.RaiseToTop();
  screen.SetAnchor(100, 100);
  // With the anchor point covered, the call fails and clears both the game window and the lock.
  EXPECT_FALSE(screen.FindGameWindow());
  EXPECT_EQ(nullptr, screen.GameWindow());
  EXPECT_EQ(nullptr, g_lockedGameWindow);
  screen.SetAnchor(0, 0);  // the anchor is forgotten: the topmost candidate again
  ASSERT_TRUE(screen.FindGameWindow());
  EXPECT_EQ(game.hwnd(), screen.GameWindow());
}

TEST_F(WindowFinderTest, MinimizedLockedWindowLosesTheLockToAnotherCandidate) {
  GameScreen screen;
  TestWindow other("GlimmoxFinderGame", "other", 0, 0, 700, 600);
  TestWindow game("GlimmoxFinderGame", "game", 10, 10, 600, 500);
  game.RaiseToTop();
  screen.SetAnchor(100, 100);
  ASSERT_TRUE(screen.FindGameWindow());
  ASSERT_EQ(game.hwnd(), g_lockedGameWindow);
  ShowWindow(game.hwnd(), SW_MINIMIZE);
  PumpTestMessages();
  // Once minimized, the locked window fails the call, and because other is still a candidate the
  // lock is dropped.
  EXPECT_FALSE(screen.FindGameWindow());
  EXPECT_EQ(nullptr, g_lockedGameWindow);
  screen.SetAnchor(0, 0);
  ASSERT_TRUE(screen.FindGameWindow());
  EXPECT_EQ(other.hwnd(), screen.GameWindow());
}

TEST_F(WindowFinderTest, WithNoOtherCandidateTheLockSurvives) {
  GameScreen screen;
  TestWindow game("GlimmoxFinderGame", "game", 10, 10, 600, 500);
  screen.SetAnchor(100, 100);
  ASSERT_TRUE(screen.FindGameWindow());
  ASSERT_EQ(game.hwnd(), g_lockedGameWindow);
  ShowWindow(game.hwnd(), SW_MINIMIZE);
  PumpTestMessages();
  std::vector<HWND> list;
  // The rule holds only with no other candidate at all, so any large window on the desktop makes
  // the check meaningless and the test skips.
  if (ListCandidateWindows(&list) != 0) GTEST_SKIP() << "another large window is open";
  EXPECT_FALSE(screen.FindGameWindow());
  // The call fails, but the lock stays on the minimized window, and restoring the window finds it
  // again.
  EXPECT_EQ(game.hwnd(), g_lockedGameWindow);
  ShowWindow(game.hwnd(), SW_RESTORE);
  PumpTestMessages();
  ASSERT_TRUE(screen.FindGameWindow());
  EXPECT_EQ(game.hwnd(), screen.GameWindow());
}

// The locked game goes (closed, minimized or hidden) and a new game window comes up while
// none is locked: once the anchor has been found in the new window, the next call keeps it
// and locks it. A call that failed there would lose the anchor just found, and switch a
// running auto-play off as if the game were gone.
TEST_F(WindowFinderTest, ANewWindowIsLockedOnceItsAnchorIsFound) {
  enum class Gone { kClosed, kMinimized, kHidden };
  const struct {
    const char* what;
    Gone gone;
  } cases[] = {
      {"closed", Gone::kClosed}, {"minimized", Gone::kMinimized}, {"hidden", Gone::kHidden}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each pass starts unlocked: the pass before locked its fresh window, which was destroyed at
    // the end of that pass.
    g_lockedGameWindow = nullptr;
    GameScreen screen;
    TestWindow old("GlimmoxFinderGame", "old game", 10, 10, 600, 500);
    screen.SetAnchor(100, 100);
    ASSERT_TRUE(screen.FindGameWindow());
    ASSERT_EQ(old.hwnd(), g_lockedGameWindow);
    if (c.gone == Gone::kClosed) old.Destroy();
    if (c.gone == Gone::kMinimized) ShowWindow(old.hwnd(), SW_MINIMIZE);
    if (c.gone == Gone::kHidden) ShowWindow(old.hwnd(), SW_HIDE);
    PumpTestMessages();
    std::vector<HWND> list;
    if (ListCandidateWindows(&list) != 0) GTEST_SKIP() << "another large window is open";
    EXPECT_FALSE(screen.FindGameWindow());
    screen.SetAnchor(0, 0);  // no game window: the locate forgets the anchor
    TestWindow fresh("GlimmoxFinderGame", "new game", 20, 20, 600, 500);
    fresh.RaiseToTop();
    // With no anchor, the fresh window is found as the topmost candidate but not yet locked.
    ASSERT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(fresh.hwnd(), screen.GameWindow());
    screen.SetAnchor(100, 100);  // found in the new window
    // The same call that sees the anchor in the new window succeeds and locks it, rather than
    // failing on the old lock that is gone.
    EXPECT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(fresh.hwnd(), screen.GameWindow());
    EXPECT_EQ(fresh.hwnd(), g_lockedGameWindow);
  }
}
