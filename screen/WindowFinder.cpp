/*
 * Searches the desktop's windows in two ways. A title search packs its include and exclude strings
 * and flags into a TitleQuery on the caller's stack. It passes the query's address through
 * EnumWindows or EnumChildWindows, and the callback stops the enumeration at the first window
 * whose title passes MatchTitle, leaving that window in found. The candidate search instead
 * collects every visible, unminimized, titled, large enough window whose class and title miss the
 * skip lists. Two helpers climb a window's parent chain and turn window-relative points into
 * screen points.
 */
#include "screen/WindowFinder.h"

#include <shlwapi.h>

#include <cstring>

// Each entry is matched as a substring of the class name with strstr, so one entry also rules out
// any longer class name that contains it.
const char* const CandidateClassSkipList[40] = {"ThumbnailClass",
                                                "Button",
                                                "Shell_TrayWnd",
                                                "Progman",
                                                "SysListView32",
                                                "SHELLDLL_DefView",
                                                "SysHeader",
                                                "CabinetWClass",
                                                "Desktop User Picture",
                                                "DV2ControlHost",
                                                "SideBar",
                                                "tooltips_class",
                                                "WorkerW",
                                                "Internet Explorer_Hidden",
                                                "ComboLBox",
                                                "ThumbnailStackClass",
                                                "#32770",
                                                "libBRDlg",
                                                "TCallMonitorForm",
                                                "HwndWrapper",
                                                "WindowsForms",
                                                "ACMON",
                                                "OrbexTandrelMain",
                                                "ROCKETDOCK",
                                                "wndclass NumLock OSD",
                                                "BasicWindow",
                                                "TStarForm",
                                                "RfFloatingBar",
                                                "TForm1",
                                                "Afx:0000000000400000:0",
                                                "CompatWindowDesktop",
                                                "StartMenuSearchPane",
                                                "MagnifierWindow",
                                                "SymHTMLDialog",
                                                "Windows.UI.Core.CoreWindow",
                                                "PokkiSimpleAppClass",
                                                "OSKMainClass",
                                                "CisMainWizard",
                                                "OtakuSoftware",
                                                "Qt5QWindow"};
const int kCandidateClassSkipCount = 40;
const char* const kSkippedTitle = "Microsoft Store";

// Starts null; the searches in this file neither read nor set it.
HWND g_lockedGameWindow = nullptr;

namespace {

// Case-insensitive matching goes through StrStrIA, so "game" is found in "Game Table" only when
// caseSensitive is false.
bool Contains(const char* text, const std::string& part, bool caseSensitive) {
  if (caseSensitive) return strstr(text, part.c_str()) != nullptr;
  return StrStrIA(text, part.c_str()) != nullptr;
}

// Steps shared by the top-level and the child search: title not empty, every include
// string in it, no exclude string in it.
BOOL MatchTitle(HWND window, TitleQuery* query, const char* title) {
  // An empty title lets the enumeration go on without touching found. With empty include and
  // exclude lists, the first titled window that reaches this point matches.
  if (title[0] == '\0') return TRUE;
  for (const std::string& part : query->include) {
    if (!Contains(title, part, query->caseSensitive)) {
      // Resetting found keeps it null unless the window that ends the enumeration is a match.
      query->found = nullptr;
      return TRUE;
    }
  }
  for (const std::string& part : query->exclude) {
    if (Contains(title, part, query->caseSensitive)) {
      query->found = nullptr;
      return TRUE;
    }
  }
  query->found = window;
  // FALSE ends the enumeration at this first match, so later windows are never looked at.
  return FALSE;
}

}  // namespace

BOOL CALLBACK EnumTitleProc(HWND window, LPARAM param) {
  TitleQuery* query = reinterpret_cast<TitleQuery*>(param);
  // Hidden windows are passed over, and so are minimized windows or windows other than the
  // foreground one when the query asks for that, all before their titles are read.
  if (!IsWindowVisible(window)) return TRUE;
  if (query->skipMinimized && (GetWindowLongA(window, GWL_STYLE) & WS_MINIMIZE)) return TRUE;
  if (query->foregroundOnly && GetForegroundWindow() != window) return TRUE;
  char title[16768];
  title[0] = '\0';
  GetWindowTextA(window, title, sizeof(title));
  if (title[0] == '\0') return TRUE;
  char className[100] = {0};
  GetClassNameA(window, className, sizeof(className));
  // Windows whose class contains ThumbnailClass are skipped here even though the query does not
  // name them.
  if (strstr(className, "ThumbnailClass")) return TRUE;
  return MatchTitle(window, query, title);
}

// Child windows get only the title rules: there is no visibility, minimized or foreground test,
// whatever flags the TitleQuery carries.
BOOL CALLBACK EnumChildTitleProc(HWND window, LPARAM param) {
  TitleQuery* query = reinterpret_cast<TitleQuery*>(param);
  char title[16768];
  title[0] = '\0';
  GetWindowTextA(window, title, sizeof(title));
  return MatchTitle(window, query, title);
}

BOOL CALLBACK EnumCandidateProc(HWND window, LPARAM param) {
  std::vector<HWND>* list = reinterpret_cast<std::vector<HWND>*>(param);
  // The filters run cheapest first: style, then title, class name, skipped title, and last the
  // outer size.
  if (!IsWindowVisible(window) || (GetWindowLongA(window, GWL_STYLE) & WS_MINIMIZE)) return TRUE;
  char title[250] = {0};
  GetWindowTextA(window, title, sizeof(title));
  if (title[0] == '\0') return TRUE;
  char className[100] = {0};
  GetClassNameA(window, className, sizeof(className));
  for (const char* skipped : CandidateClassSkipList) {
    if (strstr(className, skipped)) return TRUE;
  }
  if (strstr(title, kSkippedTitle)) return TRUE;
  RECT rect = {0, 0, 0, 0};
  if (!GetWindowRect(window, &rect)) return TRUE;
  // The outer width must be at least 451 and the height at least 401 pixels, so a 450 x 600 window
  // is skipped and a 451 x 401 one kept.
  if (rect.right - rect.left < 451 || rect.bottom - rect.top < 401) return TRUE;
  // Returning TRUE for every window lets EnumWindows visit them all, so the list gets every window
  // that passes, not just the first.
  list->push_back(window);
  return TRUE;
}

HWND FindTopWindow(const std::vector<std::string>& include, const std::vector<std::string>& exclude,
                   bool foregroundOnly, bool skipMinimized, bool caseSensitive) {
  TitleQuery query;
  query.include = include;
  query.exclude = exclude;
  query.foregroundOnly = foregroundOnly;
  query.skipMinimized = skipMinimized;
  query.caseSensitive = caseSensitive;
  // The query lives in this stack frame. EnumWindows makes all its callbacks before it returns, so
  // the address stays valid for each of them.
  EnumWindows(EnumTitleProc, reinterpret_cast<LPARAM>(&query));
  return query.found;
}

HWND FindChildWindow(HWND parent, const std::vector<std::string>& include,
                     const std::vector<std::string>& exclude, bool caseSensitive) {
  TitleQuery query;
  query.include = include;
  query.exclude = exclude;
  query.caseSensitive = caseSensitive;
  // EnumChildWindows also visits children of children, so the match can lie more than one level
  // below parent.
  EnumChildWindows(parent, EnumChildTitleProc, reinterpret_cast<LPARAM>(&query));
  return query.found;
}

HWND FindTopWindowByTitle(const std::string& title, bool foregroundOnly, bool skipMinimized,
                          bool caseSensitive) {
  // One include string and no excludes: the first visible titled window whose title contains
  // title.
  return FindTopWindow({title}, {}, foregroundOnly, skipMinimized, caseSensitive);
}

HWND FindChildWindowByTitle(HWND parent, const std::string& title, bool caseSensitive) {
  return FindChildWindow(parent, {title}, {}, caseSensitive);
}

int ListCandidateWindows(std::vector<HWND>* list) {
  EnumWindows(EnumCandidateProc, reinterpret_cast<LPARAM>(list));
  // The count is the list's size afterwards, so windows already in the list count too.
  return static_cast<int>(list->size());
}

HWND GetTopLevelParent(HWND window) {
  if (!window) return nullptr;
  HWND desktop = GetDesktopWindow();
  HWND current = window;
  // Climbs until GetParent gives null or the desktop and returns the window reached then; a null
  // window gives null.
  for (;;) {
    HWND parent = GetParent(current);
    if (!parent || parent == desktop) return current;
    current = parent;
  }
}

POINT WindowToScreenXY(HWND window, int x, int y) {
  RECT rect = {0, 0, 0, 0};
  GetWindowRect(window, &rect);  // a window gone since leaves the point as given
  // A point at 10, 20 in a window whose outer top-left corner is at 300, 200 becomes 310, 220.
  POINT point = {x + rect.left, y + rect.top};
  return point;
}
