/*
 * Binds the shell pointers to the real ANSI calls; OpenWebAddress goes through g_shellExecute.
 */
#include "app/ShellCalls.h"

ShellNotifyIconFn g_shellNotifyIcon = &Shell_NotifyIconA;
ShellExecuteFn g_shellExecute = &ShellExecuteA;
MessageBoxFn g_messageBox = &MessageBoxA;

void OpenWebAddress(const char* address) {
  g_shellExecute(nullptr, "open", address, nullptr, nullptr, SW_SHOW);
}
