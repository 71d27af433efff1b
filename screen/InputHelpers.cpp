/*
 * Mouse-button state, point arithmetic, a window hit test and an append-only debug log, shared by
 * the rest of the program.
 */
#include "screen/InputHelpers.h"

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

int LogicalButtonKey(int which, bool swapped) {
  bool primary = which == 0;
  // With swapped buttons the primary button is the right one, so which 0 with swapped true gives
  // VK_RBUTTON.
  if (primary) return swapped ? VK_RBUTTON : VK_LBUTTON;
  return swapped ? VK_LBUTTON : VK_RBUTTON;
}

bool IsMouseButtonDown(int which) {
  bool swapped = GetSystemMetrics(SM_SWAPBUTTON) != 0;
  // A negative result means the key's top bit is set, which means the button is down at this
  // moment.
  return GetAsyncKeyState(LogicalButtonKey(which, swapped)) < 0;
}

bool PointsEqual(int x1, int y1, int x2, int y2) { return x1 == x2 && y1 == y2; }

float PointDistance(int x1, int y1, int x2, int y2) {
  // Squares summed in 32 bits as the callers expect; unsigned so a far-off point
  // wraps instead of overflowing.
  uint32_t dx = static_cast<uint32_t>(x2) - static_cast<uint32_t>(x1);
  uint32_t dy = static_cast<uint32_t>(y2) - static_cast<uint32_t>(y1);
  // Example: (0, 0) to (3, 4) gives dx 3, dy 4, s 25 and a distance of 5.0.
  int32_t s = static_cast<int32_t>(dx * dx + dy * dy);
  return static_cast<float>(std::sqrt(static_cast<double>(s)));
}

bool IsPointInWindow(HWND window, int x, int y) {
  RECT rect = {0, 0, 0, 0};
  if (!GetWindowRect(window, &rect)) return false;  // a closed pop-up has no inside
  return x >= 0 && y >= 0 && x < rect.right - rect.left + 1 && y < rect.bottom - rect.top + 1;
}

const char* DebugLogPath() {
  static std::string path;
  if (path.empty()) {
    char module[MAX_PATH] = {0};
    DWORD n = GetModuleFileNameA(nullptr, module, MAX_PATH);
    // A result of MAX_PATH means the name was cut off, so it is dropped, and the log then lands in
    // the current directory.
    std::string dir(module, n < MAX_PATH ? n : 0);
    size_t slash = dir.find_last_of("\\/");
    dir = slash == std::string::npos ? std::string() : dir.substr(0, slash + 1);
    path = dir + "glimmox-debug.log";
  }
  return path.c_str();
}

void DebugLog(const char* format, ...) {
  static bool started = false;
  if (!started) {
    started = true;
    remove(DebugLogPath());
  }
  std::vector<char> line(64 * 1024);
  va_list args;
  va_start(args, format);
  vsnprintf(line.data(), line.size(), format, args);
  va_end(args);
  // The file is opened and closed for each line, so every line is written out before the call
  // returns; a line longer than 64 KiB is cut.
  FILE* file = fopen(DebugLogPath(), "at");
  if (!file) return;
  fprintf(file, "%s\n", line.data());
  fclose(file);
}
