#include "app/CSkinDialog.h"

#include "framework/CMemoryDC.h"
#include "framework/CPaintDC.h"
#include "framework/CScopedSelect.h"
#include "resources/resource.h"

BEGIN_MESSAGE_MAP(CSkinDialog, CDialog)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
END_MESSAGE_MAP()

CSkinDialog::CSkinDialog(UINT templateId, UINT skinId, CWnd* parent) : CDialog(templateId, parent) {
  m_skin.LoadBitmap(skinId & 0xFFFF);
}

// The buttons go in reverse order of declaration: Collapse, Show Hint, Play Hint, AutoPlay.
CSkinDialog::~CSkinDialog() {
  // A window still up (a modeless dialog) goes while the buttons and texts still exist.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
  delete m_textFont;
}

RECT CSkinDialog::TextRectFor(UINT slot, int w, int h) {
  switch (slot) {
    case 0: return {9, h - 19, w - 75, h - 2};            // status
    case 1: return {w - 59, h - 19, w, h - 4};            // elapsed auto-play time
    case 2: return {w - 218, h - 138, w - 116, h - 125};  // games
    case 3: return {w - 103, h - 138, w + 7, h - 125};    // high score
    case 4: return {w - 218, h - 118, w - 5, h - 103};    // tokens
    default: return {0, 0, 0, 0};
  }
}

void CSkinDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_AUTOPLAY, m_autoPlayButton);
  DDX_Control(dx, IDC_PLAYHINT, m_playHintButton);
  DDX_Control(dx, IDC_SHOWHINT, m_showHintButton);
  DDX_Control(dx, IDC_COLLAPSE, m_collapseButton);
}

BOOL CSkinDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  m_expanded = TRUE;
  GetClientRect(&m_clientRect);
  // The dialog's first WM_SIZE came before the object took its window: place the texts now.
  for (UINT slot = 0; slot < kTextSlotCount; slot++)
    m_textRects[slot] = TextRectFor(slot, m_clientRect.right, m_clientRect.bottom);
  m_autoPlayButton.LoadBitmaps(IDB_AUTOPLAY_NORMAL, IDB_AUTOPLAY_HOVER, IDB_AUTOPLAY_PRESSED,
                               IDB_AUTOPLAY_DISABLED);
  m_playHintButton.LoadBitmaps(IDB_PLAYHINT_NORMAL, IDB_PLAYHINT_HOVER, IDB_PLAYHINT_PRESSED,
                               IDB_PLAYHINT_DISABLED);
  m_showHintButton.LoadBitmaps(IDB_SHOWHINT_NORMAL, IDB_SHOWHINT_HOVER, IDB_SHOWHINT_PRESSED,
                               IDB_SHOWHINT_DISABLED);
  m_collapseButton.LoadBitmaps(IDB_COLLAPSE_NORMAL, IDB_COLLAPSE_HOVER, IDB_COLLAPSE_PRESSED,
                               IDB_COLLAPSE_DISABLED);
  return TRUE;
}

BOOL CSkinDialog::SetText(UINT slot, const char* text, BOOL redraw) {
  if (slot >= kTextSlotCount) return FALSE;
  m_texts[slot] = text != nullptr ? text : "";
  // Without a window the platform would take a null handle for every window.
  if (redraw && GetSafeHwnd() != nullptr) InvalidateRect(&m_textRects[slot], TRUE);
  return TRUE;
}

void CSkinDialog::SetTextFont(CString face, int points, BOOL bold, BYTE italic) {
  // Always at 96 dots per inch, whatever the screen: the skin does not scale either.
  const int height = ::MulDiv(points, 96, 72);
  delete m_textFont;
  m_textFont = new CFont;
  m_textFont->CreateFont(-height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, italic, FALSE, FALSE,
                         DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                         DEFAULT_PITCH | FF_DONTCARE, face);
}

void CSkinDialog::SetAutoPlayLook(BOOL on) {
  if (on) {
    m_autoPlayButton.LoadBitmaps(IDB_STOP_NORMAL, IDB_STOP_HOVER, IDB_STOP_PRESSED,
                                 IDB_STOP_DISABLED);
    m_showHintButton.EnableWindow(FALSE);
    m_playHintButton.EnableWindow(FALSE);
  } else {
    m_autoPlayButton.LoadBitmaps(IDB_AUTOPLAY_NORMAL, IDB_AUTOPLAY_HOVER, IDB_AUTOPLAY_PRESSED,
                                 IDB_AUTOPLAY_DISABLED);
    m_showHintButton.EnableWindow(m_expanded);
    m_playHintButton.EnableWindow(TRUE);
  }
  UpdateWindow();
  Invalidate(TRUE);
}

void CSkinDialog::SetCollapsedLook(BOOL expanded) {
  if (expanded)
    m_collapseButton.LoadBitmaps(IDB_COLLAPSE_NORMAL, IDB_COLLAPSE_HOVER, IDB_COLLAPSE_PRESSED,
                                 IDB_COLLAPSE_DISABLED);
  else
    m_collapseButton.LoadBitmaps(IDB_EXPAND_NORMAL, IDB_EXPAND_HOVER, IDB_EXPAND_PRESSED,
                                 IDB_EXPAND_DISABLED);
  UpdateWindow();
  Invalidate(TRUE);
}

void CSkinDialog::OnPaint() {
  CPaintDC dc(this);
  CMemoryDC skin(dc, m_skin.GetSafeHandle());
  GetClientRect(&m_clientRect);
  // Collapsed, the window shows the lower part of the skin from its top.
  const int skinTop = m_expanded ? 0 : m_collapseOffset;
  ::BitBlt(dc, 0, 0, m_clientRect.right, m_clientRect.bottom, skin, 0, skinTop, SRCCOPY);

  if (m_textFont == nullptr) SetTextFont("Arial", 10, FALSE, FALSE);
  CScopedSelect font(dc, m_textFont->GetSafeHandle());
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(RGB(0, 0, 0));
  for (UINT slot = 0; slot < kTextSlotCount; slot++) {
    RECT rect = m_textRects[slot];
    dc.DrawText(m_texts[slot].GetString(), m_texts[slot].GetLength(), &rect, DT_SINGLELINE);
  }
}

void CSkinDialog::OnSize(UINT, int, int cy) {
  Default();
  if (cy < 1) return;  // minimised: keep the rectangles
  GetClientRect(&m_clientRect);
  for (UINT slot = 0; slot < kTextSlotCount; slot++)
    m_textRects[slot] = TextRectFor(slot, m_clientRect.right, m_clientRect.bottom);
}
