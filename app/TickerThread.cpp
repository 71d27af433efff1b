// The ticker thread: download, parse, then the ticker window's own message loop.
#include <windows.h>
#include <urlmon.h>
#include <wininet.h>

#include <memory>

#include "app/StatusBarTicker.h"
#include "app/TickerBindCallback.h"
#include "app/TickerJob.h"
#include "app/TickerParse.h"

namespace {

constexpr UINT_PTR kScrollTimer = 1;  // repaint: moves an overflowing text
constexpr UINT kScrollPeriodMs = 150;
constexpr UINT_PTR kComposeTimer = 2;  // recompose once a second
constexpr UINT kComposePeriodMs = 1000;

// Downloads the ticker file into a temporary file of our own (never a user's file in the
// current folder), reads it and deletes it.
bool DownloadTickerText(TickerJob& job, std::string& text) {
  char folder[MAX_PATH];
  char file[MAX_PATH];
  const DWORD length = GetTempPathA(MAX_PATH, folder);
  if (length == 0 || length > MAX_PATH - 14 || !GetTempFileNameA(folder, "tkr", 0, file)) {
    job.ReportError("Failed to download ticker file");
    return false;
  }
  DeleteUrlCacheEntryA(job.url.c_str());
  TickerBindCallback callback(job.cancel);
  const HRESULT result =
      job.cancel ? E_ABORT : URLDownloadToFileA(nullptr, job.url.c_str(), file, 0, &callback);
  if (result != S_OK) {
    DeleteFileA(file);
    job.ReportError("Failed to download ticker file");
    return false;
  }
  const bool read = ReadTickerFile(file, text);
  DeleteFileA(file);
  if (!read) {
    job.ReportError("Failed to open ticker file");
    return false;
  }
  return true;
}

void PaintTicker(HWND window, const TickerJob& job, const std::string& displayText,
                 std::size_t& scrollOffset) {
  RECT client;
  GetClientRect(window, &client);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  SetBkMode(dc, TRANSPARENT);
  int fit = static_cast<int>(displayText.size());
  SIZE extent;
  if (!GetTextExtentExPointA(dc, displayText.c_str(), static_cast<int>(displayText.size()),
                             client.right - client.left, &fit, nullptr, &extent)) {
    fit = static_cast<int>(displayText.size());
  }
  const std::string line =
      TickerLineToDraw(displayText, static_cast<std::size_t>(fit < 0 ? 0 : fit), scrollOffset);
  SetTextColor(dc, job.textColor);
  // DT_NOPREFIX: an '&' in the news is a character, not a mnemonic mark.
  DrawTextA(dc, line.c_str(), static_cast<int>(line.size()), &client,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  EndPaint(window, &paint);
  if (g_tickerTestHooks.painted) g_tickerTestHooks.painted(line);
}

DWORD RunTicker(TickerJob& job) {
  std::string text;
  if (!DownloadTickerText(job, text)) return 1;
  std::vector<TickerRecord> records;
  ParseTickerFile(text, records);  // the records before a bad line are used all the same
  if (records.empty()) {
    job.ReportError("Ticker file is empty");
    return 1;
  }

  HWND control = GetDlgItem(job.parentWindow, job.controlId);
  if (!control) {
    job.ReportError("Wrong resource ID or window handle");
    return 1;
  }
  RECT rect;
  auto getWindowRect =
      g_tickerTestHooks.getWindowRect ? g_tickerTestHooks.getWindowRect : &GetWindowRect;
  if (!getWindowRect(control, &rect)) {
    job.ReportError("Failed to get size of the status bar");
    return 1;
  }
  POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
  ScreenToClient(job.parentWindow, &corners[0]);
  ScreenToClient(job.parentWindow, &corners[1]);

  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = TickerWndProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = CreateSolidBrush(job.backColor);
  windowClass.lpszClassName = kTickerWindowClass;
  // Registered once per process; a later ticker's brush would only leak.
  if (!RegisterClassA(&windowClass)) DeleteObject(windowClass.hbrBackground);

  HWND window = CreateWindowExA(0, kTickerWindowClass, "", WS_CHILD, corners[0].x, corners[0].y,
                                corners[1].x - corners[0].x, corners[1].y - corners[0].y,
                                job.parentWindow, nullptr, instance, nullptr);
  if (!window) {
    job.ReportError("Failed to create ticker window");
    return 1;
  }
  job.window = window;
  if (job.cancel) {  // Stop came before the window was published
    DestroyWindow(window);
    job.window = nullptr;
    return 0;
  }

  std::string displayText;
  int tick = 0;
  std::size_t scrollOffset = 0;
  ComposeTickerText(records, job.keys, 0, TickerNow(), displayText);
  // Shown only here: a window that starts empty stays hidden.
  if (!displayText.empty()) {
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    InvalidateRect(window, nullptr, TRUE);
  }
  if (!SetTimer(window, kScrollTimer, kScrollPeriodMs, nullptr) ||
      !SetTimer(window, kComposeTimer, kComposePeriodMs, nullptr)) {
    DestroyWindow(window);
    job.window = nullptr;
    return 1;
  }

  // Timers and paints of the ticker window are handled here, never dispatched.
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (message.hwnd == window && message.message == WM_TIMER) {
      if (message.wParam == kScrollTimer) {
        InvalidateRect(window, nullptr, TRUE);
      } else if (message.wParam == kComposeTimer) {
        displayText.clear();
        ComposeTickerText(records, job.keys, tick, TickerNow(), displayText);
        if (displayText.empty()) DestroyWindow(window);
        ++tick;
      }
      continue;
    }
    if (message.hwnd == window && message.message == WM_PAINT) {
      PaintTicker(window, job, displayText, scrollOffset);
      continue;
    }
    DispatchMessageA(&message);
  }
  KillTimer(window, kScrollTimer);
  KillTimer(window, kComposeTimer);
  job.window = nullptr;
  return 0;
}

}  // namespace

DWORD WINAPI TickerThreadProc(LPVOID handover) {
  if (!handover) return 1;
  DWORD result;
  {
    auto* held = static_cast<std::shared_ptr<TickerJob>*>(handover);
    std::shared_ptr<TickerJob> job = std::move(*held);
    delete held;
    result = RunTicker(*job);
  }
  if (g_tickerTestHooks.ended) g_tickerTestHooks.ended(result);
  return result;
}

LRESULT CALLBACK TickerWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
