/*
 * Pairs window handles with wrapper objects in per-thread tables and routes a subclassed window's
 * messages through its object. SubclassWindow installs StandardWindowProc, which finds the
 * permanent object and calls Dispatch. Dispatch records the message for Default, counts handler
 * depth so that temporary objects from FromHandle survive, and at WM_NCDESTROY lets the window go.
 * WindowProc tries the message map before the previous procedure, and also offers WM_COMMAND to
 * the application and WM_DRAWITEM to the owner-drawn control.
 */
#include "framework/CWnd.h"

#include <memory>
#include <unordered_map>

#include "framework/CFont.h"
#include "framework/CWinApp.h"

namespace {

// The windows of one thread: objects that took a window, temporary objects for
// the others, and the message being handled.
struct ThreadWindows {
  std::unordered_map<HWND, CWnd*> permanent;
  std::unordered_map<HWND, std::unique_ptr<CWnd>> temporary;
  MSG current = {};
  int handlerDepth = 0;  // handlers running on this thread
};

ThreadWindows& Windows() {
  // thread_local gives each thread its own tables, so a window's object is found only on the
  // thread that registered it.
  thread_local ThreadWindows windows;
  return windows;
}

// The previous procedure of a subclassed window, kept on the window too, so a
// message still finds it when another subclass keeps ours in its chain.
const char kPreviousProcProperty[] = "GlimmoxPreviousWndProc";

}  // namespace

// The private constructor only stores the special handle and never registers it. The destructor
// therefore leaves it alone, and SetWindowPos passes the handle through as the insert-after value.
const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

// For a subclassed window it created, DestroyWindow sends WM_NCDESTROY through Dispatch, which
// already clears m_hWnd and m_previousProc, so neither branch below runs. Otherwise the previous
// procedure is put back or the pairing is dropped.
CWnd::~CWnd() {
  if (!m_registered) return;  // temporary objects and the insert-after places hold nothing
  if (m_ownsWindow && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);  // WM_NCDESTROY lets it go
  if (m_previousProc != nullptr)
    UnsubclassWindow();
  else if (m_hWnd != nullptr)
    Detach();
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
  if (hwnd == nullptr) return nullptr;
  auto& permanent = Windows().permanent;
  auto found = permanent.find(hwnd);
  return found == permanent.end() ? nullptr : found->second;
}

CWnd* CWnd::FromHandle(HWND hwnd) {
  if (hwnd == nullptr) return nullptr;
  if (CWnd* wnd = FromHandlePermanent(hwnd)) return wnd;
  auto& temporary = Windows().temporary;
  auto found = temporary.find(hwnd);
  if (found != temporary.end()) return found->second.get();
  // The private constructor leaves m_registered false, so freeing this object neither destroys nor
  // detaches the window.
  std::unique_ptr<CWnd> wnd(new CWnd(hwnd));
  CWnd* result = wnd.get();
  temporary.emplace(hwnd, std::move(wnd));
  return result;
}

void CWnd::ReleaseTemporaryObjects() {
  ThreadWindows& windows = Windows();
  // A handler that runs a nested modal loop keeps its temporaries: that loop goes idle with
  // handlerDepth at least 1, so nothing is freed until the outer loop is idle at depth 0.
  if (windows.handlerDepth == 0) windows.temporary.clear();
}

size_t CWnd::TemporaryObjectCount() { return Windows().temporary.size(); }

BOOL CWnd::WalkPreTranslateTree(HWND stop, MSG* msg) {
  // Take a message to a button in a dialog, with stop set to the dialog. The button's object is
  // asked, then the dialog's, and then the walk ends. With a null stop the walk continues until
  // GetParent returns null.
  for (HWND hwnd = msg->hwnd; hwnd != nullptr; hwnd = ::GetParent(hwnd)) {
    CWnd* wnd = FromHandlePermanent(hwnd);
    if (wnd != nullptr && wnd->PreTranslateMessage(msg)) return TRUE;
    if (hwnd == stop) break;
  }
  return FALSE;
}

BOOL CWnd::Attach(HWND hwnd) {
  // Refuses a null handle, an object that already has a window, and a window another object
  // already took.
  if (hwnd == nullptr || m_hWnd != nullptr || FromHandlePermanent(hwnd) != nullptr) return FALSE;
  Windows().permanent[hwnd] = this;
  m_hWnd = hwnd;
  m_registered = true;
  return TRUE;
}

HWND CWnd::Detach() {
  HWND hwnd = m_hWnd;
  if (m_registered) {
    Windows().permanent.erase(hwnd);
    m_registered = false;
  }
  m_hWnd = nullptr;
  m_ownsWindow = false;
  return hwnd;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
  // Messages are dispatched on the window's own thread, where its object is listed.
  if (hwnd == nullptr || !::IsWindow(hwnd) ||
      ::GetWindowThreadProcessId(hwnd, nullptr) != ::GetCurrentThreadId() || !Attach(hwnd))
    return FALSE;
  // Runs after Attach, so m_hWnd and the table entry exist, but before the procedure swap, so no
  // message reaches the map yet.
  PreSubclassWindow();
  auto previous = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&StandardWindowProc)));
  if (previous == &StandardWindowProc)  // still in a chain from an earlier object
    previous = reinterpret_cast<WNDPROC>(::GetPropA(hwnd, kPreviousProcProperty));
  if (previous == nullptr) {
    Detach();
    return FALSE;
  }
  m_previousProc = previous;
  ::SetPropA(hwnd, kPreviousProcProperty, reinterpret_cast<HANDLE>(previous));
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  if (parent == nullptr || parent->m_hWnd == nullptr) return FALSE;
  return SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id)));
}

HWND CWnd::UnsubclassWindow() {
  if (m_hWnd == nullptr || m_previousProc == nullptr) return nullptr;
  auto current = reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC));
  // Restores only while StandardWindowProc is still the window's procedure; writing over a later
  // subclass's procedure would cut that subclass from the chain.
  if (current == &StandardWindowProc) {
    ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_previousProc));
    ::RemovePropA(m_hWnd, kPreviousProcProperty);
  }
  // Otherwise a later subclass calls our procedure, which passes on through the property.
  m_previousProc = nullptr;
  return Detach();
}

BOOL CWnd::CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                    int x, int y, int width, int height, HWND parent, HMENU menuOrId, void* param) {
  if (m_hWnd != nullptr) return FALSE;
  HWND hwnd = ::CreateWindowExA(exStyle, className, windowName, style, x, y, width, height, parent,
                                menuOrId, ::GetModuleHandleA(nullptr), param);
  if (hwnd == nullptr) return FALSE;
  if (!SubclassWindow(hwnd)) {
    ::DestroyWindow(hwnd);
    return FALSE;
  }
  // Marks the window for destruction with the object; SubclassWindow alone never sets this.
  m_ownsWindow = true;
  return TRUE;
}

BOOL CWnd::DestroyWindow() {
  HWND hwnd = m_hWnd;
  if (hwnd == nullptr) return FALSE;
  // For a subclassed window, WM_NCDESTROY reaches Dispatch during this call and detaches it, so
  // m_hWnd is already null afterwards.
  BOOL destroyed = ::DestroyWindow(hwnd);
  if (destroyed && m_hWnd == hwnd)  // attached without subclassing: no WM_NCDESTROY came here
    Detach();
  return destroyed;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CWnd::Default() {
  // The message of the innermost running Dispatch; outside every handler it is all zero, because
  // each Dispatch restores what it saved.
  const MSG& current = Windows().current;
  return DefWindowProc(current.message, current.wParam, current.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_previousProc != nullptr)
    return ::CallWindowProcA(m_previousProc, m_hWnd, message, wParam, lParam);
  return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CALLBACK CWnd::StandardWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages to a window whose object has let go still arrive here while a later subclass chains
  // to this procedure.
  CWnd* wnd = FromHandlePermanent(hwnd);
  if (wnd != nullptr) return Dispatch(wnd, hwnd, message, wParam, lParam);
  auto previous = reinterpret_cast<WNDPROC>(::GetPropA(hwnd, kPreviousProcProperty));
  // The property is read before it is removed, so WM_NCDESTROY itself is still forwarded.
  if (message == WM_NCDESTROY) ::RemovePropA(hwnd, kPreviousProcProperty);
  if (previous != nullptr) return ::CallWindowProcA(previous, hwnd, message, wParam, lParam);
  return ::DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT CWnd::Dispatch(CWnd* wnd, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ThreadWindows& windows = Windows();
  // Saving and restoring makes nested sends harmless. If a WM_COMMAND handler sends WM_SETTEXT to
  // a subclassed window, the inner Dispatch sets current to WM_SETTEXT and on return puts
  // WM_COMMAND back for the outer handler's Default.
  const MSG saved = windows.current;
  MSG& current = windows.current;
  current = MSG{};
  current.hwnd = hwnd;
  current.message = message;
  current.wParam = wParam;
  current.lParam = lParam;
  // Counted so that ReleaseTemporaryObjects keeps the temporaries this handler may hold.
  ++windows.handlerDepth;
  LRESULT result = wnd->WindowProc(message, wParam, lParam);
  // The handle check skips an object the handler already let go of. Clearing m_previousProc stops
  // Detach and the destructor from restoring a procedure on a dead window.
  if (message == WM_NCDESTROY && wnd->m_hWnd == hwnd) {
    ::RemovePropA(hwnd, kPreviousProcProperty);
    wnd->m_previousProc = nullptr;
    wnd->Detach();
  }
  --windows.handlerDepth;
  windows.current = saved;
  return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (OnWndMsg(message, wParam, lParam, &result)) return result;
  return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }

bool CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_COMMAND) {
    if (OnCmdMsg(wParam, lParam, result)) return true;
    // Commands a top-level window does not take go on to the application
    // object; a control's inner notifications stay with the control.
    CWinApp* app = AfxGetApp();
    // Child windows stop here, so a control's notification codes are never matched against
    // application commands.
    return app != nullptr && (GetStyle() & WS_CHILD) == 0 && app->OnCmdMsg(wParam, lParam, result);
  }
  if (message == WM_DRAWITEM) {
    // Owner-drawn controls draw themselves: the parent hands the message back.
    auto item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    CWnd* control = item != nullptr && item->CtlType != ODT_MENU
                        ? FromHandlePermanent(item->hwndItem)
                        : nullptr;
    // The control != this test keeps a control's own WM_DRAWITEM from coming back to itself; when
    // the control declines, the parent's map still gets the message.
    if (control != nullptr && control != this &&
        control->OnChildNotify(message, wParam, lParam, result))
      return true;
  }
  // Code and id are passed as 0 because they count only for WM_COMMAND, which never reaches this
  // line.
  const MessageMapEntry* entry = FindMessageMapEntry(GetMessageMap(), message, 0, 0);
  if (entry == nullptr) return false;
  *result = entry->handler(this, message, wParam, lParam);
  return true;
}

CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

CWnd* CWnd::GetOwner() const {
  HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
  return FromHandle(owner != nullptr ? owner : ::GetParent(m_hWnd));
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(const RECT* rect, BOOL repaint) {
  // A null rect is ignored; for example, {10, 20, 110, 70} moves the window to 10,20 with size 100
  // by 50.
  if (rect != nullptr)
    ::MoveWindow(m_hWnd, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top,
                 repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
  return ::SetWindowPos(m_hWnd, insertAfter != nullptr ? insertAfter->m_hWnd : nullptr, x, y, cx,
                        cy, flags);
}

// A RECT is laid out as two POINTs, left/top then right/bottom, so each corner converts in place.
void CWnd::ScreenToClient(RECT* rect) const {
  ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&rect->left));
  ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&rect->right));
}

void CWnd::ClientToScreen(RECT* rect) const {
  ::ClientToScreen(m_hWnd, reinterpret_cast<POINT*>(&rect->left));
  ::ClientToScreen(m_hWnd, reinterpret_cast<POINT*>(&rect->right));
}

void CWnd::GetWindowText(CString& text) const {
  int length = ::GetWindowTextLengthA(m_hWnd);
  char* buffer = text.GetBuffer(length);
  ::GetWindowTextA(m_hWnd, buffer, length + 1);
  text.ReleaseBuffer();
}

void CWnd::GetDlgItemText(int id, CString& text) const {
  HWND item = ::GetDlgItem(m_hWnd, id);
  int length = item != nullptr ? ::GetWindowTextLengthA(item) : 0;
  char* buffer = text.GetBuffer(length);
  buffer[0] = '\0';
  if (item != nullptr) ::GetWindowTextA(item, buffer, length + 1);
  text.ReleaseBuffer();
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon) {
  return reinterpret_cast<HICON>(::SendMessageA(m_hWnd, WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL,
                                                reinterpret_cast<LPARAM>(icon)));
}

void CWnd::SetFont(CFont* font, BOOL redraw) {
  ::SendMessageA(m_hWnd, WM_SETFONT,
                 reinterpret_cast<WPARAM>(font ? font->GetSafeHandle() : nullptr),
                 MAKELPARAM(redraw, 0));
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
  DWORD style = GetStyle();
  // Removal comes before addition: WS_VISIBLE|WS_BORDER with remove WS_BORDER and add WS_CAPTION
  // gives WS_VISIBLE|WS_CAPTION. Removing an unset bit changes nothing, so FALSE is returned and
  // no write is made.
  DWORD changed = (style & ~remove) | add;
  if (changed == style) return FALSE;
  ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(changed));
  if (flags != 0)
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                   SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
  return TRUE;
}

// The returned object is temporary, or null when no window had the capture.
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
