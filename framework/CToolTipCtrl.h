#pragma once
// Tooltip control, a pop-up window of the parent given to Create.
#include "framework/CWnd.h"

#include <commctrl.h>  // after windows.h

class CToolTipCtrl : public CWnd {
public:
  // A new tooltip window (WS_POPUP with style); false when the object already has a window.
  BOOL Create(CWnd* parent, DWORD style = 0);
  void Activate(BOOL activate) { ::SendMessageA(GetSafeHwnd(), TTM_ACTIVATE, activate, 0); }
  // Hands a mouse message to the tooltip, which shows its tips from them.
  void RelayEvent(MSG* msg) {
    ::SendMessageA(GetSafeHwnd(), TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg));
  }
};
