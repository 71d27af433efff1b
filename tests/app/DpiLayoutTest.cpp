// ZimbrelTandrel.exe started at 96, 120 and 144 dpi: above 96 the window takes the skin's
// size scaled and the board display its fixed rectangle, and the status control under the
// news ticker lies in the window's final client area, where the ticker is laid over it.
//
// Wine reads the screen's resolution once per process from the user's LogPixels value, so the
// test sets it, starts the program, and puts the value back as it found it. The test runs
// alone (RUN_SERIAL): no other program starts while the value is changed.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/common/StartFailure.h"

#ifndef ZIMBREL_TANDREL_EXE
#error "ZIMBREL_TANDREL_EXE must name ZimbrelTandrel.exe"
#endif

namespace {

const char kCaption[] = "Zimbrel Tandrel 1.3 - Vorlo version";
const char kDesktopKey[] = "Control Panel\\Desktop";
const int kStatusControl = 1010;
const int kDisplayControl = 1009;

std::string ExePath() {
  std::string path = ZIMBREL_TANDREL_EXE;
  if (!path.empty() && path[0] == '/') {
    for (char& c : path)
      if (c == '/') c = '\\';
    path = "Z:" + path;
  }
  return path;
}

// The user's LogPixels value for the programs started while this object lives; the value
// found before (or its absence) comes back at the end.
class LogPixelsSetting {
public:
  LogPixelsSetting() {
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, kDesktopKey, 0, nullptr, 0,
                          KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_,
                          nullptr) != ERROR_SUCCESS) {
      key_ = nullptr;
      return;
    }
    DWORD type = 0, size = sizeof(before_);
    had_ = ::RegQueryValueExA(key_, "LogPixels", nullptr, &type, reinterpret_cast<BYTE*>(&before_),
                              &size) == ERROR_SUCCESS &&
           type == REG_DWORD;
  }
  ~LogPixelsSetting() {
    if (key_ == nullptr) return;
    if (had_)
      Set(before_);
    else
      ::RegDeleteValueA(key_, "LogPixels");
    ::RegCloseKey(key_);
  }
  LogPixelsSetting(const LogPixelsSetting&) = delete;
  LogPixelsSetting& operator=(const LogPixelsSetting&) = delete;

  bool Set(DWORD dpi) {
    return key_ != nullptr &&
           ::RegSetValueExA(key_, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi),
                            sizeof(dpi)) == ERROR_SUCCESS;
  }

private:
  HKEY key_ = nullptr;
  bool had_ = false;
  DWORD before_ = 0;
};

struct Found {
  DWORD processId;
  HWND window;
};

BOOL CALLBACK FindMainWindow(HWND window, LPARAM lParam) {
  auto* found = reinterpret_cast<Found*>(lParam);
  DWORD processId = 0;
  ::GetWindowThreadProcessId(window, &processId);
  char caption[64] = "";
  ::GetWindowTextA(window, caption, sizeof(caption));
  if (processId != found->processId || !::IsWindowVisible(window) ||
      std::string(caption) != kCaption)
    return TRUE;
  found->window = window;
  return FALSE;
}

// What the program's main window shows of its layout, in pixels.
struct Layout {
  SIZE window = {};
  RECT client = {};
  RECT status = {};   // client coordinates
  RECT display = {};  // client coordinates
};

RECT ChildRect(HWND dialog, int id) {
  RECT rect = {};
  ::GetWindowRect(::GetDlgItem(dialog, id), &rect);
  ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// Starts the program, reads its layout once its window shows, and closes it. The layout is
// final by then: the window shows after its initialisation has run.
bool RunProgramAndReadLayout(Layout* layout, std::string* error) {
  std::string command = "\"" + ExePath() + "\"";
  std::vector<char> buffer(command.begin(), command.end());
  buffer.push_back('\0');
  STARTUPINFOA startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  if (!::CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
    *error = StartFailureText(command);
    return false;
  }
  Found found = {process.dwProcessId, nullptr};
  const DWORD start = ::GetTickCount();
  while (found.window == nullptr && ::GetTickCount() - start < 15000) {
    ::EnumWindows(&FindMainWindow, reinterpret_cast<LPARAM>(&found));
    if (found.window == nullptr) ::Sleep(20);
  }
  const HWND window = found.window;
  if (window != nullptr) {
    RECT frame;
    ::GetWindowRect(window, &frame);
    layout->window = {frame.right - frame.left, frame.bottom - frame.top};
    ::GetClientRect(window, &layout->client);
    layout->status = ChildRect(window, kStatusControl);
    layout->display = ChildRect(window, kDisplayControl);
    ::PostMessageA(window, WM_CLOSE, 0, 0);
  } else {
    *error = "no main window within 15 s";
  }
  if (::WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) {
    ::TerminateProcess(process.hProcess, 99);
    ::WaitForSingleObject(process.hProcess, 5000);
    if (error->empty()) *error = "still running 10 s after WM_CLOSE";
  }
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return error->empty();
}

std::string Text(const RECT& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
         std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

TEST(DpiLayout, StatusControlInTheFinalClientAtEachResolution) {
  // Coordinates as the program sets them, not scaled for this process.
  ::SetProcessDPIAware();
  const struct {
    DWORD dpi;
    bool resized;
    int windowHeight;  // the skin's 328 rows x 1.18 or x 1.21
  } cases[] = {
      {96, false, 0},
      {120, true, 387},
      {144, true, 396},
  };
  LogPixelsSetting logPixels;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.dpi) + " dpi");
    ASSERT_TRUE(logPixels.Set(c.dpi));
    Layout layout;
    std::string error;
    ASSERT_TRUE(RunProgramAndReadLayout(&layout, &error)) << error;

    const int w = layout.client.right, h = layout.client.bottom;
    if (c.resized) {
      // The skin's 227 columns x 1.03; the display takes its fixed place.
      EXPECT_EQ(layout.window.cx, 233);
      EXPECT_EQ(layout.window.cy, c.windowHeight);
      const RECT display = {8, 11, 8 + 220, 11 + 180};
      EXPECT_TRUE(EqualRect(&layout.display, &display)) << "display " << Text(layout.display);
    } else {
      // The template's own size: the client is the skin's.
      EXPECT_EQ(w, 227);
      EXPECT_EQ(h, 328);
      EXPECT_EQ(layout.display.left, 8);
      EXPECT_EQ(layout.display.top, 11);
    }
    // Placed from the client the window ends with, 71 x 14, inside it.
    const RECT status = {w - 75, h - 17, w - 75 + 71, h - 17 + 14};
    EXPECT_TRUE(EqualRect(&layout.status, &status))
        << "status " << Text(layout.status) << " in a " << w << " x " << h << " client";
    RECT inside;
    EXPECT_TRUE(IntersectRect(&inside, &layout.status, &layout.client) &&
                EqualRect(&inside, &layout.status))
        << "status " << Text(layout.status) << " in a " << w << " x " << h << " client";
  }
}

}  // namespace
