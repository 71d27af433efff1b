// ZimbrelTandrel.exe as a process: it shows its main window and ends cleanly on WM_CLOSE.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>

#include <string>
#include <vector>

#include "tests/common/StartFailure.h"

#ifndef ZIMBREL_TANDREL_EXE
#error "ZIMBREL_TANDREL_EXE must name ZimbrelTandrel.exe"
#endif

namespace {

const char kCaption[] = "Zimbrel Tandrel 1.3 - Vorlo version";

// The build passes a Unix path under wine; the Z: drive is the Unix root there.
std::string ExePath() {
  std::string path = ZIMBREL_TANDREL_EXE;
  if (!path.empty() && path[0] == '/') {
    for (char& c : path)
      if (c == '/') c = '\\';
    path = "Z:" + path;
  }
  return path;
}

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

// Starts the program and waits for its main window.
class Program {
public:
  Program() {
    std::string command = "\"" + ExePath() + "\"";
    std::vector<char> buffer(command.begin(), command.end());
    buffer.push_back('\0');
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    const DWORD start = ::GetTickCount();
    if (!::CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &process)) {
      startError = StartFailureText(command);
      return;
    }
    Found found = {process.dwProcessId, nullptr};
    while (found.window == nullptr && ::GetTickCount() - start < 15000) {
      ::EnumWindows(&FindMainWindow, reinterpret_cast<LPARAM>(&found));
      if (found.window == nullptr) ::Sleep(20);
    }
    window = found.window;
    shownAfter = ::GetTickCount() - start;
  }
  ~Program() {
    if (process.hProcess == nullptr) return;
    if (::WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) {
      ::TerminateProcess(process.hProcess, 99);
      ::WaitForSingleObject(process.hProcess, 5000);
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
  }
  bool Started() const { return process.hProcess != nullptr; }

  // WM_CLOSE: the process must end within 2 s with exit code 0.
  void CloseAndExpectCleanEnd() {
    ::PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(::WaitForSingleObject(process.hProcess, 2000), WAIT_OBJECT_0)
        << "still running 2 s after WM_CLOSE";
    DWORD exitCode = STILL_ACTIVE;
    ::GetExitCodeProcess(process.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0u);
  }

  PROCESS_INFORMATION process = {};
  HWND window = nullptr;
  DWORD shownAfter = 0;
  std::string startError;
};

TEST(ProgramTest, ShowsItsWindowAndEndsWithCodeZeroOnClose) {
  Program program;
  ASSERT_TRUE(program.Started()) << program.startError;
  ASSERT_NE(program.window, nullptr) << "no window with the caption of template 102";
  std::printf("window shown %lu ms after the start\n",
              static_cast<unsigned long>(program.shownAfter));
  program.CloseAndExpectCleanEnd();
}

}  // namespace
