#pragma once
// The maker's support library, a closed DLL the program imports: the main menu's commands
// call these directly and look at nothing they do.
#include <windows.h>

extern "C" {
void RequestAFeature();
void ReferATandrel();
void HelpFile();
void Forum();
// Opens the bug-report window (class "libBRDlg", title "Send Bug Report").
void BugReport(char* source, HWND window);
}
