#pragma once
// Dialog from a dialog template resource of this program's module.
//
// DoModal runs the dialog modally with its own message loop (not
// DialogBoxParam), so that every message passes PreTranslateMessage of the
// permanent objects under it before it is dispatched: a control can relay
// mouse messages to a tooltip, and the dialog's own PreTranslateMessage does
// the dialog keyboard handling (IsDialogMessage). The owner (the parent given,
// else the application's main window) is disabled while the dialog runs.
// Create makes the same dialog modeless.
//
// Creation: the template's dialog-initialisation data (DlgInit.h) is applied,
// then OnInitDialog runs, whose base runs the data exchange towards the
// controls. IDOK runs OnOK (data exchange from the controls, then
// EndDialog(IDOK)), IDCANCEL (Esc, the close box) runs OnCancel
// (EndDialog(IDCANCEL)).
#include "framework/CDataExchange.h"
#include "framework/CWnd.h"

class CDialog : public CWnd {
public:
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  ~CDialog() override;

  // The value given to EndDialog; IDCANCEL when the window went away or the
  // loop met WM_QUIT (posted again for the outer loop); -1 when the dialog
  // could not be created.
  virtual INT_PTR DoModal();
  BOOL Create(CWnd* parent = nullptr);
  // Ends a modal run with the result; hides a modeless dialog.
  void EndDialog(int result);
  BOOL UpdateData(BOOL saveAndValidate = TRUE);

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  BOOL PreTranslateMessage(MSG* msg) override;

  UINT GetTemplateId() const { return m_templateId; }

protected:
  virtual void DoDataExchange(CDataExchange*) {}
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  DECLARE_MESSAGE_MAP()

private:
  static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  BOOL CreateFromTemplate(HWND owner);
  HWND ModalOwner() const;
  void RunModalLoop();

  UINT m_templateId;
  CWnd* m_parent;
  bool m_inModalLoop = false;
  bool m_endRequested = false;
  int m_result = -1;
};
