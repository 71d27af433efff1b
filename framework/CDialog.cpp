/*
 * DoModal and Create both go through CreateFromTemplate, which hands the object to DialogProc; at
 * WM_INITDIALOG the object subclasses the window, and WindowProc applies the template's
 * initialisation data and runs OnInitDialog. Later messages reach the object's window procedure.
 * DoModal loops until EndDialog sets m_endRequested or the window goes away, then reenables the
 * owner and destroys the window, returning m_result.
 */
#include "framework/CDialog.h"

#include "framework/CWinApp.h"
#include "framework/CommonControls.h"
#include "framework/DlgInit.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_parent(parent) {}

CDialog::~CDialog() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

INT_PTR CALLBACK CDialog::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Only the start: from WM_INITDIALOG on, the dialog's messages come through
  // its object's window procedure, and this one leaves them to the dialog manager.
  if (message != WM_INITDIALOG) return FALSE;
  auto* dialog = reinterpret_cast<CDialog*>(lParam);
  // Refused when the window already has a permanent object or subclassing fails; the window then
  // has no object and CreateFromTemplate destroys it.
  if (dialog == nullptr || FromHandlePermanent(hwnd) != nullptr || !dialog->SubclassWindow(hwnd))
    return FALSE;
  dialog->SetOwnsWindow();
  // The dispatched result answers WM_INITDIALOG; nonzero lets the dialog manager set the default
  // focus.
  return static_cast<INT_PTR>(Dispatch(dialog, hwnd, WM_INITDIALOG, wParam, lParam));
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    ApplyDlgInit(GetSafeHwnd(), ::GetModuleHandleA(nullptr), m_templateId);
    return OnInitDialog();
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CDialog::CreateFromTemplate(HWND owner) {
  EnsureCommonControls();
  HWND hwnd = ::CreateDialogParamA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(m_templateId),
                                   owner, &DialogProc, reinterpret_cast<LPARAM>(this));
  if (hwnd != nullptr && GetSafeHwnd() != hwnd) {
    ::DestroyWindow(hwnd);  // the object could not take it
    return FALSE;
  }
  return hwnd != nullptr;
}

BOOL CDialog::Create(CWnd* parent) {
  if (GetSafeHwnd() != nullptr) return FALSE;
  m_parent = parent;
  m_endRequested = false;
  return CreateFromTemplate(parent != nullptr ? parent->GetSafeHwnd() : nullptr);
}

HWND CDialog::ModalOwner() const {
  HWND owner = m_parent != nullptr ? m_parent->GetSafeHwnd() : nullptr;
  if (owner == nullptr) {
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_pMainWnd != nullptr && app->m_pMainWnd != this)
      owner = app->m_pMainWnd->GetSafeHwnd();
  }
  // GA_ROOT turns a child window given as parent into its top-level window, which is the one
  // disabled and later handed activation.
  return owner != nullptr ? ::GetAncestor(owner, GA_ROOT) : nullptr;
}

INT_PTR CDialog::DoModal() {
  // -1, as for a failed creation, when a window is already held.
  if (GetSafeHwnd() != nullptr) return -1;
  HWND owner = ModalOwner();
  // An owner that was already disabled is left disabled afterwards, not reenabled.
  bool disableOwner = owner != nullptr && ::IsWindowEnabled(owner);
  if (disableOwner) ::EnableWindow(owner, FALSE);
  m_endRequested = false;
  // Stays IDCANCEL unless EndDialog runs, as when the window is destroyed or WM_QUIT arrives.
  m_result = IDCANCEL;
  if (!CreateFromTemplate(owner)) {
    if (disableOwner) ::EnableWindow(owner, TRUE);
    return -1;
  }
  // A dialog runs shown even when its template is not visible.
  if (!m_endRequested && !IsWindowVisible()) ShowWindow(SW_SHOWNORMAL);
  // An EndDialog from OnInitDialog comes before this flag is set, so it only hides the window;
  // m_endRequested then skips the showing and the loop, and the window is destroyed at once.
  m_inModalLoop = true;
  RunModalLoop();
  m_inModalLoop = false;
  // The owner comes back first, so activation passes to it and not to another program.
  if (disableOwner) ::EnableWindow(owner, TRUE);
  // The window may already be gone if it was destroyed while the loop ran.
  if (GetSafeHwnd() != nullptr) {
    if (owner != nullptr && ::IsWindowVisible(owner) && ::GetActiveWindow() == GetSafeHwnd())
      ::SetActiveWindow(owner);
    DestroyWindow();
  }
  return m_result;
}

void CDialog::RunModalLoop() {
  MSG msg;
  while (!m_endRequested && GetSafeHwnd() != nullptr) {
    // Temporary objects are released when the queue is empty, before GetMessageA blocks.
    if (!::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) CWnd::ReleaseTemporaryObjects();
    BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
    if (got == 0) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));  // for the loop outside
      return;
    }
    // A GetMessageA error ends the loop with m_result as it stands.
    if (got == -1) return;
    // A message taken by a PreTranslateMessage along the tree is neither translated nor
    // dispatched.
    if (!CWnd::WalkPreTranslateTree(GetSafeHwnd(), &msg)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
  }
}

void CDialog::EndDialog(int result) {
  m_result = result;
  m_endRequested = true;
  if (GetSafeHwnd() == nullptr) return;
  if (m_inModalLoop)
    PostMessage(WM_NULL);  // wakes the loop when the end comes from outside it
  else
    ShowWindow(SW_HIDE);
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  // FALSE without a window, so OnOK then does not end the dialog.
  if (GetSafeHwnd() == nullptr) return FALSE;
  CDataExchange dx(this, saveAndValidate);
  DoDataExchange(&dx);
  return TRUE;
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  if (msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST || GetSafeHwnd() == nullptr)
    return FALSE;
  // Only keyboard messages go to IsDialogMessageA, for Tab, Enter and Esc handling; other messages
  // are dispatched normally.
  return ::IsDialogMessageA(GetSafeHwnd(), msg);
}
