#pragma once
// What one ticker thread works on: its own copy of the inputs, so that it never needs the
// StatusBarTicker, which the main thread destroys at exit whether or not the thread has ended.
#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

class StatusBarTicker;

struct TickerJob {
  HWND parentWindow = nullptr;
  int controlId = 0;
  std::string url;
  std::vector<std::string> keys;
  COLORREF textColor = 0;
  COLORREF backColor = 0;

  std::atomic<bool> cancel{false};    // raised by Stop: abort the download, end the window
  std::atomic<HWND> window{nullptr};  // the ticker window while the thread has one

  std::mutex ownerLock;
  StatusBarTicker* owner = nullptr;  // where errors go; cleared before the object goes away

  // Keeps text as the owner's lastError while there is an owner.
  void ReportError(const char* text);
};
