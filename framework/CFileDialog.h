#pragma once
// The platform's open or save file dialog, run modally. The filter uses '|'
// between its parts ("Sounds (*.wav)|*.wav||"); null shows all files. The
// dialog is always the Explorer-style one, which current systems draw in
// their own look, so the Vista-style flag changes nothing.
#include <windows.h>

#include <commdlg.h>  // after windows.h

#include <vector>

#include "framework/CString.h"

class CWnd;

class CFileDialog {
public:
  explicit CFileDialog(BOOL openFileDialog, const char* defaultExtension = nullptr,
                       const char* fileName = nullptr,
                       DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       const char* filter = nullptr, CWnd* parent = nullptr, DWORD size = 0,
                       BOOL vistaStyle = TRUE);

  // IDOK when the user chose a file, IDCANCEL otherwise.
  INT_PTR DoModal();
  // The full path of the chosen file; empty before a confirmed run.
  CString GetPathName() const { return m_pathName; }

private:
  BOOL m_open;
  CString m_defaultExtension;
  CString m_fileName;
  DWORD m_flags;
  std::vector<char> m_filter;  // '\0'-separated, ending with two
  CWnd* m_parent;
  CString m_pathName;
};
