#pragma once
// Top-level windows of the test's own: for the window finder, the screen reader, the
// screen capture and the mouse.
#include <windows.h>

#include <functional>
#include <string>

// A visible undecorated popup window of a given class, title, position and size. It paints
// the bitmap it is given (if any) at its top-left corner, else white. By default it never
// takes the activation; pass other extended styles (WS_EX_TOPMOST, 0) for one that may.
class TestWindow {
public:
  // Sees each message first; returns true when it has handled the message.
  using Listener = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam)>;

  TestWindow(const std::string& className, const std::string& title, int x, int y, int width,
             int height, DWORD extraStyle = 0, DWORD extendedStyle = WS_EX_NOACTIVATE);
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  HWND hwnd() const { return m_window; }
  void Listen(Listener listener) { m_listener = std::move(listener); }
  // Shows this picture (not owned) from the next paint on, and paints now.
  void ShowBitmap(HBITMAP bitmap);
  void Repaint();
  // Puts the window on top of the others without activating it.
  void RaiseToTop();
  // Destroys the window before the end of the test (a game window that goes away).
  void Destroy();

private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

  HWND m_window = nullptr;
  HBITMAP m_bitmap = nullptr;
  Listener m_listener;
};

// Lets queued messages (paints, activations) run.
void PumpTestMessages(int milliseconds = 50);
