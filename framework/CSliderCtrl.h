/*
 * Each method sends one trackbar message to the control's window; only GetPos uses the reply.
 */
#pragma once
// Trackbar control.
#include "framework/CWnd.h"

#include <commctrl.h>  // after windows.h

class CSliderCtrl : public CWnd {
public:
  // The minimum goes in the low word of lParam and the maximum in the high word; redraw is passed
  // as wParam.
  void SetRange(int minimum, int maximum, BOOL redraw = FALSE) {
    ::SendMessageA(GetSafeHwnd(), TBM_SETRANGE, redraw, MAKELPARAM(minimum, maximum));
  }
  void SetTicFreq(int frequency) {
    ::SendMessageA(GetSafeHwnd(), TBM_SETTICFREQ, static_cast<WPARAM>(frequency), 0);
  }
  // Moves the thumb and redraws it.
  void SetPos(int position) { ::SendMessageA(GetSafeHwnd(), TBM_SETPOS, TRUE, position); }
  int GetPos() const { return static_cast<int>(::SendMessageA(GetSafeHwnd(), TBM_GETPOS, 0, 0)); }
};
