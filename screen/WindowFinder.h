#pragma once
// Finding the game window and the game's pop-ups among the top-level windows.
#include <windows.h>

#include <string>
#include <vector>

// What a title search hands to its enumeration callback.
struct TitleQuery {
  std::vector<std::string> include;
  std::vector<std::string> exclude;
  bool foregroundOnly = false;
  bool skipMinimized = false;
  bool caseSensitive = false;
  HWND found = nullptr;
};

// Class-name substrings (case-sensitive) that rule a window out as the game window.
extern const char* const CandidateClassSkipList[40];
extern const int kCandidateClassSkipCount;
// A title holding this is never the game window, whatever its class.
extern const char* const kSkippedTitle;

// The game window confirmed by the anchor; kept while it stays usable.
extern HWND g_lockedGameWindow;

HWND FindTopWindow(const std::vector<std::string>& include, const std::vector<std::string>& exclude,
                   bool foregroundOnly, bool skipMinimized, bool caseSensitive);
HWND FindChildWindow(HWND parent, const std::vector<std::string>& include,
                     const std::vector<std::string>& exclude, bool caseSensitive);
HWND FindTopWindowByTitle(const std::string& title, bool foregroundOnly, bool skipMinimized,
                          bool caseSensitive);
HWND FindChildWindowByTitle(HWND parent, const std::string& title, bool caseSensitive);

// Appends every possible game window, top of the z-order first; returns how many.
int ListCandidateWindows(std::vector<HWND>* list);

// The last window below the desktop on the GetParent chain.
HWND GetTopLevelParent(HWND window);
// Window-relative point (from the outer top-left corner) to screen coordinates.
POINT WindowToScreenXY(HWND window, int x, int y);

BOOL CALLBACK EnumTitleProc(HWND window, LPARAM query);
BOOL CALLBACK EnumChildTitleProc(HWND window, LPARAM query);
BOOL CALLBACK EnumCandidateProc(HWND window, LPARAM list);
