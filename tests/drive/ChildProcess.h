#pragma once
// A program of the tests' own build run as a child process with a time limit, so that a
// hang or a crash is a failure and never a silent pass.
#include <windows.h>

#include <string>
#include <vector>

// Windows form of a path from the build (wine maps the Unix root to Z:).
std::string WindowsPath(const std::string& path);
// A fresh file name in the temporary folder.
std::string TempFile(const std::string& prefix);
std::string ReadFileText(const std::string& path);
std::vector<std::string> ReadLines(const std::string& path);

class ChildProcess {
public:
  ChildProcess() = default;
  ~ChildProcess();  // ends the child if it still runs
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts exe with the arguments; its standard output and error go to outputFile when
  // one is given.
  bool Start(const std::string& exe, const std::vector<std::string>& args,
             const std::string& outputFile = std::string());
  // Why the last Start failed.
  const std::string& StartError() const { return m_startError; }
  // Waits up to timeoutMs, pumping messages. True when it ended; its code in *exitCode.
  bool Wait(DWORD timeoutMs, DWORD* exitCode);
  void Kill();
  bool Running() const;

private:
  PROCESS_INFORMATION m_info = {};
  std::string m_startError;
};
