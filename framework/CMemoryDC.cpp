/*
 * Creates a memory context and selects the given object, keeping the replaced one for the
 * destructor to restore.
 */
#include "framework/CMemoryDC.h"

CMemoryDC::CMemoryDC(HDC reference, HGDIOBJ selected) {
  if (!Attach(::CreateCompatibleDC(reference)) || selected == nullptr) return;
  HGDIOBJ previous = ::SelectObject(GetSafeHdc(), selected);
  // A refused selection leaves m_previous null, so IsSelected reports false.
  if (previous != nullptr && previous != HGDI_ERROR) m_previous = previous;
}

CMemoryDC::~CMemoryDC() {
  if (m_previous != nullptr) ::SelectObject(GetSafeHdc(), m_previous);
  // CDC's destructor deletes the context.
}
