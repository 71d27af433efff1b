#pragma once
// The reference game's windows: the browser-like main window with the game, and the game's
// pop-ups ("Play Again?", "Waiting for Player", "Joining Player") as windows of their own.
#include <windows.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tools/refgame/GameModel.h"
#include "tools/refgame/InputLog.h"
#include "tools/refgame/Options.h"
#include "tools/refgame/Scene.h"
#include "tools/refgame/Surface.h"

namespace refgame {

// Offset of the client area from the window's outer top-left corner.
POINT ClientOffset(HWND hwnd);

class RefGameWindow {
public:
  RefGameWindow() = default;
  RefGameWindow(const RefGameWindow&) = delete;
  RefGameWindow& operator=(const RefGameWindow&) = delete;
  ~RefGameWindow();

  // Creates the windows and starts the scenario. False with a message on a bad scenario.
  bool Create(HINSTANCE instance, const Options& options, std::string* error);
  int Run();

private:
  struct Popup {
    Screen kind;
    HWND hwnd = nullptr;
    Surface surface;
  };

  static LRESULT CALLBACK MainProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  static LRESULT CALLBACK PopupProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  LRESULT OnMain(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  LRESULT OnPopup(Popup* popup, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

  void StartGame(const Board* board);
  void AfterMove();
  void EnterGameOver();
  void EnterResults();
  void OpenPopup(Screen kind);
  // Closes a pop-up and goes on with the next pop-up or the next game.
  void ClosePopup(HWND hwnd);
  void AfterPopup();

  Point Anchor() const;
  Scene BuildScene() const;
  void Render();
  void ShowNow();
  void LogScreen();
  void OnMainPress(int button, POINT client);
  void OnPopupPress(Popup* popup, int button, POINT client);
  void OnKey(HWND hwnd, WPARAM vk);
  // button -1: no button field.
  std::string PointFields(HWND hwnd, const char* window, int button, POINT client) const;
  static unsigned InputTick();
  void LogMove(HWND hwnd, const char* window, POINT client);
  Popup* FindPopup(HWND hwnd);

  HINSTANCE m_instance = nullptr;
  Options m_options;
  Pictures m_pictures;
  Image m_bmp;  // --bmp: shown instead of the game
  InputLog m_log;
  GameModel m_model;
  std::mt19937 m_random;
  unsigned m_gameNumber = 0;
  Screen m_screen = Screen::Board;
  std::vector<Screen> m_popupQueue;
  std::vector<std::unique_ptr<Popup>> m_popups;
  HWND m_main = nullptr;
  Surface m_surface;
  std::string m_popupClass;
  HWND m_lastMoveWindow = nullptr;  // the last move logged
  POINT m_lastMove{0, 0};
};

}  // namespace refgame
