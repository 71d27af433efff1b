/*
 * Attach takes a handle only when none is held, and DeleteObject clears it before deleting, so the
 * object is empty even when ::DeleteObject fails.
 */
#include "framework/CGdiObject.h"

bool CGdiObject::Attach(HGDIOBJ object) {
  if (object == nullptr || m_hObject != nullptr) return false;
  m_hObject = object;
  return true;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ object = m_hObject;
  m_hObject = nullptr;
  return object;
}

bool CGdiObject::DeleteObject() {
  if (m_hObject == nullptr) return false;
  HGDIOBJ object = Detach();
  return ::DeleteObject(object) != FALSE;
}

int CGdiObject::GetObject(int count, void* buffer) const {
  if (m_hObject == nullptr) return 0;
  return ::GetObjectA(m_hObject, count, buffer);
}
