/*
 * Runs a program of the tests' build as a child process and reads back the files it wrote. Start
 * builds a quoted command line, can send the child's standard output and error into a file, and
 * keeps the process and thread handles in m_info. Wait, Running and Kill all work on that process
 * handle. The destructor kills a child that still runs and then closes both handles. The free
 * helpers turn a build path into a Windows path, make fresh temporary file names, and read a file
 * whole or as lines.
 */
#include "tests/drive/ChildProcess.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "screen/MouseInput.h"
#include "tests/common/StartFailure.h"

std::string WindowsPath(const std::string& path) {
  std::string out = path;
  for (char& c : out)
    if (c == '/') c = '\\';
  // "/home/x" becomes "\home\x" and then "Z:\home\x"; a relative path gets no drive letter.
  if (!path.empty() && path[0] == '/') out = "Z:" + out;
  return out;
}

std::string TempFile(const std::string& prefix) {
  char dir[MAX_PATH] = {0};
  GetTempPathA(MAX_PATH, dir);
  char name[MAX_PATH] = {0};
  // With 0 as the unique number, GetTempFileNameA also creates the empty file, so the name stays
  // taken until the caller deletes it.
  GetTempFileNameA(dir, prefix.c_str(), 0, name);
  return name;
}

std::string ReadFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::istringstream in(ReadFileText(path));
  std::string line;
  while (std::getline(in, line)) {
    // Drops a trailing carriage return, so a file with CRLF endings gives the same lines as one
    // with LF endings.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

ChildProcess::~ChildProcess() {
  if (Running()) Kill();
  if (m_info.hThread) CloseHandle(m_info.hThread);
  if (m_info.hProcess) CloseHandle(m_info.hProcess);
}

bool ChildProcess::Start(const std::string& exe, const std::vector<std::string>& args,
                         const std::string& outputFile) {
  std::string command = "\"" + exe + "\"";
  // Each argument is wrapped in quotes, so an argument with spaces reaches the child as one
  // argument.
  for (const std::string& a : args) command += " \"" + a + "\"";
  STARTUPINFOA si = {};
  si.cb = sizeof(si);
  HANDLE out = INVALID_HANDLE_VALUE;
  if (!outputFile.empty()) {
    // The handle must be inheritable, because the child gets it through STARTF_USESTDHANDLES.
    SECURITY_ATTRIBUTES sa = {sizeof(sa), nullptr, TRUE};
    out = CreateFileA(outputFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa,
                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE) {
      m_startError = "cannot open " + outputFile + " for the child's output, error " +
                     std::to_string(GetLastError());
      return false;
    }
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = out;
    si.hStdError = out;
  }
  // CreateProcessA may write into its command line, so it gets a writable, null-ended copy.
  std::vector<char> line(command.begin(), command.end());
  line.push_back('\0');
  // Handles are inherited only when output is redirected.
  BOOL ok = CreateProcessA(nullptr, line.data(), nullptr, nullptr, out != INVALID_HANDLE_VALUE, 0,
                           nullptr, nullptr, &si, &m_info);
  if (!ok) m_startError = StartFailureText(command);
  // The child holds its own inherited handle, so closing the parent's copy leaves the file open
  // until the child ends.
  if (out != INVALID_HANDLE_VALUE) CloseHandle(out);
  return ok != FALSE;
}

bool ChildProcess::Wait(DWORD timeoutMs, DWORD* exitCode) {
  if (!m_info.hProcess) return false;
  DWORD start = GetTickCount();
  while (WaitForSingleObject(m_info.hProcess, 0) == WAIT_TIMEOUT) {
    // Unsigned subtraction keeps the elapsed time right even when the tick count wraps around.
    if (GetTickCount() - start >= timeoutMs) return false;
    // Messages are pumped between polls, so the test's own windows keep answering while it waits.
    WaitWithMessages(20);
  }
  DWORD code = 0;
  GetExitCodeProcess(m_info.hProcess, &code);
  if (exitCode) *exitCode = code;
  return true;
}

void ChildProcess::Kill() {
  if (!m_info.hProcess) return;
  TerminateProcess(m_info.hProcess, 99);
  // Waits up to 5 seconds so that the process has ended before its handles are closed.
  WaitForSingleObject(m_info.hProcess, 5000);
}

bool ChildProcess::Running() const {
  return m_info.hProcess && WaitForSingleObject(m_info.hProcess, 0) == WAIT_TIMEOUT;
}
