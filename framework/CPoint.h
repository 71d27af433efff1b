#pragma once
// A point with a constructor, as mouse messages hand it to their handlers.
#include <windows.h>

class CPoint : public POINT {
public:
  CPoint() : POINT{0, 0} {}
  CPoint(int px, int py) : POINT{px, py} {}
  CPoint(POINT p) : POINT(p) {}  // NOLINT: converts like the platform's point

  // Client coordinates packed in a mouse message's lParam (signed words).
  static CPoint FromLParam(LPARAM lParam) {
    return CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  }

  bool operator==(const CPoint& other) const { return x == other.x && y == other.y; }
  bool operator!=(const CPoint& other) const { return !(*this == other); }
};
