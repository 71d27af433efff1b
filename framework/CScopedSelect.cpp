/*
 * Records the object that a selection replaced and restores it on destruction; a refused selection
 * records nothing.
 */
#include "framework/CScopedSelect.h"

CScopedSelect::CScopedSelect(HDC dc, HGDIOBJ object) {
  if (dc == nullptr || object == nullptr) return;
  HGDIOBJ previous = ::SelectObject(dc, object);
  if (previous == nullptr || previous == HGDI_ERROR) return;
  m_dc = dc;
  m_previous = previous;
}

CScopedSelect::~CScopedSelect() {
  if (m_previous != nullptr) ::SelectObject(m_dc, m_previous);
}
