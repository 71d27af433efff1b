#pragma once
// The assistant's main window as another program sees it, the way a person uses it: found
// by its title, its AutoPlay button pressed with a synthesized click, closed with WM_CLOSE.
// For the run script, the measurements and the end-to-end tests.
#include <windows.h>

// The main window once its buttons are there; null until then.
HWND FindAssistantWindow();
// Waits up to timeoutMs for it.
HWND WaitForAssistantWindow(DWORD timeoutMs);
// Auto-play is on while the hint buttons are disabled.
bool IsAutoPlayOn(HWND assistant);
// Clicks the middle of the AutoPlay button until auto-play is on, at most `attempts` times
// a second apart: a press that comes before the assistant has found the game area does
// nothing. True when auto-play is on.
bool PressAutoPlay(HWND assistant, int attempts);

struct CloseResult {
  bool ended = false;  // within the time given
  DWORD exitCode = 0;
  DWORD ms = 0;  // from WM_CLOSE to the end of the process
};
// Posts WM_CLOSE, as the caption's close box does, and waits for the process to end.
CloseResult CloseAssistant(HWND assistant, DWORD timeoutMs);
