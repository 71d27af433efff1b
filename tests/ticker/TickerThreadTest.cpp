// The ticker thread as the program runs it: download from a web server on 127.0.0.1, the
// window over status control 1010, scrolling, expiry, every failure, and a bounded stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include <shlobj.h>
#include <wininet.h>

#include "tests/common/StartFailure.h"
#include "tests/ticker/TestHttpServer.h"
#include "tests/ticker/TickerTestWindow.h"
#include "app/StatusBarTicker.h"
#include "app/WebAddresses.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);
const std::vector<std::string> kKeys = {"ALL", "GLIMMOX", "BOARD", "VORLO"};

// What the ticker thread reports through the test hooks.
std::mutex g_seenLock;
std::vector<std::string> g_painted;
std::vector<std::string> g_composed;
std::vector<std::pair<UINT_PTR, UINT>> g_timers;  // (id, period) of each timer set
std::atomic<int> g_ended{0};

void RecordPaint(const std::string& line) {
  std::lock_guard<std::mutex> hold(g_seenLock);
  g_painted.push_back(line);
}
void RecordComposition(const std::string& text) {
  std::lock_guard<std::mutex> hold(g_seenLock);
  g_composed.push_back(text);
}
UINT_PTR WINAPI RecordingSetTimer(HWND window, UINT_PTR id, UINT period, TIMERPROC procedure) {
  {
    std::lock_guard<std::mutex> hold(g_seenLock);
    g_timers.emplace_back(id, period);
  }
  return SetTimer(window, id, period, procedure);
}
void RecordEnd(DWORD) { ++g_ended; }

std::vector<std::string> Painted() {
  std::lock_guard<std::mutex> hold(g_seenLock);
  return g_painted;
}

// A ticker file line for a moment minutesFromNow away from now, local time.
std::string DateLine(int minutesFromNow) {
  const __time64_t moment = _time64(nullptr) + minutesFromNow * 60;
  struct tm local;
  _localtime64_s(&local, &moment);
  char text[40];
  std::snprintf(text, sizeof(text), "%d/%d/%d %d:%02d", local.tm_mon + 1, local.tm_mday,
                local.tm_year + 1900, local.tm_hour, local.tm_min);
  return text;
}

// One record shown from a day ago until a day from now.
std::string TickerFile(int seconds, const std::string& text, const std::string& key = "ALL") {
  return DateLine(-24 * 60) + "\r\n" + DateLine(24 * 60) + "\r\n" + std::to_string(seconds) +
         "\r\n" + key + "\r\n" + text + "\r\n";
}

int CountTempFiles() {
  char folder[MAX_PATH];
  GetTempPathA(MAX_PATH, folder);
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((std::string(folder) + "tkr*.tmp").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return 0;
  int count = 0;
  do {
    ++count;
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return count;
}

// Bytes in a folder and all folders below it.
long long FolderBytes(const std::string& folder) {
  long long total = 0;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return 0;
  do {
    const std::string name = found.cFileName;
    if (name == "." || name == "..") continue;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      total += FolderBytes(folder + "\\" + name);
    } else {
      total += (static_cast<long long>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
    }
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return total;
}

// Bytes in the platform's web cache, where a download may keep its copy.
long long WebCacheBytes() {
  char folder[MAX_PATH];
  if (FAILED(SHGetFolderPathA(nullptr, CSIDL_INTERNET_CACHE, nullptr, 0, folder))) return -1;
  return FolderBytes(folder);
}

bool InWebCache(const std::string& url) {
  DWORD size = 0;
  GetUrlCacheEntryInfoA(url.c_str(), nullptr, &size);
  return GetLastError() != ERROR_FILE_NOT_FOUND;
}

// A ticker file of exactly size bytes: first, then records of a key nobody accepts.
std::string TickerFileOfSize(const std::string& first, std::size_t size) {
  std::string file = first;
  const std::size_t frame = TickerFile(60, "", "OTHER").size();
  const std::string filler = TickerFile(60, std::string(1000, 'f'), "OTHER");
  while (file.size() + filler.size() + frame + 1 < size) file += filler;
  file += TickerFile(60, std::string(size - file.size() - frame, 'f'), "OTHER");
  return file;
}

std::string ReadFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The 32-bit pixels of a w x h picture: either a copy of a window's client area or drawn.
std::vector<uint32_t> Pixels(HDC source, int w, int h, const std::string& drawText) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC memory = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  if (source) {
    BitBlt(memory, 0, 0, w, h, source, 0, 0, SRCCOPY);
  } else {
    RECT all = {0, 0, w, h};
    HBRUSH red = CreateSolidBrush(kRed);
    FillRect(memory, &all, red);
    DeleteObject(red);
    SetBkMode(memory, TRANSPARENT);
    SetTextColor(memory, kWhite);
    DrawTextA(memory, drawText.c_str(), static_cast<int>(drawText.size()), &all,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }
  GdiFlush();
  std::vector<uint32_t> pixels(static_cast<const uint32_t*>(bits),
                               static_cast<const uint32_t*>(bits) + w * h);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  for (uint32_t& p : pixels) p &= 0xFFFFFF;
  return pixels;
}

class TickerThreadTest : public testing::Test {
protected:
  void SetUp() override {
    {
      std::lock_guard<std::mutex> hold(g_seenLock);
      g_painted.clear();
      g_composed.clear();
      g_timers.clear();
    }
    g_ended = 0;
    g_tickerTestHooks = TickerTestHooks();
    g_tickerTestHooks.painted = RecordPaint;
    g_tickerTestHooks.ended = RecordEnd;
  }
  void TearDown() override { g_tickerTestHooks = TickerTestHooks(); }

  // Runs the ticker until its thread ends; its result.
  DWORD RunToEnd(StatusBarTicker& ticker) {
    DWORD result = 99;
    EXPECT_TRUE(PumpUntil([] { return g_ended > 0; }, 60000));
    EXPECT_TRUE(ticker.WaitForThread(10000, &result));
    return result;
  }

  TestHttpServer server_;
};

TEST_F(TickerThreadTest, ShowsTheTextOverTheStatusControlUntilItExpires) {
  // A file of the user's own where the program happens to start is left alone.
  const char* const userFile = "ticker.txt";
  std::ofstream(userFile, std::ios::binary) << "the user's own";
  const int tempFiles = CountTempFiles();

  const std::string text = "Glimmox & Vorlo";
  server_.Answer(TickerFile(2, text) + TickerFile(60, "not ours", "OTHER"));
  TickerTestWindow parent(200, 16);
  StatusBarTicker ticker;
  ticker.Init(parent.window, kStatusControlId, server_.Url(), kKeys, kWhite, kRed);
  ticker.Start();

  ASSERT_TRUE(PumpUntil([] { return !Painted().empty(); }, 30000));
  HWND window = parent.Ticker();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(IsWindowVisible(window));
  RECT rect;
  GetWindowRect(window, &rect);
  MapWindowPoints(nullptr, parent.window, reinterpret_cast<POINT*>(&rect), 2);
  const RECT control = parent.ControlRect();
  EXPECT_TRUE(EqualRect(&rect, &control));
  EXPECT_EQ(Painted()[0], text);

  // White on red, '&' drawn as itself; a capture may fall between erasing and drawing.
  const int w = control.right - control.left, h = control.bottom - control.top;
  const std::vector<uint32_t> expected = Pixels(nullptr, w, h, text);
  ASSERT_NE(std::count(expected.begin(), expected.end(), 0xFFFFFFu), 0);
  bool same = false;
  for (int attempt = 0; attempt < 20 && !same; ++attempt) {
    HDC dc = GetDC(window);
    same = Pixels(dc, w, h, "") == expected;
    ReleaseDC(window, dc);
    if (!same) PumpUntil([] { return false; }, 50);
  }
  EXPECT_TRUE(same);

  // Shown for two one-second compositions, gone at the third.
  EXPECT_EQ(RunToEnd(ticker), 0u);
  EXPECT_EQ(parent.Ticker(), nullptr);
  EXPECT_EQ(ticker.lastError, "");
  EXPECT_TRUE(server_.WaitForRequests(1, 0));
  EXPECT_EQ(ReadFile(userFile), "the user's own");
  std::remove(userFile);
  EXPECT_EQ(CountTempFiles(), tempFiles);
  EXPECT_FALSE(InWebCache(server_.Url()));  // no copy kept
}

TEST_F(TickerThreadTest, RepaintsEvery150MsAndRecomposesEverySecond) {
  g_tickerTestHooks.setTimer = RecordingSetTimer;
  server_.Answer(TickerFile(1, "News"));
  TickerTestWindow parent(200, 16);
  StatusBarTicker ticker;
  ticker.Init(parent.window, kStatusControlId, server_.Url(), kKeys, kWhite, kRed);
  ticker.Start();
  EXPECT_EQ(RunToEnd(ticker), 0u);
  std::lock_guard<std::mutex> hold(g_seenLock);
  EXPECT_EQ(g_timers, (std::vector<std::pair<UINT_PTR, UINT>>{{1, 150}, {2, 1000}}));
}

// A record of N seconds is in the text at the window's creation and at the first N one-second
// compositions, and gone at the next, which ends the window.
TEST_F(TickerThreadTest, ARecordOfNSecondsLastsNOneSecondCompositions) {
  const struct {
    int seconds;
    std::vector<std::string> compositions;  // at creation, then once a second
  } cases[] = {
      {0, {"", ""}},
      {1, {"News", "News", ""}},
      {3, {"News", "News", "News", "News", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    SetUp();
    g_tickerTestHooks.composed = RecordComposition;
    server_.Answer(TickerFile(c.seconds, "News"));
    TickerTestWindow parent(200, 16);
    StatusBarTicker ticker;
    ticker.Init(parent.window, kStatusControlId, server_.Url(), kKeys, kWhite, kRed);
    ticker.Start();
    EXPECT_EQ(RunToEnd(ticker), 0u);
    std::lock_guard<std::mutex> hold(g_seenLock);
    EXPECT_EQ(g_composed, c.compositions);
  }
}

TEST_F(TickerThreadTest, AFileOfOneMebibyteIsShown) {
  const std::string file = TickerFileOfSize(TickerFile(60, "News"), 1024 * 1024);
  ASSERT_EQ(file.size(), 1024u * 1024u);
  server_.Answer(file);
  TickerTestWindow parent(200, 16);
  StatusBarTicker ticker;
  ticker.Init(parent.window, kStatusControlId, server_.Url(), kKeys, kWhite, kRed);
  ticker.Start();
  EXPECT_TRUE(PumpUntil([] { return !Painted().empty() || g_ended > 0; }, 60000));
  ASSERT_FALSE(Painted().empty()) << ticker.lastError;
  EXPECT_EQ(Painted()[0], "News");
  EXPECT_TRUE(ticker.Stop(10000));
}

// A download that never ends is cut off once it passes the size limit, and nothing of it is
// kept: neither in the web cache nor as a file of our own.
TEST_F(TickerThreadTest, AnEndlessDownloadIsCutOffAndKeepsNoCopy) {
  const long long cacheBefore = WebCacheBytes();
  const int tempFiles = CountTempFiles();
  server_.AnswerEndlessly();
  TickerTestWindow parent(200, 16);
  StatusBarTicker ticker;
  ticker.Init(parent.window, kStatusControlId, server_.Url(), kKeys, kWhite, kRed);
  ticker.Start();
  EXPECT_EQ(RunToEnd(ticker), 1u);
  EXPECT_EQ(ticker.lastError, "Failed to download ticker file");
  EXPECT_TRUE(server_.WaitForEndlessClosed(1, 30000));  // the connection was let go
  std::printf("endless download: %lld bytes sent before the ticker let go\n",
              server_.EndlessBytesSent());
  EXPECT_LT(WebCacheBytes() - cacheBefore, 1024 * 1024);
  EXPECT_EQ(CountTempFiles(), tempFiles);
  EXPECT_EQ(parent.Ticker(), nullptr);
}

TEST_F(TickerThreadTest, ScrollsAnOverflowingTextOneCharacterPerPaint) {
  const std::string text = "Tournament tonight in the master room";
  server_.Answer(TickerFile(60, text));
  TickerTestWindow parent(71, 14);
  StatusBarTicker ticker;
  ticker.Init(parent.window, kStatusControlId, server_.Url(), kKeys, kWhite, kRed);
  ticker.Start();

  const std::size_t paints = text.size() + 2;
  ASSERT_TRUE(PumpUntil([&] { return Painted().size() >= paints; }, 60000));
  const std::vector<std::string> lines = Painted();
  std::size_t wrapped = 0;  // paints of the first round whose tail the text follows again
  bool wrapping = false;
  for (std::size_t i = 0; i < paints; ++i) {
    SCOPED_TRACE(i);
    const std::size_t offset = i % text.size();
    if (offset == 0) wrapping = false;
    const std::string tail = text.substr(offset);
    const std::string& line = lines[i];
    if (line == tail + " ... " + text) {
      wrapping = true;
      if (i < text.size()) ++wrapped;
    } else {
      EXPECT_EQ(line, tail);
      EXPECT_FALSE(wrapping);  // once the tail is short, it stays so until the round ends
    }
  }
  EXPECT_GT(wrapped, 0u);
  EXPECT_LT(wrapped, text.size() - 1);

  // Stop, as the program's exit does it, closes the running window at once.
  DWORD result = 99;
  EXPECT_TRUE(ticker.Stop(10000, &result));
  EXPECT_EQ(result, 0u);
  EXPECT_EQ(parent.Ticker(), nullptr);
}

TEST_F(TickerThreadTest, EndsWithItsParentWindow) {
  server_.Answer(TickerFile(60, "News"));
  TickerTestWindow parent(200, 16);
  StatusBarTicker ticker;
  ticker.Init(parent.window, kStatusControlId, server_.Url(), kKeys, kWhite, kRed);
  ticker.Start();
  ASSERT_TRUE(PumpUntil([] { return !Painted().empty(); }, 30000));
  DestroyWindow(parent.window);
  EXPECT_EQ(RunToEnd(ticker), 0u);
  EXPECT_EQ(ticker.lastError, "");
}

TEST_F(TickerThreadTest, NothingValidNowShowsNothing) {
  server_.Answer(TickerFile(0, "no seconds") + TickerFile(60, "other key", "all"));
  TickerTestWindow parent(200, 16);
  StatusBarTicker ticker;
  ticker.Init(parent.window, kStatusControlId, server_.Url(), kKeys, kWhite, kRed);
  ticker.Start();
  EXPECT_EQ(RunToEnd(ticker), 0u);
  EXPECT_TRUE(Painted().empty());
  EXPECT_EQ(parent.Ticker(), nullptr);
}

BOOL WINAPI FailingGetWindowRect(HWND, LPRECT) { return FALSE; }

LRESULT CALLBACK RefusingWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) return FALSE;
  return DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(TickerThreadTest, EachFailureEndsTheThreadWithItsTextAndShowsNothing) {
  enum class Fault { kNone, kClosedPort, kNotFound, kNoParent, kNoRect, kNoWindow };
  struct Row {
    const char* name;
    Fault fault;
    std::string file;
    int controlId;
    const char* error;
  };
  const std::string good = TickerFile(60, "News");
  const Row rows[] = {
      {"nobody listens", Fault::kClosedPort, good, kStatusControlId,
       "Failed to download ticker file"},
      {"file over 1 MiB", Fault::kNone, TickerFileOfSize(good, 1024 * 1024 + 1), kStatusControlId,
       "Failed to download ticker file"},
      {"server answers 404", Fault::kNotFound, good, kStatusControlId,
       "Failed to download ticker file"},
      {"empty file", Fault::kNone, "", kStatusControlId, "Ticker file is empty"},
      {"no complete record", Fault::kNone, good.substr(0, good.rfind("News")), kStatusControlId,
       "Ticker file is empty"},
      {"no such control", Fault::kNone, good, 1011, "Wrong resource ID or window handle"},
      {"no parent window", Fault::kNoParent, good, kStatusControlId,
       "Wrong resource ID or window handle"},
      {"control rectangle unreadable", Fault::kNoRect, good, kStatusControlId,
       "Failed to get size of the status bar"},
      {"window refused", Fault::kNoWindow, good, kStatusControlId,
       "Failed to create ticker window"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetUp();
    server_.Answer(row.file, row.fault == Fault::kNotFound ? 404 : 200);
    TickerTestWindow parent(200, 16);
    const std::string url =
        row.fault == Fault::kClosedPort ? TestHttpServer::ClosedPortUrl() : server_.Url();
    if (row.fault == Fault::kNoRect) g_tickerTestHooks.getWindowRect = FailingGetWindowRect;
    if (row.fault == Fault::kNoWindow) {
      // A class of that name that refuses its windows takes the ticker's place.
      UnregisterClassA(kTickerWindowClass, GetModuleHandleA(nullptr));
      WNDCLASSA refusing = {};
      refusing.lpfnWndProc = RefusingWndProc;
      refusing.hInstance = GetModuleHandleA(nullptr);
      refusing.lpszClassName = kTickerWindowClass;
      ASSERT_NE(RegisterClassA(&refusing), 0);
    }
    StatusBarTicker ticker;
    ticker.Init(row.fault == Fault::kNoParent ? nullptr : parent.window, row.controlId, url, kKeys,
                kWhite, kRed);
    ticker.Start();
    EXPECT_EQ(RunToEnd(ticker), 1u);
    EXPECT_EQ(ticker.lastError, row.error);
    EXPECT_TRUE(Painted().empty());
    EXPECT_EQ(parent.Ticker(), nullptr);
    if (row.fault == Fault::kNoWindow) {
      UnregisterClassA(kTickerWindowClass, GetModuleHandleA(nullptr));
    }
  }
  EXPECT_EQ(TickerThreadProc(nullptr), 1u);
}

// Stop as the program calls it at exit, with 1000 ms, during a download that hangs or never
// ends: the thread has ended when Stop returns (it takes tens of ms; 1000 ms leaves room for a
// busy machine, while a download that holds the stop takes all of it).
TEST_F(TickerThreadTest, StopWithTheProgramsWaitEndsAHangingOrEndlessDownload) {
  for (const bool endless : {false, true}) {
    SCOPED_TRACE(endless ? "endless" : "stalled");
    SetUp();
    TestHttpServer server;
    if (endless) {
      server.AnswerEndlessly();
    } else {
      server.Stall();
    }
    TickerTestWindow parent(200, 16);
    // The ticker lives in storage the test can inspect after destroying it.
    alignas(StatusBarTicker) unsigned char storage[sizeof(StatusBarTicker)];
    StatusBarTicker* ticker = new (storage) StatusBarTicker();
    ticker->Init(parent.window, kStatusControlId, server.Url(), kKeys, kWhite, kRed);
    ticker->Start();
    ASSERT_TRUE(server.WaitForRequests(1, 30000));

    DWORD result = 99;
    const DWORD begin = GetTickCount();
    EXPECT_TRUE(ticker->Stop(1000, &result)) << "the thread still ran 1000 ms after Stop";
    std::printf("%s download: Stop returned after %lu ms\n", endless ? "endless" : "stalled",
                GetTickCount() - begin);
    EXPECT_EQ(result, 1u);
    ticker->~StatusBarTicker();
    unsigned char destroyed[sizeof(storage)];
    std::memcpy(destroyed, storage, sizeof(storage));

    // The download goes on once the server lets go; whatever the thread then finds, it must
    // not write into the destroyed object.
    if (endless) {
      EXPECT_TRUE(server.WaitForEndlessClosed(1, 30000));
    } else {
      server.ReleaseStalled();
    }
    ASSERT_TRUE(PumpUntil([] { return g_ended > 0; }, 120000));
    EXPECT_EQ(std::memcmp(storage, destroyed, sizeof(storage)), 0);
    EXPECT_EQ(parent.Ticker(), nullptr);
  }
}

// The program's exit during a download that hangs or never ends: a child process runs the
// ticker as the program does and exits on a signal. It ends with 0 (its Stop of 1000 ms saw
// the thread end) within 2 s of the signal, far above the tens of ms it takes, so only a
// download that holds the exit reaches the bound; and it leaves no file behind.
TEST(TickerExit, AHangingOrEndlessDownloadDoesNotHoldTheExit) {
  TestHttpServer server;
  char self[MAX_PATH];
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  std::string child = self;
  child = child.substr(0, child.find_last_of("\\/") + 1) + "ticker_exit_child.exe";
  const char* runsText = std::getenv("TICKER_STALLED_EXITS");
  const int runs = runsText ? std::atoi(runsText) : 3;
  const int tempFiles = CountTempFiles();
  int requests = 0;
  for (const bool endless : {false, true}) {
    const char* const mode = endless ? "endless" : "stalled";
    SCOPED_TRACE(mode);
    if (endless) {
      server.AnswerEndlessly();
    } else {
      server.Stall();
    }
    DWORD slowest = 0;
    for (int run = 1; run <= runs; ++run) {
      SCOPED_TRACE(run);
      const std::string eventName = "ticker-exit-" + std::to_string(GetCurrentProcessId()) + "-" +
                                    mode + std::to_string(run);
      HANDLE exitNow = CreateEventA(nullptr, TRUE, FALSE, eventName.c_str());
      std::string command = "\"" + child + "\" " + server.Url() + " " + eventName;
      STARTUPINFOA startup = {};
      startup.cb = sizeof(startup);
      PROCESS_INFORMATION process = {};
      const BOOL started = CreateProcessA(child.c_str(), &command[0], nullptr, nullptr, FALSE, 0,
                                          nullptr, nullptr, &startup, &process);
      const DWORD startError = GetLastError();
      ASSERT_TRUE(started) << StartFailureText(startError, command);
      ASSERT_TRUE(server.WaitForRequests(++requests, 60000));  // its download runs now
      const DWORD begin = GetTickCount();
      SetEvent(exitNow);
      const DWORD waited = WaitForSingleObject(process.hProcess, 10000);
      const DWORD took = GetTickCount() - begin;
      DWORD code = 99;
      GetExitCodeProcess(process.hProcess, &code);
      if (waited != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
      EXPECT_EQ(waited, WAIT_OBJECT_0);
      EXPECT_LE(took, 2000u) << "the exit took " << took << " ms";
      EXPECT_EQ(code, 0u) << (code == 4   ? "its Stop(1000) found the thread still running"
                              : code == 3 ? "it could not open the exit event"
                                          : "");
      EXPECT_EQ(CountTempFiles(), tempFiles);
      if (took > slowest) slowest = took;
      std::printf("%s exit %d: exit code %lu after %lu ms\n", mode, run, code, took);
      CloseHandle(process.hThread);
      CloseHandle(process.hProcess);
      CloseHandle(exitNow);
    }
    std::printf("slowest of %d %s exits: %lu ms\n", runs, mode, slowest);
  }
}

}  // namespace
