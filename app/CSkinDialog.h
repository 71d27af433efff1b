#pragma once
// Dialog painted whole from one skin bitmap, with the four bitmap buttons of the main window
// and five text slots drawn onto the skin. Two looks the main dialog switches: collapsed
// (the top of the skin cut away) and auto-play on (AutoPlay shows Stop, hints disabled).
#include "app/CBitmapBtn.h"
#include "framework/CBitmap.h"
#include "framework/CDialog.h"
#include "framework/CFont.h"
#include "framework/CString.h"

class CSkinDialog : public CDialog {
public:
  static const UINT kTextSlotCount = 5;

  CSkinDialog(UINT templateId, UINT skinId, CWnd* parent = nullptr);
  ~CSkinDialog() override;

  // FALSE for a slot above 4; a null text empties the slot. redraw invalidates its rectangle.
  BOOL SetText(UINT slot, const char* text, BOOL redraw);
  void SetTextFont(CString face, int points, BOOL bold, BYTE italic);
  virtual void SetAutoPlayLook(BOOL on);
  virtual void SetCollapsedLook(BOOL expanded);

  const CString& GetText(UINT slot) const { return m_texts[slot]; }
  const RECT& GetTextRect(UINT slot) const { return m_textRects[slot]; }
  BOOL IsExpanded() const { return m_expanded; }
  // Text slot rectangles of a client area of width x height (left, top, right, bottom).
  static RECT TextRectFor(UINT slot, int width, int height);

protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnPaint();
  BOOL OnEraseBkgnd(CDC*) { return FALSE; }
  void OnSize(UINT type, int cx, int cy);

  CBitmapBtn m_autoPlayButton;  // 1003
  CBitmapBtn m_playHintButton;  // 1005
  CBitmapBtn m_showHintButton;  // 1004
  CBitmapBtn m_collapseButton;  // 1006
  CFont* m_textFont = nullptr;  // made at the first paint
  CString m_texts[kTextSlotCount];
  RECT m_textRects[kTextSlotCount] = {};
  CBitmap m_skin;
  RECT m_clientRect = {};
  BOOL m_expanded = FALSE;
  // Skin rows skipped while collapsed; set by the Collapse command before it collapses.
  int m_collapseOffset = 0;

  DECLARE_MESSAGE_MAP()
};
