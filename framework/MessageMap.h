#pragma once
// Message maps: each class lists the messages it handles in one static table,
// and a message goes to the first entry that takes it, a derived class's
// entries before its base's. A message no entry takes gets the window's
// default processing (its previous window procedure, the dialog manager or
// DefWindowProc).
//
// In the class:            DECLARE_MESSAGE_MAP()      (leaves the access protected)
// In the class's .cpp:     BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//                            ON_WM_PAINT()
//                            ON_BN_CLICKED(1004, &CMyDlg::OnShowHint)
//                            ON_MESSAGE(WM_USER + 25, &CMyDlg::OnTrayNotify)
//                          END_MESSAGE_MAP()
// Each entry is a small function that unpacks wParam and lParam and calls the
// handler, so the compiler checks every handler's signature. ON_WM_xxx entries
// call the handler of the fixed name (OnPaint, OnTimer, ...) that the class
// declares or inherits; the CWnd versions do the default processing.
#include <windows.h>

#include "framework/CBorrowedDC.h"
#include "framework/CPoint.h"

class CCmdTarget;

using MessageHandler = LRESULT (*)(CCmdTarget* target, UINT message, WPARAM wParam, LPARAM lParam);

struct MessageMapEntry {
  UINT message;                   // WM_COMMAND for commands and control notifications
  UINT lastMessage;               // the entry takes message..lastMessage
  const UINT* registeredMessage;  // a registered message: the variable holding its number
  UINT code;     // WM_COMMAND: notification code; 0 for menus, accelerators and BN_CLICKED
  UINT firstId;  // WM_COMMAND: command or control ids firstId..lastId
  UINT lastId;
  MessageHandler handler;  // null ends the table
};

struct MessageMap {
  const MessageMap* (*base)();  // the base class's map; null at the root
  const MessageMapEntry* entries;
};

// The first entry of the chain that takes the message (code and id count for
// WM_COMMAND only); null when none does.
const MessageMapEntry* FindMessageMapEntry(const MessageMap* map, UINT message, UINT code, UINT id);

#define DECLARE_MESSAGE_MAP()                   \
protected:                                      \
  static const MessageMap* GetThisMessageMap(); \
  const MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                      \
  const MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const MessageMap* theClass::GetThisMessageMap() {                                 \
    using ThisClass = theClass;                                                     \
    using TheBaseClass = baseClass;                                                 \
    static_assert(sizeof(ThisClass) > 0, "");                                       \
    static const MessageMapEntry entries[] = {
#define END_MESSAGE_MAP()                                                    \
  { 0, 0, nullptr, 0, 0, 0, nullptr }                                        \
  }                                                                          \
  ;                                                                          \
  static const MessageMap map = {&TheBaseClass::GetThisMessageMap, entries}; \
  return &map;                                                               \
  }

// One entry: messages first..last, command code and ids, then the handler's body,
// which sees self_ (the object), message_, wParam_ and lParam_.
#define GLIMMOX_MAP_ENTRY(first, last, registered, code, firstId, lastId, ...)         \
  {first,                                                                              \
   last,                                                                               \
   registered,                                                                         \
   code,                                                                               \
   firstId,                                                                            \
   lastId,                                                                             \
   [](CCmdTarget* target_, UINT message_, WPARAM wParam_, LPARAM lParam_) -> LRESULT { \
     ThisClass* self_ = static_cast<ThisClass*>(target_);                              \
     (void)self_, (void)message_, (void)wParam_, (void)lParam_;                        \
     __VA_ARGS__                                                                       \
   }},

#define GLIMMOX_MESSAGE_ENTRY(message, ...) \
  GLIMMOX_MAP_ENTRY(message, message, nullptr, 0, 0, 0, __VA_ARGS__)

// Commands and control notifications (WM_COMMAND), handler void fn().
#define ON_COMMAND(id, memberFn) \
  GLIMMOX_MAP_ENTRY(WM_COMMAND, WM_COMMAND, nullptr, 0, id, id, (self_->*(memberFn))(); return 0;)
#define ON_CONTROL(code, id, memberFn)                                                     \
  GLIMMOX_MAP_ENTRY(WM_COMMAND, WM_COMMAND, nullptr, code, id, id, (self_->*(memberFn))(); \
                    return 0;)
// A command handled by a free function, void fn() (a library's entry point).
#define ON_COMMAND_CALL(id, function) \
  GLIMMOX_MAP_ENTRY(WM_COMMAND, WM_COMMAND, nullptr, 0, id, id, function(); return 0;)
#define ON_BN_CLICKED(id, memberFn) ON_CONTROL(BN_CLICKED, id, memberFn)
#define ON_CBN_SELCHANGE(id, memberFn) ON_CONTROL(CBN_SELCHANGE, id, memberFn)

// Any message, handler LRESULT fn(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFn) \
  GLIMMOX_MESSAGE_ENTRY(message, return (self_->*(memberFn))(wParam_, lParam_);)
// A message from RegisterWindowMessage, read from its variable at dispatch time.
#define ON_REGISTERED_MESSAGE(variable, memberFn) \
  GLIMMOX_MAP_ENTRY(0, 0, &(variable), 0, 0, 0, return (self_->*(memberFn))(wParam_, lParam_);)

// Window messages to handlers of fixed names and signatures.
#define ON_WM_PAINT() \
  GLIMMOX_MESSAGE_ENTRY(WM_PAINT, self_->OnPaint(); return 0;)  // void OnPaint()
#define ON_WM_ERASEBKGND()                                                              \
  GLIMMOX_MESSAGE_ENTRY(WM_ERASEBKGND, CBorrowedDC dc_(reinterpret_cast<HDC>(wParam_)); \
                        return self_->OnEraseBkgnd(&dc_);)  // BOOL OnEraseBkgnd(CDC*)
#define ON_WM_SIZE()                                                                        \
  GLIMMOX_MESSAGE_ENTRY(                                                                    \
      WM_SIZE, self_->OnSize(static_cast<UINT>(wParam_), LOWORD(lParam_), HIWORD(lParam_)); \
      return 0;)  // void OnSize(UINT type, int cx, int cy)
#define ON_WM_TIMER()                                                             \
  GLIMMOX_MESSAGE_ENTRY(WM_TIMER, self_->OnTimer(static_cast<UINT_PTR>(wParam_)); \
                        return 0;)  // void OnTimer(UINT_PTR)
#define ON_WM_CLOSE() \
  GLIMMOX_MESSAGE_ENTRY(WM_CLOSE, self_->OnClose(); return 0;)  // void OnClose()
#define ON_WM_SYSCOMMAND()                                                                       \
  GLIMMOX_MESSAGE_ENTRY(WM_SYSCOMMAND, self_->OnSysCommand(static_cast<UINT>(wParam_), lParam_); \
                        return 0;)  // void OnSysCommand(UINT id, LPARAM)
#define ON_WM_QUERYDRAGICON()                                                        \
  GLIMMOX_MESSAGE_ENTRY(WM_QUERYDRAGICON,                                            \
                        return reinterpret_cast<LRESULT>(self_->OnQueryDragIcon());) \
  // HCURSOR OnQueryDragIcon()
#define ON_WM_MOUSEMOVE()                                                                        \
  GLIMMOX_MESSAGE_ENTRY(                                                                         \
      WM_MOUSEMOVE, self_->OnMouseMove(static_cast<UINT>(wParam_), CPoint::FromLParam(lParam_)); \
      return 0;)  // void OnMouseMove(UINT flags, CPoint)
#define ON_WM_LBUTTONDOWN()                                                                \
  GLIMMOX_MESSAGE_ENTRY(WM_LBUTTONDOWN, self_->OnLButtonDown(static_cast<UINT>(wParam_),   \
                                                             CPoint::FromLParam(lParam_)); \
                        return 0;)  // void OnLButtonDown(UINT flags, CPoint)
#define ON_WM_SETCURSOR()                                                                        \
  GLIMMOX_MESSAGE_ENTRY(                                                                         \
      WM_SETCURSOR, return self_->OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(wParam_)), \
                                              LOWORD(lParam_), HIWORD(lParam_));)                \
  // BOOL OnSetCursor(CWnd*, UINT hitTest, UINT message)
#define ON_WM_KILLFOCUS()                                                                      \
  GLIMMOX_MESSAGE_ENTRY(WM_KILLFOCUS,                                                          \
                        self_->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam_))); \
                        return 0;)  // void OnKillFocus(CWnd* newFocus)
#define ON_WM_CAPTURECHANGED()                                                                     \
  GLIMMOX_MESSAGE_ENTRY(WM_CAPTURECHANGED, self_->OnCaptureChanged(                                \
                                               CWnd::FromHandle(reinterpret_cast<HWND>(lParam_))); \
                        return 0;)  // void OnCaptureChanged(CWnd* newCapture)
#define ON_WM_DRAWITEM()                                                                         \
  GLIMMOX_MESSAGE_ENTRY(                                                                         \
      WM_DRAWITEM,                                                                               \
      self_->OnDrawItem(static_cast<int>(wParam_), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam_)); \
      return TRUE;)  // void OnDrawItem(int id, LPDRAWITEMSTRUCT)
#define ON_WM_HSCROLL()                                                                      \
  GLIMMOX_MESSAGE_ENTRY(WM_HSCROLL,                                                          \
                        self_->OnHScroll(LOWORD(wParam_), HIWORD(wParam_),                   \
                                         CWnd::FromHandle(reinterpret_cast<HWND>(lParam_))); \
                        return 0;)  // void OnHScroll(UINT code, UINT pos, CWnd* scrollBar)
#define ON_WM_CTLCOLOR()                                           \
  GLIMMOX_MAP_ENTRY(                                               \
      WM_CTLCOLORMSGBOX, WM_CTLCOLORSTATIC, nullptr, 0, 0, 0,      \
      CBorrowedDC dc_(reinterpret_cast<HDC>(wParam_));             \
      return reinterpret_cast<LRESULT>(self_->OnCtlColor(          \
          &dc_, CWnd::FromHandle(reinterpret_cast<HWND>(lParam_)), \
          message_ - WM_CTLCOLORMSGBOX));)  // HBRUSH OnCtlColor(CDC*, CWnd*, UINT kind)
