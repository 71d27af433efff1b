// The support library's stand-in, reached through its import library.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "app/WebAddresses.h"
#include "support/ZimbrelSupport.h"

namespace {

// Each page open seen by RecordPage, one line per open; cleared before each case so a case sees
// only its own opens.
std::vector<std::string> g_opened;

// Installed through SetSupportPageOpener in place of the real opener. Records the verb and file,
// and adds a word for an owner window, parameters, a directory or a show mode other than SW_SHOW,
// so "open <address>" alone means an ownerless, plain, shown open.
HINSTANCE WINAPI RecordPage(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters,
                            LPCSTR directory, INT show) {
  g_opened.push_back(std::string(owner == nullptr ? "" : "owner ") + verb + " " + file +
                     (parameters ? " params" : "") + (directory ? " dir" : "") +
                     (show == SW_SHOW ? "" : " hidden"));
  // 33 is the smallest value that the ShellExecute return convention counts as success.
  return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(33));
}

// Handles every message waiting on this thread's queue, so what a button click leaves queued runs
// before the test checks the window.
void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// EnumThreadWindows callback: adds one to the int behind counter for each window of class
// libBRDlg, and returns TRUE to go on enumerating.
BOOL CALLBACK CountBugReports(HWND window, LPARAM counter) {
  char name[32] = "";
  GetClassNameA(window, name, sizeof(name));
  if (std::string(name) == "libBRDlg") ++*reinterpret_cast<int*>(counter);
  return TRUE;
}

// Looks up the bug report window by class and title; nullptr when none is open.
HWND FindBugReport() { return FindWindowA("libBRDlg", "Send Bug Report"); }

}  // namespace

TEST(SupportLibrary, EachPageOpensItsAddressWithTheDefaultBrowser) {
  const struct {
    void (*call)();
    const char* address;
  } cases[] = {
      {&HelpFile, kHelpFileUrl},
      {&Forum, kForumUrl},
      {&RequestAFeature, kRequestAFeatureUrl},
      {&ReferATandrel, kReferATandrelUrl},
  };
  // The former opener is kept and restored after the loop, so later tests open pages as before.
  SupportPageOpener previous = SetSupportPageOpener(&RecordPage);
  for (const auto& c : cases) {
    g_opened.clear();
    c.call();
    // Each call must open exactly one page, its own address, with the verb open.
    EXPECT_EQ(std::vector<std::string>{std::string("open ") + c.address}, g_opened);
  }
  SetSupportPageOpener(previous);
}

TEST(SupportLibrary, BugReportWindowOpensOnceAndClosesByItsButton) {
  // No report window may be left over from an earlier test, or the count below would be wrong.
  ASSERT_EQ(FindBugReport(), nullptr);
  char source[] = "hlpmenu";
  // The window must exist as soon as BugReport returns, with no messages pumped.
  BugReport(source, nullptr);
  HWND window = FindBugReport();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(IsWindowVisible(window));

  // A second report brings the same window forward instead of opening another.
  BugReport(source, GetDesktopWindow());
  EXPECT_EQ(window, FindBugReport());
  int count = 0;
  // Counts by class over all of this thread's top-level windows, so a second window with a
  // different title would also be caught.
  EnumThreadWindows(GetCurrentThreadId(), &CountBugReports, reinterpret_cast<LPARAM>(&count));
  EXPECT_EQ(1, count);

  // Its text names where the report comes from and that no game window is known.
  HWND text = FindWindowExA(window, nullptr, "Static", nullptr);
  ASSERT_NE(text, nullptr);
  char shown[512] = "";
  GetWindowTextA(text, shown, sizeof(shown));
  EXPECT_NE(std::string(shown).find("hlpmenu"), std::string::npos) << shown;
  EXPECT_NE(std::string(shown).find("Game window: none"), std::string::npos) << shown;

  HWND close = FindWindowExA(window, nullptr, "Button", "Close");
  ASSERT_NE(close, nullptr);
  // BM_CLICK makes the button act as if clicked; after Pump the window must be destroyed.
  SendMessageA(close, BM_CLICK, 0, 0);
  Pump();
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(FindBugReport(), nullptr);
}
