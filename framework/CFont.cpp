/*
 * Both creators pass the new font to the base's Attach, so a failed platform call returns false
 * and the object stays empty; neither replaces a font already held.
 */
#include "framework/CFont.h"

bool CFont::CreateFont(int height, int width, int escapement, int orientation, int weight,
                       BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                       BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily,
                       const char* faceName) {
  if (GetSafeHandle() != nullptr) return false;
  return Attach(::CreateFontA(height, width, escapement, orientation, weight, italic, underline,
                              strikeOut, charSet, outPrecision, clipPrecision, quality,
                              pitchAndFamily, faceName));
}

bool CFont::CreateFontIndirect(const LOGFONTA* font) {
  // A null LOGFONTA is refused before any platform call.
  if (GetSafeHandle() != nullptr || font == nullptr) return false;
  return Attach(::CreateFontIndirectA(font));
}
