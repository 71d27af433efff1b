#pragma once
// Dialog data exchange: DoDataExchange lists the dialog's controls with the
// members they show; UpdateData(FALSE) puts the members into the controls,
// UpdateData(TRUE) reads the controls into the members.
#include <windows.h>

class CString;
class CWnd;

class CDataExchange {
public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate)
      : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

  // The dialog's control of that id; null when it has none.
  HWND PrepareCtrl(int id) const;

  BOOL m_bSaveAndValidate;  // TRUE: controls into members
  CWnd* m_pDlgWnd;
};

// Subclasses the control to the object the first time (either direction);
// later exchanges leave it alone.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
// Check box state (0, 1, or 2 for indeterminate).
void DDX_Check(CDataExchange* dx, int id, int& value);
// Window text.
void DDX_Text(CDataExchange* dx, int id, CString& value);
