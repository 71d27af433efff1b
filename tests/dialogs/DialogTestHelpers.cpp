#include "tests/dialogs/DialogTestHelpers.h"

namespace {
MessageBoxWatch* g_watch = nullptr;
std::string* g_watchCaption = nullptr;
std::vector<std::string>* g_watchTexts = nullptr;
}  // namespace

std::string WindowText(HWND window) {
  char text[1024] = "";
  GetWindowTextA(window, text, sizeof(text));
  return text;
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

MessageBoxWatch::MessageBoxWatch(const char* caption) : m_caption(caption) {
  g_watch = this;
  g_watchCaption = &m_caption;
  g_watchTexts = &m_texts;
  m_timer = SetTimer(nullptr, 0, 20, &MessageBoxWatch::Check);
}

MessageBoxWatch::~MessageBoxWatch() {
  KillTimer(nullptr, m_timer);
  g_watch = nullptr;
}

void CALLBACK MessageBoxWatch::Check(HWND, UINT, UINT_PTR, DWORD) {
  if (g_watch == nullptr)
    return;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM) -> BOOL {
        char className[32] = "";
        GetClassNameA(window, className, sizeof(className));
        if (std::string(className) != "#32770" || !IsWindowVisible(window) ||
            WindowText(window) != *g_watchCaption)
          return TRUE;
        // The message is the box's static that is not its icon.
        std::string text;
        for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
          GetClassNameA(child, className, sizeof(className));
          if (std::string(className) == "Static" && !WindowText(child).empty())
            text += WindowText(child);
        }
        g_watchTexts->push_back(text);
        PostMessageA(window, WM_COMMAND, IDOK, 0);
        return TRUE;
      },
      0);
}
