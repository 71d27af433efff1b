#pragma once
// Owner of one GDI object handle (bitmap, pen, brush, font, palette).
// The destructor deletes the object it still holds; Detach hands it back.
// An object that already holds a handle refuses a second one (Attach and the
// Create.../Load... wrappers of the derived classes return false and create
// nothing), so a held handle is never dropped.
#include <windows.h>

class CGdiObject {
public:
  CGdiObject() = default;
  virtual ~CGdiObject() { DeleteObject(); }
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;

  // Takes ownership; false when a handle is already held or none is given.
  bool Attach(HGDIOBJ object);
  HGDIOBJ Detach();
  // Deletes the held object; false when none is held or the platform refuses.
  bool DeleteObject();

  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  operator HGDIOBJ() const { return m_hObject; }
  // GetObjectA on the handle: bytes written, 0 without a handle.
  int GetObject(int count, void* buffer) const;

private:
  HGDIOBJ m_hObject = nullptr;
};
