#include "app/CBitmapBtn.h"

#include <cstring>

#include "framework/CMemoryDC.h"

namespace {

enum Face { kNormal = 0, kHover = 1, kPressed = 2, kDisabled = 3 };

// The hand cursor of the system's help program.
const char kHelpProgram[] = "\\winhlp32.exe";
const WORD kHelpHandCursor = 106;

}  // namespace

BEGIN_MESSAGE_MAP(CBitmapBtn, CButton)
ON_WM_KILLFOCUS()
ON_WM_MOUSEMOVE()
ON_WM_CAPTURECHANGED()
ON_WM_ERASEBKGND()
ON_WM_SETCURSOR()
ON_MESSAGE(WM_MOUSELEAVE, &CBitmapBtn::OnMouseLeave)
END_MESSAGE_MAP()

CBitmapBtn::CBitmapBtn() = default;

CBitmapBtn::~CBitmapBtn() {
  m_hover = FALSE;
  // A private copy of the help program's cursor.
  if (m_handCursor != nullptr) ::DestroyIcon(m_handCursor);
}

void CBitmapBtn::LoadBitmaps(UINT normal, UINT hover, UINT pressed, UINT disabled) {
  const UINT ids[4] = {normal, hover, pressed, disabled};
  for (int i = 0; i < 4; i++) {
    m_faces[i].DeleteObject();
    m_faces[i].LoadBitmap(ids[i] & 0xFFFF);
  }
  m_hover = FALSE;
  CancelHoverTracking();
}

void CBitmapBtn::CancelHoverTracking() {
  if (GetSafeHwnd() == nullptr) return;
  // The next move over the button shows the hover look again.
  TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE | TME_CANCEL, GetSafeHwnd(), 0};
  ::TrackMouseEvent(&track);
}

void CBitmapBtn::PreSubclassWindow() {
  const UINT style = static_cast<UINT>(::GetWindowLongA(GetSafeHwnd(), GWL_STYLE)) & 0xFFFF;
  ::SendMessageA(GetSafeHwnd(), BM_SETSTYLE, style | BS_OWNERDRAW, TRUE);
  CButton::PreSubclassWindow();
  // The skinned buttons are not in the tab order.
  ModifyStyle(WS_TABSTOP, 0);
  LoadHandCursor();
}

BOOL CBitmapBtn::PreTranslateMessage(MSG* msg) {
  CreateToolTip();
  m_toolTip.RelayEvent(msg);
  return CButton::PreTranslateMessage(msg);
}

int CBitmapBtn::ChooseFace(UINT itemState) const {
  if (itemState & ODS_SELECTED) return kPressed;
  if (m_hover) return kHover;
  if (itemState & ODS_DISABLED) return kDisabled;
  return kNormal;
}

void CBitmapBtn::DrawItem(LPDRAWITEMSTRUCT item) {
  const CBitmap& face = m_faces[ChooseFace(item->itemState)];
  CMemoryDC memory(item->hDC, face.GetSafeHandle());
  RECT client;
  GetClientRect(&client);
  // The label is part of the face: no text, focus rectangle or border.
  ::BitBlt(item->hDC, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
}

// Hover is tracked with a leave notice, not with the mouse capture: the assistant clicks into
// the game with synthesized input while its own window may be in front, and a button holding
// the capture would take those clicks.
void CBitmapBtn::OnMouseMove(UINT flags, CPoint) {
  Default();
  if ((flags & MK_LBUTTON) && !m_hover) return;
  if (m_hover || ::GetActiveWindow() == nullptr || GetOwner() == nullptr) return;
  TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, GetSafeHwnd(), 0};
  if (!::TrackMouseEvent(&track)) return;
  m_hover = TRUE;
  Invalidate(TRUE);
}

LRESULT CBitmapBtn::OnMouseLeave(WPARAM, LPARAM) {
  if (m_hover) {
    m_hover = FALSE;
    Invalidate(TRUE);
  }
  return Default();
}

void CBitmapBtn::OnKillFocus(CWnd*) {
  Default();
  m_hover = FALSE;
  Invalidate(TRUE);
}

void CBitmapBtn::OnCaptureChanged(CWnd*) {
  // The button's own press capture ends: show the look of the moment.
  if (m_hover) Invalidate(TRUE);
  Default();
}

BOOL CBitmapBtn::OnSetCursor(CWnd*, UINT, UINT) {
  if (m_handCursor == nullptr) return FALSE;
  ::SetCursor(m_handCursor);
  return TRUE;
}

void CBitmapBtn::CreateToolTip() {
  if (m_toolTip.GetSafeHwnd() != nullptr) return;
  // No tool is ever added: the tooltip only receives the relayed messages.
  m_toolTip.Create(this, 0);
  m_toolTip.Activate(FALSE);
}

void CBitmapBtn::LoadHandCursor() {
  if (m_handCursor != nullptr) return;
  char path[MAX_PATH];
  const UINT length = ::GetWindowsDirectoryA(path, MAX_PATH);
  if (length == 0 || length + sizeof(kHelpProgram) > MAX_PATH) return;
  std::memcpy(path + length, kHelpProgram, sizeof(kHelpProgram));
  // Only its resources are wanted: mapped as data, nothing of it runs.
  HMODULE module = ::LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (module == nullptr) return;
  HCURSOR cursor = ::LoadCursorA(module, MAKEINTRESOURCEA(kHelpHandCursor));
  if (cursor != nullptr) m_handCursor = static_cast<HCURSOR>(::CopyIcon(cursor));
  ::FreeLibrary(module);
}
