#pragma once
// One object selected into a device context for a scope: the destructor puts
// the context's previous object back. Nothing is selected when the context or
// the object is null, or when the platform refuses the selection.
#include <windows.h>

class CScopedSelect {
public:
  CScopedSelect(HDC dc, HGDIOBJ object);
  ~CScopedSelect();
  CScopedSelect(const CScopedSelect&) = delete;
  CScopedSelect& operator=(const CScopedSelect&) = delete;

  bool IsSelected() const { return m_previous != nullptr; }
  // The object that was selected before; null when nothing was selected.
  HGDIOBJ GetPrevious() const { return m_previous; }

private:
  HDC m_dc = nullptr;
  HGDIOBJ m_previous = nullptr;
};
