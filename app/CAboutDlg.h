#pragma once
// The About box (template IDD_ABOUTBOX): fixed texts, and two links painted into the
// rectangles of two hidden statics, opened in the default browser when clicked.
#include "framework/CDialog.h"
#include "framework/CFont.h"

class CAboutDlg : public CDialog {
public:
  CAboutDlg();
  ~CAboutDlg() override;

protected:
  void OnPaint();
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonDown(UINT flags, CPoint point);

  DECLARE_MESSAGE_MAP()

private:
  // The link whose hidden static holds the point (screen coordinates); 0 for none.
  int LinkAt(POINT screenPoint) const;

  // The notices' small font, made at the first paint; it must outlive the two statics.
  CFont m_noticeFont;
};
