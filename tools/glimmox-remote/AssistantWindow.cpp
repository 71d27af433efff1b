/*
 * Finds the assistant's main window by its exact title and drives it from outside with polling
 * loops: each loop checks a condition every 50 ms until it holds or its time limit passes.
 * Auto-play counts as on while the hint button is disabled, and closing waits on the owning
 * process, not the window.
 */
#include "tools/glimmox-remote/AssistantWindow.h"

#include "resources/ControlIds.h"

namespace {

const char kMainTitle[] = "Zimbrel Tandrel 1.3 - Vorlo version";
const DWORD kPollMs = 50;
const DWORD kPressWaitMs = 1000;

}  // namespace

HWND FindAssistantWindow() {
  HWND window = FindWindowA(nullptr, kMainTitle);
  // Found by its title as soon as it exists; usable once its buttons are there.
  if (window == nullptr || !IsWindowVisible(GetDlgItem(window, IDC_PLAYHINT))) return nullptr;
  return window;
}

HWND WaitForAssistantWindow(DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  HWND window = nullptr;
  // Unsigned subtraction keeps the elapsed time right even when GetTickCount wraps around.
  while ((window = FindAssistantWindow()) == nullptr && GetTickCount() - start < timeoutMs)
    Sleep(kPollMs);
  return window;
}

bool IsAutoPlayOn(HWND assistant) { return !IsWindowEnabled(GetDlgItem(assistant, IDC_PLAYHINT)); }

bool PressAutoPlay(HWND assistant, int attempts) {
  for (int attempt = 0; attempt < attempts && !IsAutoPlayOn(assistant); ++attempt) {
    RECT r;
    GetWindowRect(GetDlgItem(assistant, IDC_AUTOPLAY), &r);
    // The click lands wherever the cursor is, because SendInput is given no MOUSEEVENTF_ABSOLUTE,
    // so the real cursor is moved first.
    SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_MOUSE;
    in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, in, sizeof(INPUT));
    const DWORD start = GetTickCount();
    while (!IsAutoPlayOn(assistant) && GetTickCount() - start < kPressWaitMs) Sleep(kPollMs);
  }
  return IsAutoPlayOn(assistant);
}

CloseResult CloseAssistant(HWND assistant, DWORD timeoutMs) {
  CloseResult result;
  DWORD processId = 0;
  GetWindowThreadProcessId(assistant, &processId);
  // SYNCHRONIZE lets WaitForSingleObject wait on the process. Without a handle the result stays
  // ended=false, ms=0.
  HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (process == nullptr) return result;
  const DWORD start = GetTickCount();
  PostMessageA(assistant, WM_CLOSE, 0, 0);
  result.ended = WaitForSingleObject(process, timeoutMs) == WAIT_OBJECT_0;
  result.ms = GetTickCount() - start;
  if (result.ended) GetExitCodeProcess(process, &result.exitCode);
  CloseHandle(process);
  return result;
}
