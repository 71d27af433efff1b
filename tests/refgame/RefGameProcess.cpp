/*
 * Runs the reference game as a child process and lets a test follow it through a log file. Start
 * picks a fresh log name, launches the game with that name added as a --log option, waits for the
 * ready line and reads the main window handle from it. LogLines rereads the whole file on every
 * call, and WaitForLine polls it, so callers pass the line count taken before an action as `from`
 * to see only the later lines. Stop, which the destructor also runs, closes or kills the process
 * and zeroes the handles so Start can run again.
 */
#include "tests/refgame/RefGameProcess.h"

#include <cstdio>
#include <fstream>

#include "tests/common/StartFailure.h"
#include "tools/refgame/RefGameWindow.h"
#include "tools/refgame/WinPictures.h"

#ifndef REFGAME_EXE
#error "REFGAME_EXE must name glimmox-refgame.exe"
#endif

namespace refcheck {
namespace {

// The build passes a Unix path under wine; the Z: drive is the Unix root there.
std::string ExePath() {
  // A leading slash marks a Unix path: each slash becomes a backslash and Z: goes in front, so
  // /opt/g.exe becomes Z:\opt\g.exe; any other path is used as given.
  std::string path = REFGAME_EXE;
  if (!path.empty() && path[0] == '/') {
    for (char& c : path)
      if (c == '/') c = '\\';
    path = "Z:" + path;
  }
  return path;
}

// Each argument is wrapped in double quotes, with a backslash before every quote inside it, so
// that spaces stay within one argument.
std::string Quote(const std::string& arg) {
  std::string out = "\"";
  for (char c : arg) {
    if (c == '"') out += '\\';
    out += c;
  }
  return out + "\"";
}

// On failure *error says why.
bool StartProcess(const std::vector<std::string>& options, PROCESS_INFORMATION* pi,
                  std::string* error) {
  // CreateProcessA may write into its command line, so it gets a writable, null-terminated copy
  // and not the string's own buffer.
  std::string command = Quote(ExePath());
  for (const std::string& o : options) command += " " + Quote(o);
  std::vector<char> buffer(command.begin(), command.end());
  buffer.push_back('\0');
  STARTUPINFOA si{};
  si.cb = sizeof(si);
  if (CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                     pi))
    return true;
  *error = StartFailureText(command);
  return false;
}

}  // namespace

RefGameProcess::~RefGameProcess() { Stop(); }

bool RefGameProcess::Start(const std::vector<std::string>& options, std::string* error) {
  // The name carries this process's id, which wine hands out again in a long run: a log left
  // behind by a game still running cannot be deleted, and must never pass for this game's.
  static int counter = 0;
  for (;;) {
    // A name is usable when an old file of that name was deleted or none existed. The counter is
    // shared by every Start in this test process, so once it passes 1000, one undeletable file
    // ends Start with an error.
    m_logPath = TempPath("refgame-" + std::to_string(++counter) + ".log");
    if (DeleteFileA(m_logPath.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND) break;
    if (counter > 1000) {
      *error = "no free log name in " + TempPath("");
      return false;
    }
  }
  std::vector<std::string> all = options;
  all.push_back("--log");
  all.push_back(m_logPath);
  if (!StartProcess(all, &m_process, error)) return false;
  int ready = WaitForLine({"event=ready"}, 20000);
  if (ready < 0) {
    *error = Running() ? "no ready line within 20 s" : "the game ended before it was ready";
    return false;
  }
  // The ready line carries the main window handle as hexadecimal text; strtoull gives 0 for text
  // it cannot read, and IsWindow then rejects it.
  std::string hwnd = LogField(LogLines()[ready], "hwnd");
  m_main = reinterpret_cast<HWND>(static_cast<uintptr_t>(std::strtoull(hwnd.c_str(), nullptr, 16)));
  if (!IsWindow(m_main)) {
    *error = "no game window " + hwnd;
    return false;
  }
  // Let the window reach the screen before anyone captures it.
  DWORD start = GetTickCount();
  while (GetTickCount() - start < 500) Sleep(20);
  return true;
}

void RefGameProcess::Stop() {
  if (!m_process.hProcess) return;
  if (Running()) {
    // WM_CLOSE asks the game to close itself; after 5 seconds without an exit it is terminated
    // with code 99 and given another 5 seconds.
    if (m_main && IsWindow(m_main)) PostMessageA(m_main, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(m_process.hProcess, 5000) != WAIT_OBJECT_0) {
      TerminateProcess(m_process.hProcess, 99);
      WaitForSingleObject(m_process.hProcess, 5000);
    }
  }
  CloseHandle(m_process.hThread);
  CloseHandle(m_process.hProcess);
  // Zeroing the handles makes a second Stop, such as the destructor's, return at once.
  m_process = PROCESS_INFORMATION{};
  m_main = nullptr;
}

bool RefGameProcess::Running() const {
  return m_process.hProcess && WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT;
}

DWORD RefGameProcess::ExitCode() const {
  DWORD code = STILL_ACTIVE;
  if (m_process.hProcess) GetExitCodeProcess(m_process.hProcess, &code);
  return code;
}

std::vector<std::string> RefGameProcess::LogLines() const {
  std::vector<std::string> lines;
  // A missing file gives no lines; blank lines are dropped, so an index keeps naming the same line
  // as the file grows.
  std::ifstream in(m_logPath);
  std::string line;
  while (std::getline(in, line))
    if (!line.empty()) lines.push_back(line);
  return lines;
}

int RefGameProcess::WaitForLine(const std::vector<std::string>& parts, DWORD timeoutMs,
                                int from) const {
  DWORD start = GetTickCount();
  for (;;) {
    std::vector<std::string> lines = LogLines();
    // Each round rereads the file; a line matches when it contains every part as a substring. The
    // time check follows a full scan, so a zero timeout still checks once.
    for (int i = from; i < static_cast<int>(lines.size()); ++i) {
      bool all = true;
      for (const std::string& p : parts) all = all && lines[i].find(p) != std::string::npos;
      if (all) return i;
    }
    if (GetTickCount() - start >= timeoutMs) return -1;
    Sleep(25);
  }
}

int RunRefGameToEnd(const std::vector<std::string>& options, DWORD timeoutMs) {
  PROCESS_INFORMATION pi{};
  std::string error;
  if (!StartProcess(options, &pi, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return -1;
  }
  int result = -1;
  if (WaitForSingleObject(pi.hProcess, timeoutMs) == WAIT_OBJECT_0) {
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    result = static_cast<int>(code);
  } else {
    TerminateProcess(pi.hProcess, 99);
    WaitForSingleObject(pi.hProcess, 5000);
  }
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return result;
}

std::string LogField(const std::string& line, const std::string& key) {
  // The key is matched with a space before it and = after it, so in "a x=1 cx=2" the key x gives
  // 1, not 2; the value runs to the next space or to the end of the line.
  std::string k = " " + key + "=";
  size_t at = line.find(k);
  if (at == std::string::npos) return "";
  at += k.size();
  size_t end = line.find(' ', at);
  return line.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

refgame::Image CaptureWindow(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  int w = r.right - r.left, h = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = SelectObject(mem, bitmap);
  BitBlt(mem, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  SelectObject(mem, old);
  refgame::Image image = refgame::ImageFromBitmap(bitmap);
  DeleteObject(bitmap);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  return image;
}

void PostClick(HWND hwnd, int wx, int wy) {
  // Mouse messages carry client coordinates, so the client offset is subtracted; both messages are
  // posted, so the game handles the click later, in its own message loop.
  POINT off = refgame::ClientOffset(hwnd);
  LPARAM at = MAKELPARAM(wx - off.x, wy - off.y);
  PostMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageA(hwnd, WM_LBUTTONUP, 0, at);
}

std::string TempPath(const std::string& name) {
  char dir[MAX_PATH];
  DWORD n = GetTempPathA(MAX_PATH, dir);
  std::string base = n ? std::string(dir, n) : std::string(".\\");
  return base + std::to_string(GetCurrentProcessId()) + "-" + name;
}

}  // namespace refcheck
