#pragma once
// Owner-drawn push button of the skinned main window: one of four bitmaps (normal, hover,
// pressed, disabled) with the label painted on, and the hand cursor over it. The hover look
// follows the pointer through leave notices (TrackMouseEvent); the button never takes the
// mouse capture for it.
#include "framework/CBitmap.h"
#include "framework/CButton.h"
#include "framework/CToolTipCtrl.h"

class CBitmapBtn : public CButton {
public:
  CBitmapBtn();
  ~CBitmapBtn() override;

  // Replaces the four faces (resource ids); clears the hover look until the next move over
  // the button. Does not repaint.
  void LoadBitmaps(UINT normal, UINT hover, UINT pressed, UINT disabled);
  BOOL PreTranslateMessage(MSG* msg) override;
  void DrawItem(LPDRAWITEMSTRUCT item) override;

  BOOL IsHovering() const { return m_hover; }
  HCURSOR GetHandCursor() const { return m_handCursor; }
  // The face DrawItem copies for this item state: 0 normal, 1 hover, 2 pressed, 3 disabled.
  int ChooseFace(UINT itemState) const;

protected:
  void PreSubclassWindow() override;
  void OnMouseMove(UINT flags, CPoint point);
  void OnKillFocus(CWnd* newFocus);
  void OnCaptureChanged(CWnd* newCapture);
  BOOL OnEraseBkgnd(CDC*) { return FALSE; }
  BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
  LRESULT OnMouseLeave(WPARAM, LPARAM);

  void CreateToolTip();
  void LoadHandCursor();
  void CancelHoverTracking();

  DECLARE_MESSAGE_MAP()

private:
  CToolTipCtrl m_toolTip;
  BOOL m_hover = FALSE;
  CBitmap m_faces[4];  // normal, hover, pressed, disabled
  HCURSOR m_handCursor = nullptr;
};
