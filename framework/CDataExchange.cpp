/*
 * PrepareCtrl finds a dialog control by id; DDX_Check and DDX_Text do nothing when it is absent,
 * and otherwise copy the control into the value when m_bSaveAndValidate is TRUE, else the value
 * into the control.
 */
#include "framework/CDataExchange.h"

#include "framework/CString.h"
#include "framework/CWnd.h"

HWND CDataExchange::PrepareCtrl(int id) const {
  // Also null before the dialog window exists, so an exchange then is skipped.
  if (m_pDlgWnd == nullptr || m_pDlgWnd->GetSafeHwnd() == nullptr) return nullptr;
  return ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), id);
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  if (control.GetSafeHwnd() == nullptr)
    control.SubclassDlgItem(static_cast<UINT>(id), dx->m_pDlgWnd);
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
  HWND control = dx->PrepareCtrl(id);
  if (control == nullptr) return;
  if (dx->m_bSaveAndValidate)
    value = static_cast<int>(::SendMessageA(control, BM_GETCHECK, 0, 0));
  else
    ::SendMessageA(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  HWND control = dx->PrepareCtrl(id);
  if (control == nullptr) return;
  if (dx->m_bSaveAndValidate) {
    int length = ::GetWindowTextLengthA(control);
    char* buffer = value.GetBuffer(length);
    // Empty until GetWindowTextA fills it; its count of length + 1 leaves room for the terminator.
    buffer[0] = '\0';
    ::GetWindowTextA(control, buffer, length + 1);
    value.ReleaseBuffer();
  } else {
    ::SetWindowTextA(control, value);
  }
}
