#pragma once
// The shell calls of the tray icon and the links go through these pointers, so tests can
// see them instead of touching the task bar or starting a browser.
#include <windows.h>

#include <shellapi.h>  // after windows.h

using ShellNotifyIconFn = BOOL(WINAPI*)(DWORD message, PNOTIFYICONDATAA data);
using ShellExecuteFn = HINSTANCE(WINAPI*)(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters,
                                          LPCSTR directory, INT show);
using MessageBoxFn = int(WINAPI*)(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// Shell_NotifyIconA unless a test replaces it.
extern ShellNotifyIconFn g_shellNotifyIcon;
// ShellExecuteA unless a test replaces it.
extern ShellExecuteFn g_shellExecute;
// MessageBoxA unless a test replaces it: the settings file's messages and questions, which
// a test reads and answers without a modal box.
extern MessageBoxFn g_messageBox;

// Opens a web address with the default browser; the result is not looked at.
void OpenWebAddress(const char* address);
