/*
 * Creates and drives popup windows that the tests own. The constructor registers the class and
 * passes this as the create parameter. Proc stores that pointer in GWLP_USERDATA on WM_NCCREATE so
 * later messages reach Handle, and clears it on WM_NCDESTROY so nothing reaches the object once
 * the window is gone. Handle offers each message to the listener first, then paints white with the
 * given bitmap at the top-left. Each step that changes the display ends with PumpTestMessages, so
 * paints have run before a test looks.
 */
#include "tests/common/TestWindow.h"

namespace {

void RegisterTestClass(const std::string& className, WNDPROC proc) {
  WNDCLASSA info;
  // A class already registered under this name is reused as it is, together with whatever
  // procedure it was registered with.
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
                       int width, int height, DWORD extraStyle, DWORD extendedStyle) {
  RegisterTestClass(className, Proc);
  m_window =
      CreateWindowExA(extendedStyle, className.c_str(), title.c_str(), WS_POPUP | extraStyle, x, y,
                      width, height, nullptr, nullptr, GetModuleHandleA(nullptr), this);
  // A window with the WS_MINIMIZE style is shown without taking the activation.
  ShowWindow(m_window, (extraStyle & WS_MINIMIZE) ? SW_SHOWMINNOACTIVE : SW_SHOW);
  UpdateWindow(m_window);
  PumpTestMessages(20);
}

TestWindow::~TestWindow() { Destroy(); }

void TestWindow::Destroy() {
  if (!m_window) return;
  DestroyWindow(m_window);
  m_window = nullptr;
  PumpTestMessages(10);
}

void TestWindow::ShowBitmap(HBITMAP bitmap) {
  m_bitmap = bitmap;
  Repaint();
}

void TestWindow::Repaint() {
  InvalidateRect(m_window, nullptr, FALSE);
  UpdateWindow(m_window);
  PumpTestMessages(20);
}

void TestWindow::RaiseToTop() {
  SetWindowPos(m_window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

LRESULT CALLBACK TestWindow::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const CREATESTRUCTA* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  TestWindow* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  // self was read before this clear, so WM_NCDESTROY itself still reaches Handle.
  if (message == WM_NCDESTROY) SetWindowLongPtrA(window, GWLP_USERDATA, 0);
  if (!self) return DefWindowProcA(window, message, wParam, lParam);
  if (!self->m_window) self->m_window = window;  // messages of CreateWindowExA itself
  return self->Handle(message, wParam, lParam);
}

LRESULT TestWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_listener && m_listener(message, wParam, lParam)) return 0;
  // Background erasing is skipped because WM_PAINT fills the whole client area itself.
  if (message == WM_ERASEBKGND) return TRUE;
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_window, &paint);
    RECT client;
    GetClientRect(m_window, &client);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    if (m_bitmap) {
      BITMAP info;
      GetObjectA(m_bitmap, sizeof(info), &info);
      HDC memory = CreateCompatibleDC(dc);
      HGDIOBJ old = SelectObject(memory, m_bitmap);
      // A bitmap larger than the client area is clipped; a smaller one leaves white to its right
      // and below it.
      BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
      SelectObject(memory, old);
      DeleteDC(memory);
    }
    EndPaint(m_window, &paint);
    return 0;
  }
  return DefWindowProcA(m_window, message, wParam, lParam);
}

void PumpTestMessages(int milliseconds) {
  DWORD start = GetTickCount();
  // The loop runs at least once, even for milliseconds <= 0. Unsigned subtraction of tick counts
  // stays correct across a GetTickCount wrap.
  do {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    Sleep(1);
  } while (GetTickCount() - start < static_cast<DWORD>(milliseconds));
}
