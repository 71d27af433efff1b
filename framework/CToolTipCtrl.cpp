/*
 * Creates a tooltip pop-up after registering the common control classes; a null parent gives the
 * tooltip no owner.
 */
#include "framework/CToolTipCtrl.h"

#include "framework/CommonControls.h"

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
  EnsureCommonControls();
  return CreateEx(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | style, CW_USEDEFAULT, CW_USEDEFAULT,
                  CW_USEDEFAULT, CW_USEDEFAULT, parent != nullptr ? parent->GetSafeHwnd() : nullptr,
                  nullptr);
}
