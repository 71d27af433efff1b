#pragma once
// Bitmap handle owned through CGdiObject.
#include "framework/CGdiObject.h"

class CDC;

class CBitmap : public CGdiObject {
public:
  CBitmap() = default;

  // Bitmap resource of this program's module; false when there is none or
  // when a bitmap is already held (nothing is loaded then).
  bool LoadBitmap(UINT resourceId);
  bool LoadBitmap(const char* resourceName);
  // False, creating nothing, when a bitmap is already held.
  bool CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
  bool CreateCompatibleBitmap(CDC* dc, int width, int height);
  // GetObjectA with a BITMAP: bytes written, 0 without a handle.
  int GetBitmap(BITMAP* bitmap) const;

  HBITMAP GetSafeHandle() const { return static_cast<HBITMAP>(CGdiObject::GetSafeHandle()); }
  operator HBITMAP() const { return GetSafeHandle(); }
};
