#include "CBitmap.h"

#include "CDC.h"

bool CBitmap::LoadBitmap(UINT resourceId) {
  return Attach(::LoadBitmapA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resourceId)));
}

bool CBitmap::LoadBitmap(const char* resourceName) {
  return Attach(::LoadBitmapA(::GetModuleHandleA(nullptr), resourceName));
}

bool CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
}

bool CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
  return Attach(::CreateCompatibleBitmap(dc ? dc->m_hDC : nullptr, width, height));
}

int CBitmap::GetBitmap(BITMAP* bitmap) const {
  return GetObject(sizeof(BITMAP), bitmap);
}
