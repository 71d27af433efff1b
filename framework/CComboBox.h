#pragma once
// Combo box control.
#include "framework/CWnd.h"

class CComboBox : public CWnd {
public:
  // Index of the new entry; CB_ERR or CB_ERRSPACE on failure.
  int AddString(const char* text) {
    return static_cast<int>(
        ::SendMessageA(GetSafeHwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
  }
  int GetCount() const {
    return static_cast<int>(::SendMessageA(GetSafeHwnd(), CB_GETCOUNT, 0, 0));
  }
  // CB_ERR when nothing is selected.
  int GetCurSel() const {
    return static_cast<int>(::SendMessageA(GetSafeHwnd(), CB_GETCURSEL, 0, 0));
  }
  // An index outside the list (-1 too) clears the selection and returns CB_ERR,
  // as on Windows; wine would keep the old selection, so it is cleared here.
  int SetCurSel(int index) {
    if (index < 0 || index >= GetCount()) index = -1;
    return static_cast<int>(
        ::SendMessageA(GetSafeHwnd(), CB_SETCURSEL, static_cast<WPARAM>(index), 0));
  }
  // The entry's text; empty for an index out of range.
  void GetLBText(int index, CString& text) const;
};
