/*
 * Opens one small topmost window that shows which source asked for a report and the game window's
 * title, with a Close button. OpenBugReportWindow reuses an open one, registers the class once per
 * module, formats the message and passes it as the creation parameter. The window procedure builds
 * the static text and the button from it during WM_CREATE and destroys the window when Close is
 * clicked.
 */
#include "support/BugReportWindow.h"

#include <cstdio>

#include "support/ZimbrelSupport.h"

namespace {

const int kClientWidth = 320;
const int kClientHeight = 120;
const int kCloseButtonId = IDCANCEL;

void SetChildFont(HWND child) {
  SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
               FALSE);
}

LRESULT CALLBACK BugReportProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
      // WM_CREATE is sent inside CreateWindowExA, so the caller's text buffer is still alive here.
      const char* text = static_cast<const char*>(create->lpCreateParams);
      SetChildFont(CreateWindowExA(0, "STATIC", text, WS_CHILD | WS_VISIBLE | SS_LEFT, 12, 12,
                                   kClientWidth - 24, 64, window, nullptr, create->hInstance,
                                   nullptr));
      // The button, 80 x 24 at 228, 84, sits 12 pixels from the right and bottom edges of the 320
      // x 120 client area.
      SetChildFont(CreateWindowExA(0, "BUTTON", "Close",
                                   WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                                   kClientWidth - 92, kClientHeight - 36, 80, 24, window,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(kCloseButtonId)),
                                   create->hInstance, nullptr));
      return 0;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == kCloseButtonId) {
        DestroyWindow(window);
        return 0;
      }
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

bool RegisterBugReportClass(HINSTANCE module) {
  WNDCLASSEXA existing = {};
  existing.cbSize = sizeof(existing);
  // A class that is already registered is reused, so later calls do not fail on a second
  // registration.
  if (GetClassInfoExA(module, ZIMBREL_BUG_REPORT_CLASS, &existing)) return true;
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = &BugReportProc;
  wc.hInstance = module;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = ZIMBREL_BUG_REPORT_CLASS;
  return RegisterClassExA(&wc) != 0;
}

}  // namespace

HWND OpenBugReportWindow(HINSTANCE module, const char* source, HWND gameWindow) {
  // Only one report window at a time: an open one is brought forward and returned.
  HWND open = FindWindowA(ZIMBREL_BUG_REPORT_CLASS, ZIMBREL_BUG_REPORT_TITLE);
  if (open != nullptr) {
    SetForegroundWindow(open);
    return open;
  }
  if (!RegisterBugReportClass(module)) return nullptr;

  char title[128] = "none";
  if (gameWindow != nullptr && IsWindow(gameWindow)) {
    title[0] = '"';
    // At most 125 characters are copied, so the closing quote and the terminator still fit at
    // indices 126 and 127. A window titled Table 3 gives "Table 3" with the quotes.
    int length = GetWindowTextA(gameWindow, title + 1, sizeof(title) - 2);
    title[1 + length] = '"';
    title[2 + length] = '\0';
  }
  char text[512];
  std::snprintf(text, sizeof(text),
                "Report from: %s\nGame window: %s\n\nThis build sends no report. Please describe "
                "the problem to the maker's support.",
                source != nullptr ? source : "", title);

  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
  const DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_TOPMOST;
  RECT frame = {0, 0, kClientWidth, kClientHeight};
  // The 320 x 120 client size grows to the outer size for this style, and that outer frame is then
  // centred on the primary screen.
  AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  return CreateWindowExA(exStyle, ZIMBREL_BUG_REPORT_CLASS, ZIMBREL_BUG_REPORT_TITLE, style, x, y,
                         width, height, nullptr, nullptr, module, text);
}
