#pragma once
// Window wrapper. A CWnd receives the messages of its window through its
// message map once it subclasses the window (SubclassWindow, SubclassDlgItem,
// CreateEx, or a dialog's creation); what no entry takes goes on to the
// window's previous procedure. The object lets go of its window at
// WM_NCDESTROY; a window still held when the object is destroyed is destroyed
// too if the object created it, else handed back to its previous procedure.
//
// Windows no object owns get temporary objects (FromHandle, GetDlgItem,
// GetParent, handler arguments). One window has one temporary object; it stays
// valid until the thread's message loop is idle with no handler running, so a
// handler may keep such a pointer for as long as it runs, even across a nested
// modal loop, but must not store it.
//
// Objects and windows belong to the thread that created the windows.
#include <windows.h>

#include <cstddef>

#include "framework/CCmdTarget.h"
#include "framework/CString.h"

class CDC;
class CFont;

class CWnd : public CCmdTarget {
public:
  CWnd() = default;
  ~CWnd() override;

  // Insert-after places for SetWindowPos.
  static const CWnd wndTop;
  static const CWnd wndBottom;
  static const CWnd wndTopMost;
  static const CWnd wndNoTopMost;

  // The window's object: its permanent one, else its temporary one; null for null.
  static CWnd* FromHandle(HWND hwnd);
  // The object that subclassed or attached the window; null when none did.
  static CWnd* FromHandlePermanent(HWND hwnd);
  // Frees the temporary objects when no handler runs on this thread; message loops call it when
  // idle.
  static void ReleaseTemporaryObjects();
  // Temporary objects alive on this thread (for checks).
  static size_t TemporaryObjectCount();
  // Offers the message to PreTranslateMessage of the permanent objects of its
  // window and of that window's parents, up to stop (or the top); true when one took it.
  static BOOL WalkPreTranslateTree(HWND stop, MSG* msg);

  // Object and window paired without taking the messages; false when either is already paired.
  BOOL Attach(HWND hwnd);
  HWND Detach();
  // Takes the window's messages; false when either is already paired.
  BOOL SubclassWindow(HWND hwnd);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  // Gives the messages back to the previous procedure and lets the window go.
  HWND UnsubclassWindow();
  // CreateWindowExA, then subclassing; the messages of creation take the class's procedure.
  BOOL CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x,
                int y, int width, int height, HWND parent, HMENU menuOrId, void* param = nullptr);
  BOOL DestroyWindow();

  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }

  // Called by the message loops with each message before it is dispatched;
  // TRUE when the message was handled and must not be dispatched.
  virtual BOOL PreTranslateMessage(MSG* msg);

  // The default processing of the message being handled (its previous
  // procedure, the dialog manager, or DefWindowProc).
  LRESULT Default();

  CWnd* GetDlgItem(int id) const;
  int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
  CWnd* GetParent() const;
  // The owner window, else the parent.
  CWnd* GetOwner() const;

  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(const RECT* rect, BOOL repaint = TRUE);
  BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
  BOOL ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
  BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
  BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
  BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
  BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
  void GetWindowRect(RECT* rect) const { ::GetWindowRect(m_hWnd, rect); }
  void GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }
  void ScreenToClient(POINT* point) const { ::ScreenToClient(m_hWnd, point); }
  void ScreenToClient(RECT* rect) const;
  void ClientToScreen(POINT* point) const { ::ClientToScreen(m_hWnd, point); }
  void ClientToScreen(RECT* rect) const;

  void Invalidate(BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, erase); }
  void InvalidateRect(const RECT* rect, BOOL erase = TRUE) {
    ::InvalidateRect(m_hWnd, rect, erase);
  }
  void UpdateWindow() { ::UpdateWindow(m_hWnd); }

  void SetWindowText(const char* text) { ::SetWindowTextA(m_hWnd, text); }
  void GetWindowText(CString& text) const;
  void SetDlgItemText(int id, const char* text) { ::SetDlgItemTextA(m_hWnd, id, text); }
  void GetDlgItemText(int id, CString& text) const;
  void CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
  UINT IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
  // The previous icon of that size.
  HICON SetIcon(HICON icon, BOOL bigIcon);
  void SetFont(CFont* font, BOOL redraw = TRUE);

  UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr) {
    return ::SetTimer(m_hWnd, id, elapse, proc);
  }
  BOOL KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
  }
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
  }

  DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_STYLE)); }
  // FALSE when the style does not change; with flags, SetWindowPos applies the frame change.
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
  // The window that held the capture before.
  CWnd* SetCapture();
  CWnd* SetFocus();
  BOOL SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }

protected:
  // Runs after the object has taken the window, before the messages come to it.
  virtual void PreSubclassWindow() {}
  // Every message of the window: the map, else the default processing.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // A message the parent reflects to this control (WM_DRAWITEM); TRUE when handled.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  // The map's handler, or for WM_COMMAND the application's; false when none takes it.
  bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // Runs WindowProc as the handling of one message (Default() and temporary objects count it).
  static LRESULT Dispatch(CWnd* wnd, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void SetOwnsWindow() { m_ownsWindow = true; }

  // The default processing of each message that has an ON_WM_ entry.
  void OnPaint() { Default(); }
  BOOL OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
  void OnSize(UINT, int, int) { Default(); }
  void OnTimer(UINT_PTR) { Default(); }
  void OnClose() { Default(); }
  void OnSysCommand(UINT, LPARAM) { Default(); }
  HCURSOR OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(Default()); }
  void OnMouseMove(UINT, CPoint) { Default(); }
  void OnLButtonDown(UINT, CPoint) { Default(); }
  BOOL OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
  void OnKillFocus(CWnd*) { Default(); }
  void OnCaptureChanged(CWnd*) { Default(); }
  void OnDrawItem(int, LPDRAWITEMSTRUCT) { Default(); }
  void OnHScroll(UINT, UINT, CWnd*) { Default(); }
  HBRUSH OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }

private:
  explicit CWnd(HWND placeHolder) : m_hWnd(placeHolder) {}
  static LRESULT CALLBACK StandardWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  HWND m_hWnd = nullptr;
  WNDPROC m_previousProc = nullptr;  // set while subclassed
  bool m_registered = false;         // in the thread's table of permanent objects
  bool m_ownsWindow = false;         // created here: destroyed with the object
};
