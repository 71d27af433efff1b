// The product against the reference game, as two processes: AutoPlay pressed by a click at
// the button, whole games played, judged from the game's input log and from the statistics
// the window shows.
#include <windows.h>

#include <psapi.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/CSkinDialog.h"
#include "resources/ControlIds.h"
#include "tests/app/DialogFixture.h"
#include "tools/glimmox-remote/AssistantWindow.h"

namespace {

// The game right of the assistant's window, which opens at the top left: Wine without a
// window manager raises an activated window over a topmost one, and both must show.
const char kGamePos[] = "240,0";

std::string Folder(const std::string& path) { return path.substr(0, path.find_last_of("\\/")); }

// ZimbrelTandrel.exe copied, with the libraries beside it, into a folder of its own whose
// Kelzor.ini holds the run's settings.
class Product {
public:
  explicit Product(const std::string& settings) {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    m_folder = std::string(temp) + "tandrel" + std::to_string(GetTickCount());
    CreateDirectoryA(m_folder.c_str(), nullptr);
    const std::string built = Folder(WindowsPath(GLIMMOX_PRODUCT_EXE));
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((built + "\\*.*").c_str(), &found);
    for (BOOL more = find != INVALID_HANDLE_VALUE; more; more = FindNextFileA(find, &found)) {
      std::string name = found.cFileName;
      if (name.size() > 4 &&
          (name.substr(name.size() - 4) == ".exe" || name.substr(name.size() - 4) == ".dll"))
        CopyFileA((built + "\\" + name).c_str(), (m_folder + "\\" + name).c_str(), FALSE);
    }
    if (find != INVALID_HANDLE_VALUE) FindClose(find);
    FILE* ini = fopen((m_folder + "\\Kelzor.ini").c_str(), "w");
    if (ini) {
      fputs(settings.c_str(), ini);
      fclose(ini);
    }
  }
  ~Product() {
    m_process.Kill();
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((m_folder + "\\*.*").c_str(), &found);
    for (BOOL more = find != INVALID_HANDLE_VALUE; more; more = FindNextFileA(find, &found))
      DeleteFileA((m_folder + "\\" + found.cFileName).c_str());
    if (find != INVALID_HANDLE_VALUE) FindClose(find);
    RemoveDirectoryA(m_folder.c_str());
  }
  bool Start() {
    if (!m_process.Start(m_folder + "\\ZimbrelTandrel.exe", {})) return false;
    m_window = WaitForAssistantWindow(20000);
    return m_window != nullptr;
  }
  // Why Start failed.
  std::string StartError() const {
    return m_process.StartError().empty() ? "no assistant window within 20 s"
                                          : m_process.StartError();
  }
  HWND Window() const { return m_window; }
  bool AutoPlayOn() const { return IsAutoPlayOn(m_window); }
  bool PressAutoPlay() { return ::PressAutoPlay(m_window, 10); }
  // WM_CLOSE, as the caption's close box; true when it ended with exit code 0 in time.
  bool Close(DWORD timeoutMs) {
    CloseResult closed = CloseAssistant(m_window, timeoutMs);
    return closed.ended && closed.exitCode == 0;
  }

private:
  std::string m_folder;
  ChildProcess m_process;
  HWND m_window = nullptr;
};

const char kSettings[] =
    "[SPEED]\nPlaySpeed:=1\n[GENERAL]\nAlwaysHint:=1\nAlwaysOnTop:=1\n"
    "[AUTO-PLAY]\nPlayTime:=6\nAlwaysPlayAgain:=%d\n";

std::string Settings(bool playAgain) {
  char text[256];
  snprintf(text, sizeof(text), kSettings, playAgain ? 1 : 0);
  return text;
}

// The pixels of a text slot as the screen shows it.
std::vector<refgame::Colour> SlotPixels(HWND window, UINT slot) {
  const refgame::Image image = refcheck::CaptureWindow(window);
  RECT outer, client;
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  POINT origin = {0, 0};
  ClientToScreen(window, &origin);
  const RECT r = CSkinDialog::TextRectFor(slot, client.right, client.bottom);
  std::vector<refgame::Colour> pixels;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      pixels.push_back(image.At(x + origin.x - outer.left, y + origin.y - outer.top));
  return pixels;
}

// The statistics the product's window shows are these texts: its slots look exactly as
// this process's own dialog draws them.
void ExpectStatistics(HWND product, const char* games, const char* hiScore, const char* tokens) {
  DialogUnderTest own(false);
  RECT r;
  own.dlg().GetWindowRect(&r);
  own.dlg().MoveWindow(0, 420, r.right - r.left, r.bottom - r.top, TRUE);
  const char* texts[] = {games, hiScore, tokens};
  for (UINT slot = 2; slot <= 4; ++slot) own.dlg().SetText(slot, texts[slot - 2], TRUE);
  own.dlg().UpdateWindow();
  PumpUntil([] { return false; }, 300);
  for (UINT slot = 2; slot <= 4; ++slot)
    EXPECT_TRUE(SlotPixels(product, slot) == SlotPixels(own.hwnd(), slot))
        << "the window does not show \"" << texts[slot - 2] << "\"";
}

// How long after the results screen's line a press on the game-over mark can still come from
// a look taken before it: under load the look-to-press time was seen at 50 to 120 ms. One
// later than this was aimed from a stale read.
constexpr long long kLateMarkPressMs = 400;

// The log's first word: ms since the game's start (for a press, when it was made).
long long LineMs(const LogLine& l) {
  return l.words.empty() ? 0 : std::strtoll(l.words[0].c_str(), nullptr, 10);
}

struct StrayPress {
  LogLine line;
  std::string why;
};

// The presses of the log that the rule of ExpectEveryPressTaken below does not allow.
std::vector<StrayPress> StrayPresses(const std::vector<LogLine>& log) {
  std::vector<StrayPress> stray;
  std::string screen, previous;
  int ax = 0, ay = 0;
  long long shownAt = 0;
  bool lateMarkPress = false;
  for (const LogLine& l : log) {
    if (l.words.size() < 2) continue;
    if (l.words[1] == "game" && l.Get("event") == "screen") {
      previous = screen;
      screen = l.Get("name");
      shownAt = LineMs(l);
      if (screen == "gameover") {
        ax = l.Int("ax");
        ay = l.Int("ay");
      }
      lateMarkPress = false;
      continue;
    }
    if (l.words[1] != "press" || l.Get("result") != "ignored") continue;
    if (l.Get("reason") == "game-over") continue;
    const int x = l.Int("wx"), y = l.Int("wy");
    const bool onTheMark = x >= ax + 220 && x < ax + 250 && y >= ay - 111 && y < ay - 85;
    const bool aimedAtTheMark = l.Get("win") == "main" && l.Get("reason") == "no-target" &&
                                screen == "results" && previous == "gameover" && onTheMark;
    const long long after = LineMs(l) - shownAt;
    if (!aimedAtTheMark)
      stray.push_back({l, "not taken"});
    else if (lateMarkPress)
      stray.push_back({l, "a second press on the mark after one game-over"});
    else if (after > kLateMarkPressMs)
      stray.push_back({l, "on the mark " + std::to_string(after) +
                              " ms after the results came (a stale read)"});
    lateMarkPress = true;
  }
  return stray;
}

// Every press was a move the game took, the button of the screen that showed, or the
// game-over mark, which the engine answers with its region's action and the game ignores.
// The game leaves its game-over screen for the results by itself: a press aimed at the mark
// from a look taken just before may arrive just after (on a busy machine the assistant can be
// held off the processor between its last look and its press). One such press is allowed
// after each game-over screen, only on the mark: (x+220, y-111) to (x+250, y-85), right and
// bottom excluded, from that screen's anchor; and only when it was made at most
// kLateMarkPressMs (400 ms) after the results screen's line (one made before that line is
// within it). A later one was aimed at a screen long gone.
void ExpectEveryPressTaken(const std::vector<LogLine>& log) {
  for (const StrayPress& p : StrayPresses(log))
    ADD_FAILURE() << "stray press, " << p.why << ": " << p.line.text;
}

// The rule above on hand-made logs. The game-over screen's anchor is (300, 400), so its mark
// is (520, 289) to (550, 315); the results come at 1600.
TEST(StrayPresses, LateMarkPressOnlyOnceAndWithinTheWindow) {
  const std::string over =
      "1000 game event=over points1=3 points2=5 moves=8\n"
      "1000 game event=screen name=gameover ax=300 ay=400\n";
  const std::string results = "1600 game event=screen name=results ax=300 ay=400\n";
  auto press = [](int ms, int wx, int wy, const std::string& how) {
    return std::to_string(ms) + " press win=main button=left sx=" + std::to_string(wx + 240) +
           " sy=" + std::to_string(wy) + " wx=" + std::to_string(wx) + " wy=" + std::to_string(wy) +
           " " + how + "\n";
  };
  const std::string nothing = "hit=none result=ignored reason=no-target";
  const std::string overCell = "hit=cell cell=40 row=4 col=0 result=ignored reason=game-over";
  struct Case {
    const char* what;
    std::string log;
    std::vector<int> strayAt;  // the times of the presses that must be stray
  };
  const Case cases[] = {
      {"on the mark at the window's end", over + results + press(2000, 530, 300, nothing), {}},
      {"on the mark 1 ms past the window", over + results + press(2001, 530, 300, nothing), {2001}},
      {"on the mark seconds later", over + results + press(4600, 549, 314, nothing), {4600}},
      {"made before the results line, taken after it",
       over + results + press(1550, 520, 289, nothing),
       {}},
      {"a second on the mark after one game-over",
       over + results + press(1700, 530, 300, nothing) + press(1800, 530, 300, nothing),
       {1800}},
      {"one after each of two game-overs",
       over + results + press(1700, 530, 300, nothing) +
           "5000 game event=screen name=board ax=300 ay=400\n" +
           "9000 game event=screen name=gameover ax=300 ay=400\n" +
           "9600 game event=screen name=results ax=300 ay=400\n" + press(9900, 530, 300, nothing),
       {}},
      {"just right of the mark", over + results + press(1700, 550, 300, nothing), {1700}},
      {"just below the mark", over + results + press(1700, 530, 315, nothing), {1700}},
      {"on the mark while the game-over screen shows",
       over + press(1200, 530, 300, overCell) + results,
       {}},
      {"nowhere on the board",
       "0 game event=screen name=board ax=300 ay=400\n" + press(700, 10, 10, nothing),
       {700}},
      {"a taken cell",
       "0 game event=screen name=board ax=300 ay=400\n" +
           press(700, 320, 300, "hit=cell cell=4 row=0 col=4 result=ignored reason=illegal-cell"),
       {700}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    std::istringstream in(c.log);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::vector<int> strayAt;
    for (const StrayPress& p : StrayPresses(ParseLog(lines)))
      strayAt.push_back(static_cast<int>(LineMs(p.line)));
    EXPECT_EQ(strayAt, c.strayAt) << c.what;
  }
}

bool GameStarted(const RefGame& game, int number) {
  for (const LogLine& l : RefLines(game.Log(), "game", "start"))
    if (l.Int("game") == number) return true;
  return false;
}

class ProductPlaysTheGame : public ::testing::Test {
protected:
  // The game with these options right of the assistant; the assistant with its settings;
  // AutoPlay pressed.
  void StartPlaying(std::vector<std::string> gameArgs, bool playAgain) {
    gameArgs.insert(gameArgs.begin(),
                    {"--pos", kGamePos, "--delay", "150", "--gameover-ms", "600"});
    ASSERT_TRUE(game.Start(gameArgs));
    product = std::make_unique<Product>(Settings(playAgain));
    ASSERT_TRUE(product->Start()) << product->StartError();
    ASSERT_TRUE(product->PressAutoPlay());
  }

  RefGame game;
  std::unique_ptr<Product> product;
};

TEST_F(ProductPlaysTheGame, WholeGamesByItselfCountedInItsStatistics) {
  const int games = 3;
  StartPlaying({"--moves", "8", "--seed", "5", "--tokens", "12", "--score", "345"}, true);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(PumpUntil([&] { return GameStarted(game, games + 1); }, 150000))
      << "game " << games + 1 << " did not start";
  const std::vector<LogLine> log = game.Log();
  const std::vector<LogLine> presses = RefLines(log, "press");
  ExpectEveryPressTaken(log);
  std::vector<std::string> buttons, expected;
  for (const LogLine& p : presses)
    if (p.Get("hit") == "button") buttons.push_back(p.Get("name"));
  for (int g = 0; g < games; ++g) {
    expected.push_back("results-play-again");
    expected.push_back("play-again");
  }
  EXPECT_EQ(buttons, expected);
  EXPECT_EQ(RefLines(log, "game", "over").size(), size_t(games));
  ExpectStatistics(product->Window(), "Games: 3", "HiScore: 345", "Tokens: 36");
  EXPECT_TRUE(product->Close(5000)) << "no clean exit after WM_CLOSE in the middle of a game";
}

TEST_F(ProductPlaysTheGame, StopsAfterTheFirstGameWithPlayAgainOff) {
  StartPlaying({"--moves", "6", "--seed", "7", "--tokens", "9", "--score", "120"}, false);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(PumpUntil([&] { return !product->AutoPlayOn(); }, 90000)) << "auto-play did not stop";
  // The results screen stays: nothing more is pressed.
  PumpUntil([] { return false; }, 2000);
  const std::vector<LogLine> log = game.Log();
  EXPECT_EQ(RefLines(log, "game", "over").size(), 1u);
  EXPECT_FALSE(GameStarted(game, 2));
  const std::vector<LogLine> presses = RefLines(log, "press");
  ExpectEveryPressTaken(log);
  for (const LogLine& p : presses) EXPECT_NE(p.Get("hit"), "button") << p.text;
  ExpectStatistics(product->Window(), "Games: 1", "HiScore: 120", "Tokens: 9");
  EXPECT_TRUE(product->Close(5000));
}

// One click in the middle of the AutoPlay button, as a person presses it.
void ClickAutoPlay(HWND assistant) {
  RECT r;
  GetWindowRect(GetDlgItem(assistant, IDC_AUTOPLAY), &r);
  SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  INPUT in[2] = {};
  in[0].type = in[1].type = INPUT_MOUSE;
  in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, in, sizeof(INPUT));
}

size_t PlayerMoves(const RefGame& game) {
  size_t n = 0;
  for (const LogLine& l : RefLines(game.Log(), "game", "move"))
    if (l.Get("by") == "player") ++n;
  return n;
}

// The game closed and a new one started; AutoPlay pressed once, 1 to 3 s after the new window
// is up (the area is found within about 1 s): each press turns auto-play on, and it stays on
// until the assistant has played a move in the new game.
TEST_F(ProductPlaysTheGame, AutoPlayOverANewGameWindowPlays) {
  const std::vector<std::string> gameArgs = {"--pos", kGamePos, "--delay", "150"};
  ASSERT_TRUE(game.Start(gameArgs));
  product = std::make_unique<Product>(Settings(true));
  ASSERT_TRUE(product->Start()) << product->StartError();
  // The assistant takes the first game up (and keeps it) before it is closed.
  PumpUntil([] { return false; }, 4000);
  const DWORD pressAfterMs[] = {1000, 1000, 1300, 1300, 1600, 1600, 2000, 2000, 3000, 3000};
  int played = 0, nothing = 0, wentOff = 0;
  for (DWORD delay : pressAfterMs) {
    SCOPED_TRACE("pressed " + std::to_string(delay) + " ms after the new window");
    game.Stop();
    PumpUntil([] { return false; }, 1500);  // the assistant finds no game
    ASSERT_TRUE(game.Start(gameArgs));
    PumpUntil([] { return false; }, delay);
    ClickAutoPlay(product->Window());
    if (!PumpUntil([&] { return product->AutoPlayOn(); }, 1000)) {
      ++nothing;
      ADD_FAILURE() << "the press did not turn auto-play on";
      continue;
    }
    bool stayedOn = true;
    PumpUntil(
        [&] {
          stayedOn = stayedOn && product->AutoPlayOn();
          return !stayedOn || PlayerMoves(game) > 0;
        },
        8000);
    if (!stayedOn) {
      ++wentOff;
      ADD_FAILURE() << "auto-play went off by itself";
    } else if (PlayerMoves(game) == 0) {
      ADD_FAILURE() << "auto-play stayed on but played nothing";
    } else {
      ++played;
    }
    if (product->AutoPlayOn()) {
      ClickAutoPlay(product->Window());  // off again: the next round presses it on
      PumpUntil([&] { return !product->AutoPlayOn(); }, 1000);
    }
  }
  printf("presses over a new game window: %d played, %d went on then off, %d did nothing\n", played,
         wentOff, nothing);
  EXPECT_TRUE(product->Close(5000));
}

// Soak: GLIMMOX_PRODUCT_SOAK_GAMES games at speed 1 (skipped when unset). Prints what a
// person needs to judge the run: games, presses and how the game took them, the longest
// quiet time of the game's log, and the assistant's memory after each game.
TEST_F(ProductPlaysTheGame, SoakOfManyGames) {
  const char* env = getenv("GLIMMOX_PRODUCT_SOAK_GAMES");
  if (!env || atoi(env) <= 0) GTEST_SKIP() << "set GLIMMOX_PRODUCT_SOAK_GAMES to run";
  const int games = atoi(env);
  StartPlaying({"--moves", "12", "--seed", "11", "--tokens", "12", "--score", "345"}, true);
  ASSERT_FALSE(HasFatalFailure());
  DWORD processId = 0;
  GetWindowThreadProcessId(product->Window(), &processId);
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
  std::string memory;
  int seen = 0;
  const bool done = PumpUntil(
      [&] {
        const int over = static_cast<int>(RefLines(game.Log(), "game", "over").size());
        for (; seen < over; ++seen) {
          PROCESS_MEMORY_COUNTERS counters = {};
          counters.cb = sizeof(counters);
          GetProcessMemoryInfo(process, &counters, sizeof(counters));
          memory += std::to_string(counters.WorkingSetSize / 1024) + " ";
        }
        return GameStarted(game, games + 1);
      },
      static_cast<DWORD>(games) * 30000u);
  CloseHandle(process);
  EXPECT_TRUE(done) << "game " << games + 1 << " did not start";
  const std::vector<LogLine> log = game.Log();
  const std::vector<LogLine> presses = RefLines(log, "press");
  int ignored = 0, moves = 0, buttons = 0;
  long longestQuiet = 0, last = 0;
  for (const LogLine& l : log) {
    const long t = atol(l.words.empty() ? "0" : l.words[0].c_str());
    if (last && t - last > longestQuiet) longestQuiet = t - last;
    last = t;
  }
  for (const LogLine& p : presses) {
    if (p.Get("result") == "ignored") ++ignored;
    if (p.Get("result") == "played") ++moves;
    if (p.Get("hit") == "button") ++buttons;
  }
  printf(
      "soak games-over=%zu presses=%zu moves=%d buttons=%d ignored=%d "
      "longest-quiet-ms=%ld working-set-kib-after-each-game=[%s]\n",
      RefLines(log, "game", "over").size(), presses.size(), moves, buttons, ignored, longestQuiet,
      memory.c_str());
  ExpectEveryPressTaken(log);
  EXPECT_EQ(buttons, 2 * games);
  EXPECT_LT(longestQuiet, 10000);
  const std::string count = std::to_string(games);
  ExpectStatistics(product->Window(), ("Games: " + count).c_str(), "HiScore: 345",
                   ("Tokens: " + std::to_string(12 * games)).c_str());
  EXPECT_TRUE(product->Close(5000));
}

}  // namespace
