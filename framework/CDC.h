#pragma once
// Device context wrapper. It holds two contexts: the output context that
// drawing goes to and the attribute context that queries read; Attach sets
// both to one handle. Like the platform class, the destructor deletes a
// context it still holds (CreateCompatibleDC); Detach a borrowed one first.
// A class that redirects drawing (a buffered paint) swaps the output and
// attribute contexts with SetOutputDC/SetAttribDC and puts them back before
// it ends; the swapped-in contexts are never deleted by CDC.
#include <windows.h>

#include "framework/CRuntimeClass.h"

class CBitmap;
class CGdiObject;
class CString;

class CDC {
public:
  static const CRuntimeClass classCDC;

  CDC() = default;
  virtual ~CDC();
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  virtual const CRuntimeClass* GetRuntimeClass() const { return &classCDC; }
  bool IsKindOf(const CRuntimeClass* kind) const { return GetRuntimeClass()->IsDerivedFrom(kind); }

  // False when a context is already held or none is given.
  bool Attach(HDC dc);
  HDC Detach();
  // False, creating nothing, when a context is already held.
  bool CreateCompatibleDC(CDC* dc);
  bool DeleteDC();

  HDC GetSafeHdc() const { return m_hDC; }
  operator HDC() const { return m_hDC; }
  HDC GetAttribDC() const { return m_hAttribDC; }
  // Replace the output or attribute context without deleting the previous one.
  void SetOutputDC(HDC dc) { m_hDC = dc; }
  void SetAttribDC(HDC dc) { m_hAttribDC = dc; }

  HGDIOBJ SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }
  // Returns the previous bitmap handle of the context (null on failure).
  HBITMAP SelectObject(CBitmap* bitmap);
  HGDIOBJ SelectObject(CGdiObject* object);

  int SaveDC() { return ::SaveDC(m_hDC); }
  virtual BOOL RestoreDC(int savedDC) { return ::RestoreDC(m_hDC, savedDC); }

  bool BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop);
  bool StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc,
                  int srcWidth, int srcHeight, DWORD rop);
  bool PatBlt(int x, int y, int width, int height, DWORD rop) {
    return ::PatBlt(m_hDC, x, y, width, height, rop) != FALSE;
  }
  void FillSolidRect(int x, int y, int width, int height, COLORREF color);
  int DrawText(const char* text, int count, RECT* rect, UINT format) {
    return ::DrawTextA(m_hDC, text, count, rect, format);
  }
  int DrawText(const CString& text, RECT* rect, UINT format);
  bool DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_hDC, x, y, icon) != FALSE; }
  COLORREF SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
  COLORREF SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
  int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
  int SetStretchBltMode(int mode) { return ::SetStretchBltMode(m_hDC, mode); }
  COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
  COLORREF SetPixel(int x, int y, COLORREF color) { return ::SetPixel(m_hDC, x, y, color); }
  int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hAttribDC, index); }

private:
  HDC m_hDC = nullptr;
  HDC m_hAttribDC = nullptr;
};
