#include "screen/MouseInput.h"

#include <cstdlib>

namespace {

INPUT MouseRecord(DWORD flags) {
  INPUT input;
  ZeroMemory(&input, sizeof(input));
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  return input;
}

void SendMouseFlags(DWORD flags) {
  INPUT input = MouseRecord(flags);
  SendInput(1, &input, sizeof(INPUT));
}

const DWORD kDownFlags[3] = {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_MIDDLEDOWN};
const DWORD kUpFlags[3] = {MOUSEEVENTF_LEFTUP, MOUSEEVENTF_RIGHTUP, MOUSEEVENTF_MIDDLEUP};

void PressAndRelease(int button) {
  SendMouseFlags(kDownFlags[button]);
  Sleep(8 + rand() % 8);  // a hold of 8 to 15 ms, as a hand would
  SendMouseFlags(kUpFlags[button]);
}

unsigned g_clicksSent = 0;
ClickRecord g_lastClick;

// A press goes to whatever window lies under the pointer: another program's window over
// the one aimed at (or a child of it) would take the click, so only a window whose root
// is the aimed window's root may lie there.
bool PointReachesWindow(HWND window, POINT screenPoint) {
  HWND under = WindowFromPoint(screenPoint);
  return under != nullptr && GetAncestor(under, GA_ROOT) == GetAncestor(window, GA_ROOT);
}

// A press carries no point: it lands wherever the pointer is. The move to the target may
// not have taken effect yet, or something may have moved the pointer since (the user, or
// under Wine a late echo of an earlier move), so the press waits a few milliseconds for
// the pointer to be at the target and is not made when it is not.
// One pixel either way is still the target: the system turns the absolute move's 0..65535
// back into pixels with its own rounding, which near the screen's top or left edge can land
// a pixel short of the point.
const DWORD kPointerWaitMs = 10;
const int kPointerSlack = 1;

bool PointerReaches(POINT target) {
  const DWORD start = GetTickCount();
  for (;;) {
    POINT now;
    if (GetCursorPos(&now) && std::abs(now.x - target.x) <= kPointerSlack &&
        std::abs(now.y - target.y) <= kPointerSlack) {
      return true;
    }
    if (GetTickCount() - start >= kPointerWaitMs) return false;
    Sleep(1);
  }
}

}  // namespace

unsigned ClicksSent() { return g_clicksSent; }

ClickRecord LastClick() { return g_lastClick; }

LONG AbsoluteMouseCoordinate(int pixel, int screenSize) {
  if (screenSize <= 1) return 0;  // no span to divide: everything is pixel 0
  // Quotient first, then the product, truncated toward zero.
  return static_cast<LONG>(65535.0 / (screenSize - 1) * pixel);
}

void MoveMouseAbs(int x, int y) {
  INPUT input = MouseRecord(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
  input.mi.dx = AbsoluteMouseCoordinate(x, GetSystemMetrics(SM_CXSCREEN));
  input.mi.dy = AbsoluteMouseCoordinate(y, GetSystemMetrics(SM_CYSCREEN));
  SendInput(1, &input, sizeof(INPUT));
}

void WindowPointToScreen(HWND window, POINT* point) {
  ClientToScreen(window, point);
  RECT rect;
  if (!GetWindowRect(window, &rect)) return;
  POINT corner = {rect.left, rect.top};
  ScreenToClient(window, &corner);
  point->x += corner.x;
  point->y += corner.y;
}

bool ClickInRectEx(HWND window, int left, int top, int right, int bottom, int button,
                   bool restoreCursor, bool doubleClick, DWORD afterMs, DWORD beforeMs) {
  // An empty rectangle has no point to click (and rand() % 0 is undefined).
  if (right <= left || bottom <= top) return false;
  if (button < 0 || button > 2) return false;
  if (button != 2 && GetSystemMetrics(SM_SWAPBUTTON)) button = (button == 0) ? 1 : 0;
  POINT target;
  target.x = rand() % (right - left) + left;
  target.y = rand() % (bottom - top) + top;
  if (!IsWindow(window)) return false;
  const POINT windowPoint = target;
  WindowPointToScreen(window, &target);
  if (!PointReachesWindow(window, target)) return false;  // covered: nothing is sent
  POINT saved = {0, 0};
  if (restoreCursor) GetCursorPos(&saved);
  MoveMouseAbs(target.x, target.y);
  Sleep(beforeMs);
  // A window may have come over the point while the pointer moved or waited.
  bool pressed = PointReachesWindow(window, target) && PointerReaches(target);
  if (pressed) {
    g_lastClick.window = window;
    g_lastClick.point = windowPoint;
    g_lastClick.button = button;
    ++g_clicksSent;
    PressAndRelease(button);
    if (doubleClick) {
      Sleep(10);
      if (PointReachesWindow(window, target) && PointerReaches(target)) PressAndRelease(button);
    }
  }
  if (restoreCursor) {
    Sleep(afterMs);
    MoveMouseAbs(saved.x, saved.y);
  }
  return pressed;
}

bool ClickInRect(HWND window, int left, int top, int right, int bottom, int button,
                 bool restoreCursor, DWORD afterMs, DWORD beforeMs) {
  return ClickInRectEx(window, left, top, right, bottom, button, restoreCursor, false, afterMs,
                       beforeMs);
}

void PumpMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // Put it back for the loop that owns the program's end; it must not be lost here.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void WaitWithMessages(DWORD milliseconds) {
  DWORD start = GetTickCount();
  while (GetTickCount() - start < milliseconds) {
    PumpMessages();
    Sleep(1);
  }
}
