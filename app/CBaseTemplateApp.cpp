#include "app/CBaseTemplateApp.h"

#include "app/CBaseTemplateDlg.h"

BEGIN_MESSAGE_MAP(CBaseTemplateApp, CWinApp)
ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

BOOL CBaseTemplateApp::InitInstance() {
  AfxEnableControlContainer();
  {
    CBaseTemplateDlg dialog(nullptr);
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
  }
  // The dialog has ended: the program ends instead of running a message loop.
  return FALSE;
}
