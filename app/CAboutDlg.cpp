/*
 * Runs the About box. Each paint draws two links in blue into the screen rectangles of two
 * statics, then sets the font and text of two notice statics. Mouse moves and left clicks read the
 * cursor in screen coordinates, and LinkAt tests it against those same rectangles. On a mouse move
 * over a link the cursor becomes a hand. On a click, FindLink turns the id LinkAt gives back into
 * its table entry, and the entry's address is opened through g_shellExecute.
 */
#include "app/CAboutDlg.h"

#include "app/ShellCalls.h"
#include "app/WebAddresses.h"
#include "framework/CPaintDC.h"
#include "resources/resource.h"

namespace {

// One row per link: the static's id ties painting, hit-testing and opening to the same entry.
struct Link {
  int id;  // the hidden static that gives the link its rectangle
  const char* text;
  const char* address;
};

// In the order they are painted and tested.
const Link kLinks[] = {
    {IDC_WEBSITE_LINK, kMakerHostName, kMakerWebSiteUrl},
    {IDC_CONTACT_LINK, kMakerSupportEmail, kMakerContactUrl},
};

// Gives null for any id not in kLinks, such as the 0 LinkAt returns off the links, so a click
// there opens nothing.
const Link* FindLink(int id) {
  for (const Link& link : kLinks)
    if (link.id == id) return &link;
  return nullptr;
}

}  // namespace

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
ON_WM_PAINT()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX, nullptr) {}

// The window goes first, while the font its statics use still exists.
CAboutDlg::~CAboutDlg() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

void CAboutDlg::OnPaint() {
  static const CString firstNotice(
      "Zimbrel Tandrel reads the game from your screen and plays with your mouse. "
      "Use it only where the game's rules allow it.");
  static const CString secondNotice(
      "Kelzor Software is not part of Vorlo. Glimmox and Vorlo are names of their owners. "
      "This program comes as it is, without any warranty; you use it at your own risk.");

  CPaintDC dc(this);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(RGB(0, 0, 255));
  for (const Link& link : kLinks) {
    CWnd* area = GetDlgItem(link.id);
    if (area == nullptr) continue;
    RECT rect;
    area->GetWindowRect(&rect);
    // GetWindowRect gives screen coordinates; the paint context draws in client coordinates, so
    // the rectangle is converted first.
    ScreenToClient(&rect);
    dc.DrawText(link.text, -1, &rect, DT_CENTER);
  }

  // The font is created on the first paint only; later paints reuse the handle.
  if (m_noticeFont.GetSafeHandle() == nullptr)
    m_noticeFont.CreateFont(11, 5, 0, 0, 200, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0,
                            nullptr);
  const struct {
    int id;
    const CString& text;
  } notices[] = {{IDC_ABOUT_NOTICE1, firstNotice}, {IDC_ABOUT_NOTICE2, secondNotice}};
  for (const auto& notice : notices) {
    CWnd* item = GetDlgItem(notice.id);
    if (item == nullptr) continue;
    // Sent on every paint with redraw TRUE, so each static repaints in the small font.
    item->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_noticeFont.GetSafeHandle()), TRUE);
    item->SetWindowText(notice.text);
  }
}

// Stays in screen coordinates: both handlers pass GetCursorPos, which matches GetWindowRect
// without conversion.
int CAboutDlg::LinkAt(POINT screenPoint) const {
  for (const Link& link : kLinks) {
    CWnd* area = GetDlgItem(link.id);
    if (area == nullptr) continue;
    RECT rect;
    area->GetWindowRect(&rect);
    if (PtInRect(&rect, screenPoint)) return link.id;
  }
  return 0;
}

void CAboutDlg::OnMouseMove(UINT, CPoint) {
  POINT cursor;
  // The client-coordinate point the message brings is ignored; Default still runs the dialog's
  // usual handling.
  if (GetCursorPos(&cursor) && LinkAt(cursor) != 0) SetCursor(LoadCursorA(nullptr, IDC_HAND));
  Default();
}

void CAboutDlg::OnLButtonDown(UINT, CPoint) {
  POINT cursor;
  if (GetCursorPos(&cursor)) {
    if (const Link* link = FindLink(LinkAt(cursor)))
      g_shellExecute(nullptr, "open", link->address, "", nullptr, SW_SHOW);
  }
  Default();
}
