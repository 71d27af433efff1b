/*
 * Runs the reference game in Win32 windows. Create opens the log, loads pictures and an optional
 * BMP, creates the main window and drives the scenario to its first screen. Play moves through
 * these screens in order: StartGame, player clicks and opponent timer ticks, EnterGameOver, a
 * timer into EnterResults, then the results button opening the Play Again pop-up. Queued pop-ups
 * follow it, and closing the last one starts a new game. Every change goes through Render, which
 * paints a Frame into a surface and pushes it to the screen at once; WM_PAINT only copies the
 * surface. Each press, release, move and key is logged with the input's message time and its
 * screen and window coordinates.
 */
#include "tools/refgame/RefGameWindow.h"

#include <windowsx.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/BoardText.h"
#include "tools/refgame/Painter.h"
#include "tools/refgame/WinPictures.h"

namespace refgame {
namespace {

// Both timers live on the main window and are told apart in OnMain's WM_TIMER: this one makes the
// opponent's delayed move, the next one leaves the game-over screen.
constexpr UINT_PTR kTimerOpponent = 1;
constexpr UINT_PTR kTimerGameOver = 2;
// One window class serves every pop-up window and is registered in Create next to the main class.
const char kPopupClass[] = "GlimmoxRefPopup";

// Outer size including any frame, which is what the anchor functions and the frame buffer are
// sized to.
SIZE WindowSize(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

// The caption only shows when pop-ups get WS_CAPTION, that is with the frame option.
const char* PopupTitle(Screen kind) {
  switch (kind) {
    case Screen::PlayAgain: return "Play Again?";
    case Screen::Waiting: return "Waiting for Player";
    case Screen::Joining: return "Joining Player";
    default: return "";
  }
}

// Index as passed by the press handlers: 0 left, 1 right, any other value middle.
const char* ButtonName(int button) {
  return button == 0 ? "left" : button == 1 ? "right" : "middle";
}

// The board file: the bench's ten lines of ten characters; blank lines and lines starting
// with '#' are skipped.
bool ReadBoardFile(const std::string& path, int ax, int ay, Board* out, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = "cannot read board file " + path;
    return false;
  }
  std::string line, text;
  while (std::getline(in, line)) {
    // Dropping a trailing carriage return lets CRLF files parse the same as LF files.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    text += line + "\n";
  }
  // ParseBoardText also places the board at the anchor (ax, ay), so the same file lands
  // differently in windows of other sizes.
  if (!ParseBoardText(text, ax, ay, out)) {
    *error = "bad board in " + path + " (need 10 lines of 10 of . G Y M)";
    return false;
  }
  return true;
}

}  // namespace

// If the window's corner is at (100, 50) on screen and the client origin at (108, 81), the result
// is (8, 31). Without a frame both points match and the result is (0, 0).
POINT ClientOffset(HWND hwnd) {
  POINT p{0, 0};
  ClientToScreen(hwnd, &p);
  RECT r{};
  GetWindowRect(hwnd, &r);
  return POINT{p.x - r.left, p.y - r.top};
}

// Pop-ups are destroyed before the main window that owns them. m_main is already null if
// WM_DESTROY ran.
RefGameWindow::~RefGameWindow() {
  for (auto& p : m_popups)
    if (p->hwnd) DestroyWindow(p->hwnd);
  if (m_main) DestroyWindow(m_main);
}

bool RefGameWindow::Create(HINSTANCE instance, const Options& options, std::string* error) {
  m_instance = instance;
  m_options = options;
  m_random.seed(options.seed);
  // The log is opened first so that every later warning or error can be written.
  if (!m_log.Open(options.logFile, GetTickCount())) {
    *error = "cannot write log file " + options.logFile;
    return false;
  }
  // Missing pictures only produce a warning line; the game still runs.
  int missing = LoadGamePictures(instance, &m_pictures);
  if (missing)
    m_log.Write(GetTickCount(), "game",
                "event=warning missing-pictures=" + std::to_string(missing));
  if (!options.bmpFile.empty()) {
    m_bmp = LoadBmpFile(options.bmpFile);
    if (m_bmp.Empty()) {
      *error = "cannot load BMP file " + options.bmpFile;
      return false;
    }
  }

  WNDCLASSA wc{};
  wc.lpfnWndProc = MainProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = m_options.windowClass.c_str();
  if (!RegisterClassA(&wc)) {
    *error = "cannot register window class " + m_options.windowClass;
    return false;
  }
  WNDCLASSA pc{};
  pc.lpfnWndProc = PopupProc;
  pc.hInstance = instance;
  pc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  pc.lpszClassName = kPopupClass;
  RegisterClassA(&pc);

  // A frame adds border and caption, which moves ClientOffset and therefore every anchor and hit
  // box.
  DWORD style = m_options.frame ? WS_OVERLAPPEDWINDOW : WS_POPUP;
  // Passing this lets MainProc store the object at WM_NCCREATE. Messages sent during creation,
  // such as WM_SIZE, reach OnMain while m_main is still null.
  m_main = CreateWindowExA(0, m_options.windowClass.c_str(), m_options.title.c_str(), style,
                           m_options.x, m_options.y, m_options.width, m_options.height, nullptr,
                           nullptr, instance, this);
  if (!m_main) {
    *error = "cannot create the game window";
    return false;
  }

  // The scenario's board is laid out for the board anchor of this window.
  Board board;
  const Board* start = nullptr;
  // The board file is read only now because its placement depends on the real window size and
  // client offset.
  if (!m_options.boardFile.empty()) {
    SIZE s = WindowSize(m_main);
    POINT off = ClientOffset(m_main);
    Point a = BoardAnchorFor(s.cx, s.cy, off.x, off.y);
    if (!ReadBoardFile(m_options.boardFile, a.x, a.y, &board, error)) return false;
    start = &board;
  }
  // With a BMP no game starts at all; only the picture is rendered.
  if (m_bmp.Empty()) {
    StartGame(start);
    switch (m_options.screen) {
      case Screen::GameOver:
        // StartGame may have armed the opponent timer. Killing it before Finish keeps a delayed
        // opponent move off the finished board.
        KillTimer(m_main, kTimerOpponent);
        m_model.Finish();
        EnterGameOver();
        break;
      case Screen::Results:
        KillTimer(m_main, kTimerOpponent);
        m_model.Finish();
        EnterResults();
        break;
      case Screen::PlayAgain:
      case Screen::Waiting:
      case Screen::Joining:
        KillTimer(m_main, kTimerOpponent);
        m_model.Finish();
        EnterResults();
        // The queue is filled before OpenPopup so that closing Play Again opens the queued pop-ups
        // in order. Waiting and Joining start with whatever queue is already there.
        if (m_options.screen == Screen::PlayAgain) m_popupQueue = m_options.afterPlayAgain;
        OpenPopup(m_options.screen);
        break;
      case Screen::Board: break;
    }
  } else {
    Render();
  }
  ShowWindow(m_main, SW_SHOWNORMAL);
  UpdateWindow(m_main);
  // Raises each pop-up above the main window, which ShowWindow has just brought forward.
  for (auto& p : m_popups) SetWindowPos(p->hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  char hwnd[32];
  std::snprintf(hwnd, sizeof hwnd, "0x%llx",
                static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(m_main)));
  // The screen field is "bmp" when a picture replaces the game; the handle is written in hex, e.g.
  // 0x1a2b.
  m_log.Write(GetTickCount(), "game",
              std::string("event=ready screen=") + (m_bmp.Empty() ? ScreenName(m_screen) : "bmp") +
                  " hwnd=" + hwnd);
  return true;
}

int RefGameWindow::Run() {
  MSG msg;
  // Loops until WM_QUIT, which the main window's WM_DESTROY posts with exit code 0.
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return static_cast<int>(msg.wParam);
}

// ---- the game's flow ----

void RefGameWindow::StartGame(const Board* board) {
  // The game number also varies generated boards: with seed 7, game 1 uses 8 and game 2 uses 9.
  ++m_gameNumber;
  Point a = BoardAnchorFor(WindowSize(m_main).cx, WindowSize(m_main).cy, ClientOffset(m_main).x,
                           ClientOffset(m_main).y);
  // Only the first game can take a given board; StartGame from AfterPopup passes null and gets a
  // generated one.
  Board fresh = board ? *board : GameModel::NewBoard(m_options.seed + m_gameNumber, a.x, a.y);
  m_model.Start(fresh, m_options.side, m_options.playerToMove, m_options.movesPerGame);
  m_screen = Screen::Board;
  m_log.Write(GetTickCount(), "game",
              "event=start game=" + std::to_string(m_gameNumber) +
                  " side=" + std::to_string(m_model.PlayerSide()) +
                  " moves=" + std::to_string(m_model.MovesLimit()));
  LogScreen();
  Render();
  // A board that is already over goes straight to game over. Otherwise AfterMove arms the opponent
  // if it moves first.
  if (m_model.IsOver())
    EnterGameOver();
  else
    AfterMove();
}

void RefGameWindow::AfterMove() {
  if (m_model.IsOver()) {
    EnterGameOver();
    return;
  }
  // Each tick makes one opponent move and calls back here, so consecutive opponent turns chain.
  // Re-arming the same id replaces a pending timer.
  if (!m_model.PlayerToMove()) SetTimer(m_main, kTimerOpponent, m_options.opponentDelayMs, nullptr);
}

void RefGameWindow::EnterGameOver() {
  m_screen = Screen::GameOver;
  m_log.Write(GetTickCount(), "game",
              "event=over points1=" + std::to_string(m_model.Points(1)) +
                  " points2=" + std::to_string(m_model.Points(2)) +
                  " moves=" + std::to_string(m_model.MovesPlayed()));
  LogScreen();
  Render();
  // The game-over screen stays for gameOverMs, then the timer calls EnterResults.
  SetTimer(m_main, kTimerGameOver, m_options.gameOverMs, nullptr);
}

void RefGameWindow::EnterResults() {
  // Results can also be entered directly by the scenario, so a pending game-over timer is
  // cancelled here and cannot fire again.
  KillTimer(m_main, kTimerGameOver);
  m_screen = Screen::Results;
  LogScreen();
  Render();
}

void RefGameWindow::OpenPopup(Screen kind) {
  auto popup = std::make_unique<Popup>();
  popup->kind = kind;
  // Beside the results strip, never over it: the assistant must still find the game area.
  RECT r{};
  GetWindowRect(m_main, &r);
  SIZE s = WindowSize(m_main);
  POINT off = ClientOffset(m_main);
  Point a = ResultsAnchorFor(s.cx, s.cy, off.x, off.y);
  // The offset is from the results anchor and the window corner. A window at (0, 0) with anchor
  // (400, 300) puts the pop-up at (600, 200).
  int x = r.left + a.x + 200, y = r.top + a.y - 100;
  DWORD style = m_options.frame ? (WS_POPUP | WS_CAPTION) : WS_POPUP;
  // The raw pointer survives the move into the vector. raw->hwnd stays null until CreateWindowExA
  // returns, so creation-time messages find no pop-up and go to DefWindowProcA.
  Popup* raw = popup.get();
  m_popups.push_back(std::move(popup));
  raw->hwnd = CreateWindowExA(0, kPopupClass, PopupTitle(kind), style, x, y, kPopupWidth,
                              kPopupHeight, m_main, nullptr, m_instance, this);
  if (!raw->hwnd) {
    m_popups.pop_back();
    return;
  }
  // A pop-up is painted once into its own surface and never re-rendered.
  Frame frame(kPopupWidth, kPopupHeight, kPopupColour);
  PaintPopup(kind, m_pictures, &frame, m_options.looks);
  raw->surface.Update(frame);
  ShowWindow(raw->hwnd, SW_SHOWNORMAL);
  UpdateWindow(raw->hwnd);
  m_log.Write(GetTickCount(), "game", std::string("event=popup name=") + ScreenName(kind));
}

void RefGameWindow::ClosePopup(HWND hwnd) {
  // A handle that is not in the list does nothing.
  for (size_t i = 0; i < m_popups.size(); ++i) {
    if (m_popups[i]->hwnd != hwnd) continue;
    std::unique_ptr<Popup> gone = std::move(m_popups[i]);
    m_popups.erase(m_popups.begin() + static_cast<long>(i));
    gone->hwnd = nullptr;  // WM_DESTROY finds no popup any more
    // What follows the pop-up shows before it goes: destroying the active window can
    // take wine a while, and the screen behind must not stay on the old game meanwhile.
    AfterPopup();
    DestroyWindow(hwnd);
    return;
  }
}

// Pop-ups open one at a time in queue order. With Play Again and a queue of [Waiting, Joining],
// closing Play Again opens Waiting, closing Waiting opens Joining, and closing Joining starts a
// game.
void RefGameWindow::AfterPopup() {
  if (!m_popupQueue.empty()) {
    Screen next = m_popupQueue.front();
    m_popupQueue.erase(m_popupQueue.begin());
    OpenPopup(next);
    return;
  }
  if (m_popups.empty()) StartGame(nullptr);
}

// ---- painting ----

Point RefGameWindow::Anchor() const {
  // Recomputed from the current window on each call, so a resize moves everything. Results uses
  // its own anchor; board and game over share the board anchor.
  SIZE s = WindowSize(m_main);
  POINT off = ClientOffset(m_main);
  return m_screen == Screen::Results ? ResultsAnchorFor(s.cx, s.cy, off.x, off.y)
                                     : BoardAnchorFor(s.cx, s.cy, off.x, off.y);
}

Scene RefGameWindow::BuildScene() const {
  Scene s;
  s.screen = m_screen;
  s.anchor = Anchor();
  s.board = m_model.GetBoard();
  // Game over and results both count as over.
  const bool over = m_screen != Screen::Board;
  // Forced marks replace the model's marks entirely: only the listed flags are set.
  if (m_options.forceMarks) {
    for (int m : m_options.marks) s.marks[m] = true;
  } else {
    s.marks[kFlagYellowSide] = m_model.PlayerSide() == 2;
    s.marks[kFlagOpponentToMove] = !over && !m_model.PlayerToMove();
    s.marks[kFlagBoardFrozen] = s.marks[kFlagGameOverMark] = over;
  }
  // A forced value of 0 or more wins. Otherwise points show in hundreds, capped: 45600 shows 456,
  // and 123456 gives 1234, shown as 999.
  auto shown = [](int forced, int value) {
    return forced >= 0 ? forced : value > 999 ? 999 : value;
  };
  s.smallCount = m_options.smallCount;
  s.yellowScore = shown(m_options.yellowScore, m_model.Points(2) / 100);
  s.greenScore = shown(m_options.greenScore, m_model.Points(1) / 100);
  // Tokens and game score come straight from the model, with no cap.
  s.tokens = m_options.tokens >= 0 ? m_options.tokens : m_model.TokensWon();
  s.gameScore = m_options.gameScore >= 0 ? m_options.gameScore : m_model.GameScore();
  s.greenTokens = m_options.greenTokens;
  s.strip = m_options.strip;
  s.playerSide = m_model.PlayerSide();
  s.playerToMove = m_model.PlayerToMove();
  s.looks = m_options.looks;
  return s;
}

void RefGameWindow::Render() {
  SIZE s = WindowSize(m_main);
  // The frame covers the whole outer window because surface pixel (0, 0) is the window's corner.
  Frame frame(s.cx, s.cy, kPageColour);
  if (!m_bmp.Empty()) {
    POINT off = ClientOffset(m_main);
    // The picture starts at the client origin, so it fills the client area rather than the frame.
    frame.Draw(m_bmp, off.x, off.y);
  } else {
    PaintScene(BuildScene(), m_pictures, &frame);
  }
  m_surface.Update(frame);
  // Painted now, not when the loop next finds the queue empty: on a busy machine a deferred
  // paint left the old picture up for tens of milliseconds after the game had moved on, and
  // a player who pressed what the screen still showed hit a cell already taken.
  InvalidateRect(m_main, nullptr, FALSE);
  // UpdateWindow sends WM_PAINT at once, which copies the new surface before ShowNow hands it
  // over.
  UpdateWindow(m_main);
  ShowNow();
}

// Under wine a window's new pixels reach the X screen only when its thread next waits for
// messages, and the X server takes them in its own time: a moment's wait hands them over, and
// a read of the screen (a round trip through the same connection) returns once they are there.
void RefGameWindow::ShowNow() {
  // A zero-timeout wait counts as waiting for messages without blocking. GetPixel on the screen is
  // the round trip that returns once the pixels are there.
  MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT);
  HDC screen = GetDC(nullptr);
  POINT corner = {0, 0};
  ClientToScreen(m_main, &corner);
  GetPixel(screen, corner.x, corner.y);
  ReleaseDC(nullptr, screen);
}

void RefGameWindow::LogScreen() {
  // Logs the anchor with each screen so that coordinates in the log can be related to the layout.
  Point a = Anchor();
  m_log.Write(GetTickCount(), "game",
              std::string("event=screen name=") + ScreenName(m_screen) +
                  " ax=" + std::to_string(a.x) + " ay=" + std::to_string(a.y));
}

// ---- input ----

std::string RefGameWindow::PointFields(HWND hwnd, const char* window, int button,
                                       POINT client) const {
  // wx and wy are relative to the window's outer corner, the coordinates the layout boxes use:
  // client (10, 20) with offset (8, 31) logs wx=18 wy=51.
  POINT screen = client;
  ClientToScreen(hwnd, &screen);
  POINT off = ClientOffset(hwnd);
  std::ostringstream f;
  f << "win=" << window;
  if (button >= 0) f << " button=" << ButtonName(button);
  f << " sx=" << screen.x << " sy=" << screen.y << " wx=" << client.x + off.x
    << " wy=" << client.y + off.y;
  return f.str();
}

unsigned RefGameWindow::InputTick() {
  // When the input was made, not when this window got round to it: tests time clicks by it.
  return static_cast<unsigned>(GetMessageTime());
}

void RefGameWindow::LogMove(HWND hwnd, const char* window, POINT client) {
  if (!m_options.logMoves) return;
  POINT screen = client;
  ClientToScreen(hwnd, &screen);
  // Repeated moves to the same screen point in the same window are dropped. A move to the same
  // point over another window is still logged.
  if (hwnd == m_lastMoveWindow && screen.x == m_lastMove.x && screen.y == m_lastMove.y) return;
  m_lastMoveWindow = hwnd;
  m_lastMove = screen;
  m_log.Write(InputTick(), "move", PointFields(hwnd, window, -1, client));
}

void RefGameWindow::OnMainPress(int button, POINT client) {
  std::string fields = PointFields(m_main, "main", button, client);
  POINT off = ClientOffset(m_main);
  // Hit tests use window coordinates, the same as the layout boxes moved by the anchor.
  int wx = client.x + off.x, wy = client.y + off.y;
  auto log = [&](const std::string& more) {
    m_log.Write(InputTick(), "press", fields + " " + more);
  };
  // Each path writes exactly one press line; returning the log call's void result ends the
  // handler.
  if (!m_bmp.Empty()) return log("hit=bmp result=ignored reason=picture");
  if (button != 0) return log("hit=none result=ignored reason=not-primary");
  Point a = Anchor();
  if (m_screen == Screen::Results) {
    if (!ResultsButtonBox(m_options.looks, a).Contains(wx, wy))
      return log("hit=none result=ignored reason=no-target");
    // Only one Play Again can be open at a time.
    if (!m_popups.empty())
      return log("hit=button name=results-play-again result=ignored reason=popup-open");
    log("hit=button name=results-play-again result=pressed");
    m_popupQueue = m_options.afterPlayAgain;
    OpenPopup(Screen::PlayAgain);
    return;
  }
  Box board = kBoard.Offset(a.x, a.y);
  if (!board.Contains(wx, wy)) return log("hit=none result=ignored reason=no-target");
  // The cell is row-major: two pitches and a bit down and three across from the board's corner
  // gives row 2, column 3, cell 2*kBoardSize+3.
  int col = (wx - board.left) / kCellPitch, row = (wy - board.top) / kCellPitch;
  int cell = row * kBoardSize + col;
  std::string what = "hit=cell cell=" + std::to_string(cell) + " row=" + std::to_string(row) +
                     " col=" + std::to_string(col);
  // The model decides legality. A refusal is logged with its reason and nothing is redrawn.
  MoveResult r = m_model.PlayerMove(cell);
  if (r != MoveResult::Played) return log(what + " result=ignored reason=" + MoveResultName(r));
  log(what + " result=played");
  m_log.Write(GetTickCount(), "game",
              "event=move by=player side=" + std::to_string(m_model.PlayerSide()) + " cell=" +
                  std::to_string(cell) + " points1=" + std::to_string(m_model.Points(1)) +
                  " points2=" + std::to_string(m_model.Points(2)));
  // Rendering before AfterMove puts the player's move on screen before game over or the opponent's
  // timer.
  Render();
  AfterMove();
}

void RefGameWindow::OnPopupPress(Popup* popup, int button, POINT client) {
  std::string fields = PointFields(popup->hwnd, ScreenName(popup->kind), button, client);
  POINT off = ClientOffset(popup->hwnd);
  int wx = client.x + off.x, wy = client.y + off.y;
  auto log = [&](const std::string& more) {
    m_log.Write(InputTick(), "press", fields + " " + more);
  };
  if (button != 0) return log("hit=none result=ignored reason=not-primary");
  const char* name = nullptr;
  // Buttons are tested where they are drawn, that is shifted by the Buttons look.
  auto on = [&](const PopupButton& b) {
    return ButtonAsDrawn(b, m_options.looks).face.Contains(wx, wy);
  };
  switch (popup->kind) {
    case Screen::PlayAgain:
      if (on(kPlayAgainButton)) name = "play-again";
      break;
    case Screen::Waiting:
      if (on(kStartGameButton)) name = "start-game";
      break;
    case Screen::Joining:
      // Yes is tested first, so a point on both faces counts as yes.
      if (on(kYesButton))
        name = "yes";
      else if (on(kNoButton))
        name = "no";
      break;
    default: break;
  }
  if (!name) return log("hit=none result=ignored reason=no-target");
  log(std::string("hit=button name=") + name + " result=pressed");
  ClosePopup(popup->hwnd);  // popup is gone from here on
}

void RefGameWindow::OnKey(HWND hwnd, WPARAM vk) {
  // GetKeyState's high bit, which makes the value negative, means Ctrl is down at the time of this
  // message.
  bool ctrl = GetKeyState(VK_CONTROL) < 0;
  const char* window = "main";
  if (Popup* p = FindPopup(hwnd)) window = ScreenName(p->kind);
  char fields[160];
  // Only Ctrl itself and Ctrl+0 get names. zoom-reset is just a log label; nothing else reacts to
  // the key.
  const char* name = vk == VK_CONTROL ? "ctrl" : (vk == '0' && ctrl) ? "ctrl+0" : "other";
  std::snprintf(fields, sizeof fields, "win=%s vk=0x%02x ctrl=%d name=%s result=%s", window,
                static_cast<unsigned>(vk), ctrl ? 1 : 0, name,
                std::string(name) == "ctrl+0" ? "zoom-reset" : "ignored");
  m_log.Write(InputTick(), "key", fields);
}

// Returns null for the main window and for pop-ups already closed.
RefGameWindow::Popup* RefGameWindow::FindPopup(HWND hwnd) {
  for (auto& p : m_popups)
    if (p->hwnd == hwnd) return p.get();
  return nullptr;
}

// ---- window procedures ----

namespace {

// Both kinds of window show a prepared surface whose pixel (0, 0) is the window's outer corner.
void PaintWindow(HWND hwnd, const Surface& surface) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client{};
  GetClientRect(hwnd, &client);
  POINT off = ClientOffset(hwnd);
  // The surface is offset by the client offset so that its client part lands at client (0, 0).
  surface.Paint(dc, off.x, off.y, client.right, client.bottom);
  EndPaint(hwnd, &ps);
}

}  // namespace

LRESULT CALLBACK RefGameWindow::MainProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // GWLP_USERDATA holds the object from WM_NCCREATE on. Messages before that find no object and go
  // to DefWindowProcA.
  if (msg == WM_NCCREATE) {
    auto* cs = reinterpret_cast<CREATESTRUCTA*>(lp);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
  }
  auto* self = reinterpret_cast<RefGameWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcA(hwnd, msg, wp, lp);
  return self->OnMain(hwnd, msg, wp, lp);
}

LRESULT CALLBACK RefGameWindow::PopupProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    auto* cs = reinterpret_cast<CREATESTRUCTA*>(lp);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
  }
  auto* self = reinterpret_cast<RefGameWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  // A pop-up's messages also need its handle in m_popups. After ClosePopup removes it, the rest,
  // including WM_DESTROY, fall to DefWindowProcA.
  Popup* popup = self ? self->FindPopup(hwnd) : nullptr;
  if (!popup) return DefWindowProcA(hwnd, msg, wp, lp);
  return self->OnPopup(popup, hwnd, msg, wp, lp);
}

LRESULT RefGameWindow::OnMain(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    // Skipping the erase keeps the background from flashing before the surface copy.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: PaintWindow(hwnd, m_surface); return 0;
    case WM_SIZE:
      // m_main is null while CreateWindowExA is still running, so a creation-time WM_SIZE renders
      // nothing.
      if (m_main) Render();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      OnMainPress(msg == WM_LBUTTONDOWN   ? 0
                  : msg == WM_RBUTTONDOWN ? 1
                                          : 2,
                  POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
      return 0;
    case WM_LBUTTONUP:
      m_log.Write(InputTick(), "release",
                  PointFields(hwnd, "main", 0, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}));
      return 0;
    case WM_MOUSEMOVE: LogMove(hwnd, "main", POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}); return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: OnKey(hwnd, wp); return 0;
    case WM_TIMER:
      if (wp == kTimerOpponent) {
        // Killed first so each arming gives exactly one move. A negative cell means no move was
        // made; then nothing is redrawn and no timer is re-armed.
        KillTimer(hwnd, kTimerOpponent);
        int cell = m_model.OpponentMove(m_random);
        if (cell >= 0) {
          m_log.Write(GetTickCount(), "game",
                      "event=move by=opponent side=" + std::to_string(m_model.OpponentSide()) +
                          " cell=" + std::to_string(cell) +
                          " points1=" + std::to_string(m_model.Points(1)) +
                          " points2=" + std::to_string(m_model.Points(2)));
          Render();
          AfterMove();
        }
      } else if (wp == kTimerGameOver) {
        EnterResults();
      }
      return 0;
    case WM_DESTROY:
      // Clearing m_main keeps the destructor from destroying the window again; the quit message
      // ends Run.
      m_main = nullptr;
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

LRESULT RefGameWindow::OnPopup(Popup* popup, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: PaintWindow(hwnd, popup->surface); return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      OnPopupPress(popup,
                   msg == WM_LBUTTONDOWN   ? 0
                   : msg == WM_RBUTTONDOWN ? 1
                                           : 2,
                   POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
      return 0;
    case WM_LBUTTONUP:
      m_log.Write(
          InputTick(), "release",
          PointFields(hwnd, ScreenName(popup->kind), 0, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}));
      return 0;
    case WM_MOUSEMOVE:
      LogMove(hwnd, ScreenName(popup->kind), POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: OnKey(hwnd, wp); return 0;
    // A close request continues the flow the same way a button press does: the next pop-up opens
    // or a new game starts.
    case WM_CLOSE:
      m_log.Write(GetTickCount(), "game",
                  std::string("event=popup-closed name=") + ScreenName(popup->kind));
      ClosePopup(hwnd);
      return 0;
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

}  // namespace refgame
