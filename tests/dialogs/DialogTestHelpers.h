#pragma once
// Small helpers of the dialog tests: window texts, message pumping, and windows (modal
// dialogs, message boxes, menus) answered while a handler runs their loop.
#include <windows.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

std::string WindowText(HWND window);
std::string ClassName(HWND window);
// A web address split at its host: "https://<host>/path" and the host name itself. The
// scheme and the path are the program's; the host is the maker's (or the portal's) server.
// An address without "://" or with an empty host comes back unchanged, with no host.
std::string WithHostAsPlaceholder(const std::string& address, std::string* host = nullptr);
// Runs the queued messages of this thread for about that long.
void PumpMessages(int milliseconds = 30);

// While it lives, a timer of this thread hands each visible top-level window of the thread
// that it has not seen before to onShown; it runs inside any modal loop (dialog, message
// box, menu). Windows open when it starts count as seen.
class WindowWatch {
public:
  explicit WindowWatch(std::function<void(HWND window)> onShown);
  ~WindowWatch();
  WindowWatch(const WindowWatch&) = delete;
  WindowWatch& operator=(const WindowWatch&) = delete;

private:
  static void CALLBACK Check(HWND, UINT, UINT_PTR, DWORD);
  void Scan(bool report);

  std::function<void(HWND)> m_onShown;
  std::set<HWND> m_seen;
  UINT_PTR m_timer = 0;
  WindowWatch* m_outer = nullptr;
};

// Every message box of this thread with that caption is read and closed with OK.
class MessageBoxWatch {
public:
  explicit MessageBoxWatch(const char* caption);

  // The texts of the boxes closed so far.
  const std::vector<std::string>& Texts() const { return m_texts; }

private:
  std::string m_caption;
  std::vector<std::string> m_texts;
  WindowWatch m_watch;
};
