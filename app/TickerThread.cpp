// The ticker thread: download, parse, then the ticker window's own message loop.
#include <windows.h>
#include <wininet.h>

#include <memory>

#include "app/StatusBarTicker.h"
#include "app/TickerJob.h"
#include "app/TickerParse.h"

namespace {

constexpr UINT_PTR kScrollTimer = 1;  // repaint: moves an overflowing text
constexpr UINT kScrollPeriodMs = 150;
constexpr UINT_PTR kComposeTimer = 2;  // recompose once a second
constexpr UINT kComposePeriodMs = 1000;

// Reads the ticker file straight into memory through WinINet, never into a file or the web
// cache, and cuts it off once it grows past kMaxTickerFileSize. URLDownloadToFile cannot be
// bounded so: it writes the whole download into the web cache before its caller sees a byte,
// and under wine it drops the callback's no-cache bind flags and reports progress too seldom
// for an abort to stop it (an endless stream filled the cache at over 10 MB/s).
bool FetchTickerBytes(TickerJob& job, std::string& bytes) {
  DeleteUrlCacheEntryA(job.url.c_str());  // an older copy is never used
  HINTERNET session =
      InternetOpenA("Zimbrel Tandrel", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
  if (!session || !job.KeepOpen(session)) return false;
  const DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE |
                      INTERNET_FLAG_PRAGMA_NOCACHE | INTERNET_FLAG_NO_UI;
  HINTERNET request = InternetOpenUrlA(session, job.url.c_str(), nullptr, 0, flags, 0);
  bool done = request && job.KeepOpen(request);
  if (done) {
    DWORD status = 0;
    DWORD size = sizeof(status);
    // Only a whole answer is the file: an error page is not.
    if (HttpQueryInfoA(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size,
                       nullptr) &&
        status != HTTP_STATUS_OK) {
      done = false;
    }
  }
  char buffer[16 * 1024];
  while (done && !job.cancel) {
    DWORD got = 0;
    if (!InternetReadFile(request, buffer, sizeof(buffer), &got)) {
      done = false;
    } else if (got == 0) {
      break;  // the whole file is here
    } else if (!AppendTickerBytes(buffer, got, bytes)) {
      done = false;  // not a ticker file: stop reading
    }
  }
  job.CloseDownload();
  return done && !job.cancel;
}

// The download's own thread and what it leaves: the ticker thread may go without it.
struct TickerFetch {
  std::shared_ptr<TickerJob> job;
  std::string bytes;
  bool done = false;
};

DWORD WINAPI TickerFetchProc(LPVOID handover) {
  auto* held = static_cast<std::shared_ptr<TickerFetch>*>(handover);
  std::shared_ptr<TickerFetch> fetch = std::move(*held);
  delete held;
  fetch->done = FetchTickerBytes(*fetch->job, fetch->bytes);
  return 0;
}

// Downloads the ticker file on a thread of its own, so that Stop ends the wait at once even
// where closing the connection does not end a read that waits for the server (wine).
bool DownloadTickerText(const std::shared_ptr<TickerJob>& job, std::string& text) {
  auto fetch = std::make_shared<TickerFetch>();
  fetch->job = job;
  auto* handover = new std::shared_ptr<TickerFetch>(fetch);
  HANDLE thread = CreateThread(nullptr, 0, TickerFetchProc, handover, 0, nullptr);
  if (!thread) {
    delete handover;
    job->ReportError("Failed to download ticker file");
    return false;
  }
  const HANDLE waits[] = {thread, job->stopEvent};
  const DWORD woken = WaitForMultipleObjects(job->stopEvent ? 2 : 1, waits, FALSE, INFINITE);
  CloseHandle(thread);
  // Once stopped, a download still under way is left to itself: it owns what it uses.
  if (woken != WAIT_OBJECT_0 || !fetch->done) {
    job->ReportError("Failed to download ticker file");
    return false;
  }
  text = TickerTextOf(fetch->bytes);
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

DWORD RunTicker(const std::shared_ptr<TickerJob>& shared) {
  TickerJob& job = *shared;
  std::string text;
  if (!DownloadTickerText(shared, text)) return 1;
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
  if (g_tickerTestHooks.composed) g_tickerTestHooks.composed(displayText);
  // Shown only here: a window that starts empty stays hidden.
  if (!displayText.empty()) {
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    InvalidateRect(window, nullptr, TRUE);
  }
  auto setTimer = g_tickerTestHooks.setTimer ? g_tickerTestHooks.setTimer : &SetTimer;
  if (!setTimer(window, kScrollTimer, kScrollPeriodMs, nullptr) ||
      !setTimer(window, kComposeTimer, kComposePeriodMs, nullptr)) {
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
        if (g_tickerTestHooks.composed) g_tickerTestHooks.composed(displayText);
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
    result = RunTicker(job);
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
