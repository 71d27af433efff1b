/*
 * Exports the support calls: four open a fixed address through a replaceable page opener that
 * defaults to ShellExecuteA, and BugReport passes its arguments, with the module handle DllMain
 * records at load, to the bug-report window.
 */
#include "support/ZimbrelSupport.h"

#include <shellapi.h>

#include "app/WebAddresses.h"
#include "support/BugReportWindow.h"

namespace {

HINSTANCE g_module = nullptr;
// SetSupportPageOpener is the only thing that changes this, and it never stores null.
SupportPageOpener g_openPage = &ShellExecuteA;

void OpenPage(const char* address) {
  g_openPage(nullptr, "open", address, nullptr, nullptr, SW_SHOW);
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    // BugReport passes this to OpenBugReportWindow, so it must be set before any report is opened.
    g_module = module;
    DisableThreadLibraryCalls(module);
  }
  return TRUE;
}

void RequestAFeature() { OpenPage(kRequestAFeatureUrl); }

void ReferATandrel() { OpenPage(kReferATandrelUrl); }

void HelpFile() { OpenPage(kHelpFileUrl); }

void Forum() { OpenPage(kForumUrl); }

void BugReport(char* source, HWND window) { OpenBugReportWindow(g_module, source, window); }

SupportPageOpener SetSupportPageOpener(SupportPageOpener opener) {
  SupportPageOpener previous = g_openPage;
  g_openPage = opener != nullptr ? opener : &ShellExecuteA;
  return previous;
}
