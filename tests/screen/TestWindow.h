#pragma once
// Top-level windows of the test's own, for the finder and the screen reader.
#include <windows.h>

#include <string>

// A visible undecorated popup window of a given class, title, position and size. It
// paints the bitmap it is given (if any) at its top-left corner, else white.
class TestWindow {
public:
  TestWindow(const std::string& className, const std::string& title, int x, int y, int width,
             int height, DWORD extraStyle = 0);
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  HWND hwnd() const { return m_window; }
  // Shows this picture (not owned) from the next paint on, and paints now.
  void ShowBitmap(HBITMAP bitmap);
  void Repaint();

private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  HWND m_window = nullptr;
  HBITMAP m_bitmap = nullptr;
};

// Lets queued messages (paints, activations) run.
void PumpTestMessages(int milliseconds = 50);
