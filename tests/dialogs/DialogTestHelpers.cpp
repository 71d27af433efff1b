/*
 * Reads window texts and class names, masks the host of a web address, pumps this thread's
 * messages for a while, and reports newly visible top-level windows of the thread. Each
 * WindowWatch joins a thread-wide chain headed by g_innermostWatch and puts the outer head back
 * when destroyed, so watches must end in reverse order of creation. A 20 ms thread timer scans
 * every watch in the chain. MessageBoxWatch reads and closes boxes through its own WindowWatch.
 */
#include "tests/dialogs/DialogTestHelpers.h"

namespace {

WindowWatch* g_innermostWatch = nullptr;

BOOL CALLBACK CollectShown(HWND window, LPARAM list) {
  if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

}  // namespace

std::string WindowText(HWND window) {
  char text[1024] = "";
  GetWindowTextA(window, text, sizeof(text));
  return text;
}

std::string ClassName(HWND window) {
  char name[64] = "";
  GetClassNameA(window, name, sizeof(name));
  return name;
}

std::string WithHostAsPlaceholder(const std::string& address, std::string* host) {
  if (host != nullptr) host->clear();
  const size_t scheme = address.find("://");
  if (scheme == std::string::npos) return address;
  const size_t start = scheme + 3;
  const size_t path = address.find('/', start);
  if (path == start || start == address.size()) return address;
  if (host != nullptr) *host = address.substr(start, path - start);
  return address.substr(0, start) + "<host>" +
         (path == std::string::npos ? "" : address.substr(path));
}

void PumpMessages(int milliseconds) {
  DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
  do {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Sleep(5);
  } while (static_cast<int>(end - GetTickCount()) > 0);
}

WindowWatch::WindowWatch(std::function<void(HWND)> onShown) : m_onShown(std::move(onShown)) {
  Scan(false);
  m_outer = g_innermostWatch;
  g_innermostWatch = this;
  m_timer = SetTimer(nullptr, 0, 20, &WindowWatch::Check);
}

WindowWatch::~WindowWatch() {
  KillTimer(nullptr, m_timer);
  g_innermostWatch = m_outer;
}

// Every watch of the thread looks, whichever timer fired.
void CALLBACK WindowWatch::Check(HWND, UINT, UINT_PTR, DWORD) {
  for (WindowWatch* watch = g_innermostWatch; watch != nullptr; watch = watch->m_outer)
    watch->Scan(true);
}

void WindowWatch::Scan(bool report) {
  std::vector<HWND> shown;
  EnumThreadWindows(GetCurrentThreadId(), &CollectShown, reinterpret_cast<LPARAM>(&shown));
  for (HWND window : shown) {
    // An already seen window fails the insert; with report false, windows are only recorded.
    if (!m_seen.insert(window).second || !report) continue;
    m_onShown(window);
  }
}

MessageBoxWatch::MessageBoxWatch(const char* caption)
    : m_caption(caption), m_watch([this](HWND window) {
        if (ClassName(window) != "#32770" || WindowText(window) != m_caption) return;
        // The message is the box's static that is not its icon.
        std::string text;
        for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
          if (ClassName(child) == "Static") text += WindowText(child);
        m_texts.push_back(text);
        PostMessageA(window, WM_COMMAND, IDOK, 0);
      }) {}
