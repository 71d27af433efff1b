#pragma once
// Button control. An owner-drawn button draws itself: its parent hands
// WM_DRAWITEM back to it (reflection) and DrawItem runs.
#include "framework/CWnd.h"

class CButton : public CWnd {
public:
  int GetCheck() const {
    return static_cast<int>(::SendMessageA(GetSafeHwnd(), BM_GETCHECK, 0, 0));
  }
  void SetCheck(int check) {
    ::SendMessageA(GetSafeHwnd(), BM_SETCHECK, static_cast<WPARAM>(check), 0);
  }
  UINT GetState() const {
    return static_cast<UINT>(::SendMessageA(GetSafeHwnd(), BM_GETSTATE, 0, 0));
  }
  // The style's low word (BS_...).
  UINT GetButtonStyle() const { return GetStyle() & 0xFFFF; }
  void SetButtonStyle(UINT style, BOOL redraw = TRUE) {
    ::SendMessageA(GetSafeHwnd(), BM_SETSTYLE, style, MAKELPARAM(redraw, 0));
  }
  // The icon shown on the button (BM_SETIMAGE); returns the previous one.
  using CWnd::SetIcon;
  HICON SetIcon(HICON icon) {
    return reinterpret_cast<HICON>(
        ::SendMessageA(GetSafeHwnd(), BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon)));
  }

  // Draws an owner-drawn button; the base draws nothing.
  virtual void DrawItem(LPDRAWITEMSTRUCT item);

protected:
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
