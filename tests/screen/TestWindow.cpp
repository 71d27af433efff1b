/*
 * Borderless pop-up windows for tests that do not take activation when shown. Each paint fills the
 * client area white and then copies the bitmap stored in the window's property, if any, at the top
 * left. The constructor, Repaint and the destructor each pump messages for a few milliseconds, so
 * painting and destruction finish before the test goes on.
 */
#include "TestWindow.h"

namespace {

const char* const kBitmapProp = "glimmox.test.bitmap";

// If the class is already registered, registration is skipped, so every later window of that class
// shares the first window procedure.
void RegisterTestClass(const std::string& className, WNDPROC proc) {
  WNDCLASSA info;
  if (GetClassInfoA(GetModuleHandleA(nullptr), className.c_str(), &info)) return;
  ZeroMemory(&info, sizeof(info));
  info.lpfnWndProc = proc;
  info.hInstance = GetModuleHandleA(nullptr);
  info.hCursor = LoadCursor(nullptr, IDC_ARROW);
  info.lpszClassName = className.c_str();
  RegisterClassA(&info);
}

}  // namespace

TestWindow::TestWindow(const std::string& className, const std::string& title, int x, int y,
                       int width, int height, DWORD extraStyle) {
  RegisterTestClass(className, Proc);
  m_window = CreateWindowExA(WS_EX_NOACTIVATE, className.c_str(), title.c_str(), WS_POPUP | extraStyle, x, y,
                             width, height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  // A window created with WS_MINIMIZE is shown minimized without activation; any other window is
  // shown normally.
  ShowWindow(m_window, (extraStyle & WS_MINIMIZE) ? SW_SHOWMINNOACTIVE : SW_SHOW);
  UpdateWindow(m_window);
  PumpTestMessages(20);
}

TestWindow::~TestWindow() {
  if (m_window) {
    RemovePropA(m_window, kBitmapProp);
    DestroyWindow(m_window);
  }
  PumpTestMessages(10);
}

// The window stores the handle but never deletes it. The caller keeps ownership and must keep the
// bitmap alive while it is shown.
void TestWindow::ShowBitmap(HBITMAP bitmap) {
  m_bitmap = bitmap;
  SetPropA(m_window, kBitmapProp, bitmap);
  Repaint();
}

void TestWindow::Repaint() {
  InvalidateRect(m_window, nullptr, FALSE);
  UpdateWindow(m_window);
  PumpTestMessages(20);
}

LRESULT CALLBACK TestWindow::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Background erasing is suppressed, because WM_PAINT fills the whole client area itself.
  if (message == WM_ERASEBKGND) return TRUE;
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    HBITMAP bitmap = static_cast<HBITMAP>(GetPropA(window, kBitmapProp));
    if (bitmap) {
      BITMAP info;
      GetObjectA(bitmap, sizeof(info), &info);
      HDC memory = CreateCompatibleDC(dc);
      HGDIOBJ old = SelectObject(memory, bitmap);
      // The bitmap is copied at its own size; any part past the client area is clipped, and the
      // rest of the window stays white.
      BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
      SelectObject(memory, old);
      DeleteDC(memory);
    }
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// Makes at least one pass even for 0 ms, handling every queued message and then sleeping 1 ms
// until the time has passed.
void PumpTestMessages(int milliseconds) {
  DWORD start = GetTickCount();
  do {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    Sleep(1);
  } while (GetTickCount() - start < static_cast<DWORD>(milliseconds));
}
