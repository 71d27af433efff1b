/*
 * Makes a visible popup parent window with a hidden STATIC child at the status control's id, the
 * spot the ticker lays its window over, plus a message pump for the owning thread. The constructor
 * registers the class, then creates the parent and then the child. Ticker looks up the ticker's
 * window by class among the parent's children, and ControlRect maps the child's screen rectangle
 * into parent client coordinates. PumpUntil drains queued messages, tests its condition and waits
 * briefly for more input.
 */
#include "tests/ticker/TickerTestWindow.h"

#include "app/StatusBarTicker.h"

namespace {

const char kParentClass[] = "TickerTestParent";

void RegisterParentClass() {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
  windowClass.lpszClassName = kParentClass;
  RegisterClassA(&windowClass);  // fails harmlessly from the second window on
}

}  // namespace

TickerTestWindow::TickerTestWindow(int controlWidth, int controlHeight) {
  RegisterParentClass();
  window = CreateWindowExA(0, kParentClass, "Ticker test", WS_POPUP | WS_VISIBLE, 40, 40, 400, 120,
                           nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  // Not visible, as in the main window: the ticker lays its own window over it.
  control = CreateWindowExA(0, "STATIC", "", WS_CHILD, 20, 40, controlWidth, controlHeight, window,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kStatusControlId)),
                            GetModuleHandleA(nullptr), nullptr);
  SetForegroundWindow(window);
  UpdateWindow(window);
}

TickerTestWindow::~TickerTestWindow() {
  if (IsWindow(window)) DestroyWindow(window);
}

HWND TickerTestWindow::Ticker() const {
  // FindWindowExA with a parent searches only its direct children; the IsWindow check returns null
  // once the parent has been destroyed.
  return IsWindow(window) ? FindWindowExA(window, nullptr, kTickerWindowClass, nullptr) : nullptr;
}

RECT TickerTestWindow::ControlRect() const {
  RECT rect;
  GetWindowRect(control, &rect);
  // Both corners are mapped from screen to parent client coordinates, so a control at (20, 40)
  // yields left 20, top 40.
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
  const DWORD begin = GetTickCount();
  for (;;) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    // The condition is tested after draining, so a change made by a dispatched message is seen at
    // once and wins over the timeout.
    if (done()) return true;
    // Unsigned subtraction keeps the elapsed time right across a GetTickCount wraparound.
    if (GetTickCount() - begin >= timeoutMs) return false;
    // The wait lasts at most 10 ms and ends early on any input, so the loop neither spins nor
    // lags.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}
