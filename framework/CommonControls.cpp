/*
 * Registers the Win95, bar and tab common control classes; the local static's initialiser runs on
 * the first call only.
 */
#include "framework/CommonControls.h"

#include <windows.h>

#include <commctrl.h>  // after windows.h

void EnsureCommonControls() {
  static const bool registered = [] {
    INITCOMMONCONTROLSEX controls = {sizeof(controls),
                                     ICC_WIN95_CLASSES | ICC_BAR_CLASSES | ICC_TAB_CLASSES};
    return ::InitCommonControlsEx(&controls) != FALSE;
  }();
  (void)registered;
}
