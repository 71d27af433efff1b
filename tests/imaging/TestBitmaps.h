#pragma once
// Small bitmaps for the imaging tests, described as rows of COLORREF values
// (row 0 at the top).
#include <windows.h>

#include <cstdint>
#include <vector>

using Picture = std::vector<std::vector<COLORREF>>;

// Picture of one colour.
Picture Filled(int width, int height, COLORREF color);
// 32-bit DIB section holding the picture; the caller deletes it.
HBITMAP MakeBitmap32(const Picture& picture);
// 8-bit palette DIB section: each pixel is the index of its colour in palette.
HBITMAP MakeBitmap8(const Picture& picture, const std::vector<COLORREF>& palette);
// The ways a capture can be made, each holding the picture.
enum class CaptureKind {
  kDeviceBitmap,    // CreateCompatibleBitmap of the screen
  kTopDownSection,  // a section made elsewhere (read through GDI)
  kGrab,            // CaptureRegion of the desktop, then painted
  kSection24,       // a 24-bit section as a grab on a 24-bit screen gives
  kOwnTopDown,      // a section of ours asked for with a negative (top-down) height
};
HBITMAP MakeCapture(CaptureKind kind, const Picture& picture);
const char* CaptureKindName(CaptureKind kind);

// Pixels of any bitmap read back through the platform as COLORREF rows.
Picture ReadPicture(HBITMAP bitmap);
// Copies picture into target at (x, y).
void Paste(Picture* target, const Picture& picture, int x, int y);

// Deletes a GDI object at the end of a scope.
class GdiHolder {
public:
  explicit GdiHolder(HGDIOBJ object = nullptr) : m_object(object) {}
  ~GdiHolder() { Reset(nullptr); }
  GdiHolder(const GdiHolder&) = delete;
  GdiHolder& operator=(const GdiHolder&) = delete;
  void Reset(HGDIOBJ object) {
    if (m_object != nullptr)
      ::DeleteObject(m_object);
    m_object = object;
  }
  HBITMAP bitmap() const { return static_cast<HBITMAP>(m_object); }
  HGDIOBJ* out() { return &m_object; }

private:
  HGDIOBJ m_object;
};

// Whether a handle still names a live GDI object.
inline bool IsLiveObject(HGDIOBJ object) {
  return ::GetObjectType(object) != 0;
}
