/*
 * Tests CWnd against real popup windows. A window and an object pair one to one, and teardown
 * works whichever of them goes first. Geometry and style wrappers are checked against the
 * platform's own results. CPaintDC is checked under a buffered paint, where its output and
 * attribute contexts are swapped to a memory context and back. Windows use the system "STATIC"
 * class or a class registered once with DefWindowProcA, so handled messages come only from the
 * message maps of CountingWnd and PaintedWindow.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/CBitmap.h"
#include "framework/CMemoryDC.h"
#include "framework/CPaintDC.h"
#include "framework/CWnd.h"

namespace {

// A top-level window of a plain class, shown at a fixed place.
HWND MakeWindow(const char* className, int x = 40, int y = 40) {
  // A visible 120 x 80 popup with no parent or menu.
  return ::CreateWindowExA(0, className, "framework test", WS_POPUP | WS_VISIBLE, x, y, 120, 80,
                           nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
}

const char* PlainClass() {
  // The static local runs the registration once per process and keeps returning the class name
  // after that.
  static const char* name = [] {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "GlimmoxFrameworkTestWindow";
    wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    ::RegisterClassA(&wc);
    return wc.lpszClassName;
  }();
  return name;
}

// Handles WM_USER + 1 through its message map and returns 1, so a send that returns 1 shows the
// message reached the object; the test expects 0 once the object is gone.
class CountingWnd : public CWnd {
public:
  int userMessages = 0;

protected:
  LRESULT OnUser(WPARAM, LPARAM) {
    ++userMessages;
    return 1;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CountingWnd, CWnd)
ON_MESSAGE(WM_USER + 1, &CountingWnd::OnUser)
END_MESSAGE_MAP()

TEST(CWnd, OneObjectPairsWithOneWindowUntilEitherGoes) {
  HWND a = MakeWindow("STATIC");
  HWND b = MakeWindow("STATIC");
  // The class's own window procedure, saved so the test can check it is restored after
  // unsubclassing.
  const LONG_PTR original = ::GetWindowLongPtrA(a, GWLP_WNDPROC);
  {
    CountingWnd first;
    ASSERT_TRUE(first.SubclassWindow(a));
    EXPECT_FALSE(first.SubclassWindow(b));  // holds one already
    EXPECT_FALSE(first.Attach(b));
    CWnd second;
    EXPECT_FALSE(second.SubclassWindow(a));  // taken
    EXPECT_FALSE(second.Attach(a));
    EXPECT_EQ(CWnd::FromHandlePermanent(a), &first);
    // FromHandle returns the object already paired with the window.
    EXPECT_EQ(CWnd::FromHandle(a), &first);
    EXPECT_EQ(::SendMessageA(a, WM_USER + 1, 0, 0), 1);
    EXPECT_EQ(first.userMessages, 1);
    ::SetWindowTextA(a, "kept");  // no entry: the class's own procedure
    CString text;
    first.GetWindowText(text);
    EXPECT_STREQ(text, "kept");
  }
  // The object went first: the window has its own procedure back.
  EXPECT_EQ(::GetWindowLongPtrA(a, GWLP_WNDPROC), original);
  EXPECT_EQ(CWnd::FromHandlePermanent(a), nullptr);
  EXPECT_EQ(::SendMessageA(a, WM_USER + 1, 0, 0), 0);

  // The window went first: the object lets it go.
  CountingWnd third;
  ASSERT_TRUE(third.SubclassWindow(b));
  ::DestroyWindow(b);
  // Destroying the window clears the object's handle and its entry in the permanent map.
  EXPECT_EQ(third.GetSafeHwnd(), nullptr);
  EXPECT_EQ(CWnd::FromHandlePermanent(b), nullptr);
  EXPECT_TRUE(third.SubclassWindow(a));  // free for another window
  // UnsubclassWindow returns the handle and puts the saved window procedure back.
  EXPECT_EQ(third.UnsubclassWindow(), a);
  EXPECT_EQ(::GetWindowLongPtrA(a, GWLP_WNDPROC), original);

  // A window the object created goes with it.
  HWND created = nullptr;
  {
    CountingWnd owner;
    // A window the object created itself, which its destructor destroys (checked below).
    ASSERT_TRUE(owner.CreateEx(0, "STATIC", "owned", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    created = owner;
    EXPECT_EQ(::SendMessageA(created, WM_USER + 1, 0, 0), 1);
  }
  EXPECT_FALSE(::IsWindow(created));
  ::DestroyWindow(a);
}

TEST(CWnd, PlacesAndConvertsLikeThePlatform) {
  CWnd window;
  ASSERT_TRUE(window.CreateEx(0, PlainClass(), "placed", WS_POPUP | WS_VISIBLE, 30, 50, 100, 60,
                              nullptr, nullptr));
  window.MoveWindow(35, 55, 110, 70, TRUE);
  RECT rect;
  window.GetWindowRect(&rect);
  EXPECT_EQ(rect.left, 35);
  // The bottom edge is 55 + 70 = 125.
  EXPECT_EQ(rect.bottom, 125);
  // A plain popup has no border or caption, so its window rect is its client area; converting
  // gives 0, 0, 110 for left, top and right.
  window.ScreenToClient(&rect);
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 0);
  EXPECT_EQ(rect.right, 110);
  window.ClientToScreen(&rect);
  EXPECT_EQ(rect.top, 55);
  // wndTopMost and wndNoTopMost stand for the platform's topmost insert-after values; each call is
  // verified through WS_EX_TOPMOST.
  EXPECT_TRUE(window.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
  EXPECT_NE(::GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  EXPECT_TRUE(window.SetWindowPos(&CWnd::wndNoTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
  EXPECT_EQ(::GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  // ModifyStyle returns true only when the style actually changed, so adding the same bit again
  // returns false.
  EXPECT_TRUE(window.ModifyStyle(0, WS_BORDER));
  EXPECT_FALSE(window.ModifyStyle(0, WS_BORDER));  // no change
  EXPECT_NE(window.GetStyle() & WS_BORDER, 0u);
}

// Paints like a buffered paint: the paint context's output goes to a memory
// context while drawing, then back for the copy to the window.
class PaintedWindow : public CWnd {
public:
  // These fields record what OnPaint saw, so the test can check them after UpdateWindow returns.
  int paints = 0;
  std::string className;
  bool isDc = false;
  bool paintStructHoldsTheContext = false;
  bool paintedThisWindow = false;

protected:
  void OnPaint() {
    // The constructor begins painting and the destructor ends it, which validates the update
    // region.
    CPaintDC dc(this);
    ++paints;
    className = dc.GetRuntimeClass()->m_lpszClassName;
    isDc = dc.IsKindOf(RUNTIME_CLASS(CDC)) && dc.IsKindOf(RUNTIME_CLASS(CPaintDC));
    HDC paint = dc.GetSafeHdc();
    paintStructHoldsTheContext = dc.GetPaintStruct().hdc == paint && dc.GetAttribDC() == paint;
    paintedThisWindow = dc.GetPaintedWindow() == GetSafeHwnd();
    RECT client;
    GetClientRect(&client);
    CBitmap buffer;
    // The buffer matches the paint context's format and the client size.
    buffer.Attach(::CreateCompatibleBitmap(paint, client.right, client.bottom));
    CMemoryDC memory(paint, buffer);
    // Redirecting both contexts makes dc's own FillSolidRect draw into the buffer.
    dc.SetOutputDC(memory);
    dc.SetAttribDC(memory);
    dc.FillSolidRect(0, 0, client.right, client.bottom, RGB(0, 128, 255));
    // Both contexts are set back before the copy so BitBlt writes to the window, with memory only
    // as the source.
    dc.SetOutputDC(paint);
    dc.SetAttribDC(paint);
    dc.BitBlt(0, 0, client.right, client.bottom, &memory, 0, 0, SRCCOPY);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintedWindow, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

TEST(CPaintDC, PaintsThroughASwappedOutputAndEndsPainting) {
  PaintedWindow window;
  ASSERT_TRUE(window.CreateEx(0, PlainClass(), "painted", WS_POPUP | WS_VISIBLE, 60, 60, 80, 50,
                              nullptr, nullptr));
  // FALSE asks for no background erase; UpdateWindow sends WM_PAINT straight away, so OnPaint has
  // run before the checks below.
  window.Invalidate(FALSE);
  window.UpdateWindow();
  EXPECT_GE(window.paints, 1);
  EXPECT_EQ(window.className, "CPaintDC");
  EXPECT_TRUE(window.isDc);
  EXPECT_TRUE(window.paintStructHoldsTheContext);
  EXPECT_TRUE(window.paintedThisWindow);
  EXPECT_FALSE(::GetUpdateRect(window, nullptr, FALSE));  // painting validated it
  HDC dc = ::GetDC(window);
  // (40, 25) lies inside the 80 x 50 client area, so it shows the colour copied from the buffer.
  EXPECT_EQ(::GetPixel(dc, 40, 25), RGB(0, 128, 255));
  ::ReleaseDC(window, dc);
}

}  // namespace
