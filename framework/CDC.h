#pragma once
// Device context wrapper. Like the platform class, the destructor deletes a
// context it still holds (CreateCompatibleDC); Detach a borrowed one first.
#include <windows.h>

class CBitmap;
class CGdiObject;

class CDC {
public:
  CDC() = default;
  virtual ~CDC();
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  bool Attach(HDC dc);
  HDC Detach();
  bool CreateCompatibleDC(CDC* dc);
  bool DeleteDC();

  HDC GetSafeHdc() const { return m_hDC; }
  operator HDC() const { return m_hDC; }

  HGDIOBJ SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }
  // Returns the previous bitmap handle of the context (null on failure).
  HBITMAP SelectObject(CBitmap* bitmap);
  HGDIOBJ SelectObject(CGdiObject* object);

  bool BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop);
  bool StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc,
                  int srcWidth, int srcHeight, DWORD rop);
  bool PatBlt(int x, int y, int width, int height, DWORD rop) {
    return ::PatBlt(m_hDC, x, y, width, height, rop) != FALSE;
  }
  void FillSolidRect(int x, int y, int width, int height, COLORREF color);
  COLORREF SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
  COLORREF SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
  int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
  int SetStretchBltMode(int mode) { return ::SetStretchBltMode(m_hDC, mode); }
  COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
  COLORREF SetPixel(int x, int y, COLORREF color) { return ::SetPixel(m_hDC, x, y, color); }

  HDC m_hDC = nullptr;
};
