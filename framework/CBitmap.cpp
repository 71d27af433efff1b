/*
 * Each creator makes or loads a bitmap handle and passes it to the base's Attach, which refuses a
 * null handle, so a failed platform call returns false and leaves the object empty.
 */
#include "framework/CBitmap.h"

#include "framework/CDC.h"

// GetModuleHandleA(nullptr) is the running executable's module, so only its resources are
// searched.
bool CBitmap::LoadBitmap(UINT resourceId) {
  if (GetSafeHandle() != nullptr) return false;
  return Attach(::LoadBitmapA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resourceId)));
}

bool CBitmap::LoadBitmap(const char* resourceName) {
  if (GetSafeHandle() != nullptr) return false;
  return Attach(::LoadBitmapA(::GetModuleHandleA(nullptr), resourceName));
}

bool CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel,
                           const void* bits) {
  if (GetSafeHandle() != nullptr) return false;
  return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
}

bool CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
  if (GetSafeHandle() != nullptr) return false;
  // A null dc passes a null HDC to the platform call.
  return Attach(::CreateCompatibleBitmap(dc ? dc->GetSafeHdc() : nullptr, width, height));
}

int CBitmap::GetBitmap(BITMAP* bitmap) const { return GetObject(sizeof(BITMAP), bitmap); }
