#pragma once
// Runs glimmox-refgame.exe as a child process for a test: starts it with a log file, waits for
// log lines with a timeout (so a hang is a failure, never a silent pass), finds its windows,
// captures them from the screen and ends the process when the test is done.
#include <windows.h>

#include <string>
#include <vector>

#include "tools/refgame/Frame.h"

namespace refcheck {

class RefGameProcess {
public:
  RefGameProcess() = default;
  RefGameProcess(const RefGameProcess&) = delete;
  RefGameProcess& operator=(const RefGameProcess&) = delete;
  ~RefGameProcess();

  // Starts the game with these options (a --log option is added) and waits for its
  // "event=ready" line. False with a message when it did not come up in time.
  bool Start(const std::vector<std::string>& options, std::string* error);
  // Ends the game: WM_CLOSE, then TerminateProcess when it does not go in time.
  void Stop();
  bool Running() const;
  DWORD ExitCode() const;

  std::vector<std::string> LogLines() const;
  // Waits until a log line from index `from` on contains every one of `parts`; returns its
  // index, or -1 after timeoutMs.
  int WaitForLine(const std::vector<std::string>& parts, DWORD timeoutMs, int from = 0) const;
  int LineCount() const { return static_cast<int>(LogLines().size()); }

  HWND MainWindow() const { return m_main; }

private:
  PROCESS_INFORMATION m_process{};
  std::string m_logPath;
  HWND m_main = nullptr;
};

// Runs the game with these options and waits for it to end; for scenarios that must fail.
// Returns the exit code, or -1 when it did not end within timeoutMs (it is then killed).
int RunRefGameToEnd(const std::vector<std::string>& options, DWORD timeoutMs);

// The value of "key=" in a log line ("" when absent).
std::string LogField(const std::string& line, const std::string& key);

// The window's pixels as the screen shows them, from its outer top-left corner.
refgame::Image CaptureWindow(HWND hwnd);
// Posts a primary-button click at a window-relative point (down, then up).
void PostClick(HWND hwnd, int wx, int wy);
// A file name in the temporary folder, unique to this process.
std::string TempPath(const std::string& name);

}  // namespace refcheck
