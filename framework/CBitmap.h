#pragma once
// Bitmap handle owned through CGdiObject.
#include "CGdiObject.h"

class CDC;

class CBitmap : public CGdiObject {
public:
  CBitmap() = default;

  // Bitmap resource of this program's module; false when there is none.
  bool LoadBitmap(UINT resourceId);
  bool LoadBitmap(const char* resourceName);
  bool CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
  bool CreateCompatibleBitmap(CDC* dc, int width, int height);
  // GetObjectA with a BITMAP: bytes written, 0 without a handle.
  int GetBitmap(BITMAP* bitmap) const;

  HBITMAP GetSafeHandle() const { return static_cast<HBITMAP>(m_hObject); }
  operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
};
