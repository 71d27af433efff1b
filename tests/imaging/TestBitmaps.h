#pragma once
// Captures for the imaging tests, each made the way the program may meet it, and the GDI
// objects a test holds.
#include <windows.h>

#include "tests/common/TestPicture.h"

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

// Deletes a GDI object at the end of a scope.
class GdiHolder {
public:
  explicit GdiHolder(HGDIOBJ object = nullptr) : m_object(object) {}
  ~GdiHolder() { Reset(nullptr); }
  GdiHolder(const GdiHolder&) = delete;
  GdiHolder& operator=(const GdiHolder&) = delete;
  void Reset(HGDIOBJ object) {
    if (m_object != nullptr) ::DeleteObject(m_object);
    m_object = object;
  }
  HBITMAP bitmap() const { return static_cast<HBITMAP>(m_object); }
  HGDIOBJ* out() { return &m_object; }

private:
  HGDIOBJ m_object;
};

// Whether a handle still names a live GDI object.
inline bool IsLiveObject(HGDIOBJ object) { return ::GetObjectType(object) != 0; }
