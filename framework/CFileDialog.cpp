/*
 * The constructor turns the '|'-separated filter into the platform's '\0'-separated list; DoModal
 * fills an OPENFILENAMEA with it, a path buffer seeded with the initial name and an owner window,
 * and keeps the chosen path.
 */
#include "framework/CFileDialog.h"

#include <cstring>

#include "framework/CWinApp.h"
#include "framework/CWnd.h"

namespace {

// Room for long paths; the platform refuses a longer choice instead of cutting it.
constexpr DWORD kPathCapacity = 4096;

}  // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExtension, const char* fileName,
                         DWORD flags, const char* filter, CWnd* parent, DWORD, BOOL)
    : m_open(openFileDialog),
      m_defaultExtension(defaultExtension),
      m_fileName(fileName),
      m_flags(flags),
      m_parent(parent) {
  if (filter != nullptr && *filter != '\0') {
    m_filter.assign(filter, filter + std::strlen(filter));
    // "Sounds (*.wav)|*.wav||" becomes "Sounds (*.wav)\0*.wav\0\0"; the two pushes below end the
    // list with a double '\0' even without trailing bars.
    for (char& c : m_filter)
      if (c == '|') c = '\0';
    m_filter.push_back('\0');
    m_filter.push_back('\0');
  }
}

INT_PTR CFileDialog::DoModal() {
  std::vector<char> path(kPathCapacity, '\0');
  // At most size - 1 bytes go into the zero-filled buffer, so it stays terminated.
  std::strncpy(path.data(), m_fileName, path.size() - 1);

  HWND owner = m_parent != nullptr ? m_parent->GetSafeHwnd() : nullptr;
  // Without a parent window the main window owns the dialog.
  if (owner == nullptr && AfxGetApp() != nullptr && AfxGetApp()->m_pMainWnd != nullptr)
    owner = AfxGetApp()->m_pMainWnd->GetSafeHwnd();

  OPENFILENAMEA ofn = {};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.data();
  ofn.lpstrFile = path.data();
  ofn.nMaxFile = kPathCapacity;
  ofn.lpstrDefExt = m_defaultExtension.IsEmpty() ? nullptr : m_defaultExtension.GetString();
  ofn.Flags = m_flags | OFN_EXPLORER;
  BOOL chosen = m_open ? ::GetOpenFileNameA(&ofn) : ::GetSaveFileNameA(&ofn);
  // Cancel and failure both give IDCANCEL and leave the previous path.
  if (!chosen) return IDCANCEL;
  m_pathName = path.data();
  return IDOK;
}
