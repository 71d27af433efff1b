#pragma once
// The news ticker in the main window's status area: a thread of its own downloads the ticker
// file, then shows the texts meant for this program, scrolling, in a child window laid over
// the status control until none is left.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "app/TickerRecord.h"

struct TickerJob;

// Class name of the ticker's window.
inline constexpr char kTickerWindowClass[] = "MyStatusBarClass";

class StatusBarTicker {
public:
  StatusBarTicker();
  virtual ~StatusBarTicker();
  StatusBarTicker(const StatusBarTicker&) = delete;
  StatusBarTicker& operator=(const StatusBarTicker&) = delete;

  void Init(HWND parent, int controlId, const std::string& url,
            const std::vector<std::string>& keys, COLORREF textColor, COLORREF backColor);
  // Starts the ticker thread on a copy of the values given to Init.
  void Start();
  // For the program's exit: cancels the download, closes the ticker window and waits at most
  // timeoutMs for the thread. Afterwards the thread never touches this object again, even when
  // it is still stuck in the download (true when it has ended; its result in exitCode).
  bool Stop(DWORD timeoutMs, DWORD* exitCode = nullptr);
  // Waits at most timeoutMs for the thread to end on its own; true when it has.
  bool WaitForThread(DWORD timeoutMs, DWORD* exitCode = nullptr);

  // Appends the texts to show now, tick seconds after the window appeared (see
  // ComposeTickerText).
  void ComposeText(const std::vector<TickerRecord>& records, int tick, std::string& out);

  HWND parentWindow = nullptr;
  int controlId = 0;
  std::string url;
  std::vector<std::string> keys;
  COLORREF textColor = 0;
  COLORREF backColor = 0;
  // Why the thread ended early, empty when it did not. Written by the thread while it runs:
  // read it once the thread has ended (WaitForThread, Stop).
  std::string lastError;

private:
  friend struct TickerJob;
  void Detach();

  std::shared_ptr<TickerJob> job_;
  HANDLE thread_ = nullptr;
};

// The thread routine: its argument is the job Start hands over (null ends it with 1). Returns
// 1 after a failure and 0 once its window has gone.
DWORD WINAPI TickerThreadProc(LPVOID job);
// Window procedure of "MyStatusBarClass": destroying the window ends the thread's loop.
LRESULT CALLBACK TickerWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Seams for tests: a failure no real window gives, and a look at the thread's work.
struct TickerTestHooks {
  BOOL(WINAPI* getWindowRect)(HWND, LPRECT) = nullptr;  // replaces GetWindowRect when set
  UINT_PTR(WINAPI* setTimer)(HWND, UINT_PTR, UINT, TIMERPROC) = nullptr;  // replaces SetTimer
  void (*composed)(const std::string& text) = nullptr;  // each composition's text, on the thread
  void (*painted)(const std::string& line) = nullptr;   // each line drawn, on the thread
  void (*ended)(DWORD result) = nullptr;                // after the thread's last use of its job
};
extern TickerTestHooks g_tickerTestHooks;

extern StatusBarTicker g_ticker;
// Record keys this program accepts, filled by the main window's start-up.
extern std::vector<std::string> g_tickerKeys;
