#include "app/ShellCalls.h"

ShellNotifyIconFn g_shellNotifyIcon = &Shell_NotifyIconA;
ShellExecuteFn g_shellExecute = &ShellExecuteA;

void OpenWebAddress(const char* address) {
  g_shellExecute(nullptr, "open", address, nullptr, nullptr, SW_SHOW);
}
