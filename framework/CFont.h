#pragma once
// Font handle owned through CGdiObject.
#include "framework/CGdiObject.h"

class CFont : public CGdiObject {
public:
  CFont() = default;

  // CreateFontA; false, creating nothing, when a font is already held.
  bool CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                  BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                  BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, const char* faceName);
  bool CreateFontIndirect(const LOGFONTA* font);

  HFONT GetSafeHandle() const { return static_cast<HFONT>(CGdiObject::GetSafeHandle()); }
  operator HFONT() const { return GetSafeHandle(); }
};
