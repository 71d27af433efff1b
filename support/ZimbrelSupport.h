#pragma once
// The maker's support library: bug reports, help, forum, feature requests and referrals.
// The program imports it as a DLL with C names; this folder holds a stand-in of our own
// that opens the maker's pages with the default browser and shows a small bug-report
// window of class "libBRDlg" titled "Send Bug Report".
#include <windows.h>

#ifdef ZIMBREL_SUPPORT_BUILD
#define ZIMBREL_SUPPORT_API __declspec(dllexport)
#else
#define ZIMBREL_SUPPORT_API __declspec(dllimport)
#endif

extern "C" {

// The maker's pages, opened with the default browser.
ZIMBREL_SUPPORT_API void RequestAFeature();
ZIMBREL_SUPPORT_API void ReferATandrel();
ZIMBREL_SUPPORT_API void HelpFile();
ZIMBREL_SUPPORT_API void Forum();
// Opens the bug-report window (or brings the open one to the front). source tags where
// the report comes from; window is the game window, null when none is known.
ZIMBREL_SUPPORT_API void BugReport(char* source, HWND window);

// The stand-in's own seam: how pages are opened (ShellExecuteA unless a test replaces it).
// Returns the previous opener; null puts ShellExecuteA back.
typedef HINSTANCE(WINAPI* SupportPageOpener)(HWND owner, LPCSTR verb, LPCSTR file,
                                             LPCSTR parameters, LPCSTR directory, INT show);
ZIMBREL_SUPPORT_API SupportPageOpener SetSupportPageOpener(SupportPageOpener opener);
}

// The bug-report window's class and title, which the program looks for.
#define ZIMBREL_BUG_REPORT_CLASS "libBRDlg"
#define ZIMBREL_BUG_REPORT_TITLE "Send Bug Report"
