#pragma once
// What one ticker thread works on: its own copy of the inputs, so that it never needs the
// StatusBarTicker, which the main thread destroys at exit whether or not the thread has ended.
#include <windows.h>
#include <wininet.h>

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

  TickerJob();
  ~TickerJob();
  TickerJob(const TickerJob&) = delete;
  TickerJob& operator=(const TickerJob&) = delete;

  std::atomic<bool> cancel{false};    // raised by Stop: abort the download, end the window
  HANDLE stopEvent = nullptr;         // set by Stop together with cancel
  std::atomic<HWND> window{nullptr};  // the ticker window while the thread has one

  // The download's connection while it is open. Closing it from Stop ends a read that waits
  // for the server.
  std::mutex downloadLock;
  std::vector<HINTERNET> openHandles;  // in the order opened

  std::mutex ownerLock;
  StatusBarTicker* owner = nullptr;  // where errors go; cleared before the object goes away

  // Keeps text as the owner's lastError while there is an owner.
  void ReportError(const char* text);
  // Keeps a handle the download has opened for CloseDownload; false, closing it, once cancel
  // is raised.
  bool KeepOpen(HINTERNET handle);
  // Closes the download's handles that are still open (from either thread).
  void CloseDownload();
};
