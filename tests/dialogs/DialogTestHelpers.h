#pragma once
// Small helpers of the dialog tests: window texts, message pumping, and message boxes
// answered while a handler runs.
#include <windows.h>

#include <string>
#include <vector>

std::string WindowText(HWND window);
// Runs the queued messages of this thread for about that long.
void PumpMessages(int milliseconds = 30);

// While it lives, every message box of this thread with that caption is read and closed
// with OK as soon as it shows.
class MessageBoxWatch {
public:
  explicit MessageBoxWatch(const char* caption);
  ~MessageBoxWatch();
  MessageBoxWatch(const MessageBoxWatch&) = delete;
  MessageBoxWatch& operator=(const MessageBoxWatch&) = delete;

  // The texts of the boxes closed so far.
  const std::vector<std::string>& Texts() const { return m_texts; }

private:
  static void CALLBACK Check(HWND, UINT, UINT_PTR, DWORD);

  std::string m_caption;
  std::vector<std::string> m_texts;
  UINT_PTR m_timer = 0;
};
