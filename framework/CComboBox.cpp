/*
 * GetLBText asks for the entry's length first, sizes the string's buffer to it, then has the list
 * fill it.
 */
#include "framework/CComboBox.h"

void CComboBox::GetLBText(int index, CString& text) const {
  HWND combo = GetSafeHwnd();
  int length =
      static_cast<int>(::SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0));
  if (length == CB_ERR || length < 0) {
    text.Empty();
    return;
  }
  char* buffer = text.GetBuffer(length);
  // Keeps the text empty if CB_GETLBTEXT writes nothing.
  buffer[0] = '\0';
  ::SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
  text.ReleaseBuffer();
}
