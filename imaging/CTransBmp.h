#pragma once
// Bitmap drawn with pure white (0xFFFFFF) transparent, through a monochrome mask.
#include "framework/CBitmap.h"
#include "framework/CDC.h"

class CTransBmp : public CBitmap {
public:
  CTransBmp() = default;

  // bmWidth and bmHeight; 0 x 0 without a bitmap.
  void GetSize(int* width, int* height) const;
  // New monochrome mask (1 where the picture is white), owned by the caller.
  HBITMAP CreateMask(HDC dc);
  void Draw(HDC dc, int x, int y);
  void Draw(CDC* dc, int x, int y);
  void DrawStretched(HDC dc, int x, int y, int width, int height);
  void DrawStretched(CDC* dc, int x, int y, int width, int height);
};
