/*
 * Counts the GDI objects this process creates and frees by redirecting its imports of the creating
 * and deleting functions to wrappers. Each wrapper calls the real function through a pointer
 * filled in while the import is redirected, then records the handle in a shared set under a mutex.
 * A handle new to the set counts as created, and removing one the set holds counts as deleted.
 * InstallGdiCounter must run first; GetGdiCounts reads the totals under the same lock, and
 * SystemGdiObjectCount gives the Windows figure to compare with.
 */
#include "tools/glimmox-drive/GdiCounter.h"

#include <windows.h>

#include <mutex>
#include <set>

#include "tools/glimmox-drive/ImportHook.h"

namespace {

std::mutex g_lock;
std::set<void*>* g_live = nullptr;  // leaked on purpose: wrappers may run during exit
// created counts only handles not already live, and deleted only handles that were live, so a
// handle made before installation is never counted when it is freed.
unsigned g_created = 0;
unsigned g_deleted = 0;

void Made(void* handle) {
  // A null handle means the creation failed, and it is ignored.
  if (!handle) return;
  std::lock_guard<std::mutex> hold(g_lock);
  if (g_live->insert(handle).second) ++g_created;
}

void Freed(void* handle, BOOL ok) {
  // Nothing is recorded when the deletion failed.
  if (!handle || !ok) return;
  std::lock_guard<std::mutex> hold(g_lock);
  if (g_live->erase(handle)) ++g_deleted;
}

// The real functions, taken from the import table before it is patched.
decltype(&CreateCompatibleBitmap) g_createCompatibleBitmap;
decltype(&CreateBitmap) g_createBitmap;
decltype(&CreateDIBSection) g_createDibSection;
decltype(&CreateDIBitmap) g_createDibitmap;
decltype(&CreateCompatibleDC) g_createCompatibleDc;
decltype(&CreatePen) g_createPen;
decltype(&CreateSolidBrush) g_createSolidBrush;
decltype(&CreateRectRgn) g_createRectRgn;
decltype(&CreateFontIndirectA) g_createFontIndirect;
decltype(&LoadImageA) g_loadImage;
decltype(&LoadBitmapA) g_loadBitmap;
decltype(&CopyImage) g_copyImage;
decltype(&DeleteObject) g_deleteObject;
decltype(&DeleteDC) g_deleteDc;

HBITMAP WINAPI CountCreateCompatibleBitmap(HDC dc, int w, int h) {
  HBITMAP b = g_createCompatibleBitmap(dc, w, h);
  Made(b);
  return b;
}
HBITMAP WINAPI CountCreateBitmap(int w, int h, UINT planes, UINT bits, const void* data) {
  HBITMAP b = g_createBitmap(w, h, planes, bits, data);
  Made(b);
  return b;
}
HBITMAP WINAPI CountCreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits,
                                     HANDLE section, DWORD offset) {
  HBITMAP b = g_createDibSection(dc, info, usage, bits, section, offset);
  Made(b);
  return b;
}
HBITMAP WINAPI CountCreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init,
                                   const void* bits, const BITMAPINFO* info, UINT usage) {
  HBITMAP b = g_createDibitmap(dc, header, init, bits, info, usage);
  Made(b);
  return b;
}
HDC WINAPI CountCreateCompatibleDC(HDC dc) {
  HDC d = g_createCompatibleDc(dc);
  Made(d);
  return d;
}
HPEN WINAPI CountCreatePen(int style, int width, COLORREF colour) {
  HPEN p = g_createPen(style, width, colour);
  Made(p);
  return p;
}
HBRUSH WINAPI CountCreateSolidBrush(COLORREF colour) {
  HBRUSH b = g_createSolidBrush(colour);
  Made(b);
  return b;
}
HRGN WINAPI CountCreateRectRgn(int l, int t, int r, int b) {
  HRGN g = g_createRectRgn(l, t, r, b);
  Made(g);
  return g;
}
HFONT WINAPI CountCreateFontIndirectA(const LOGFONTA* font) {
  HFONT f = g_createFontIndirect(font);
  Made(f);
  return f;
}
HANDLE WINAPI CountLoadImageA(HINSTANCE module, LPCSTR name, UINT type, int w, int h, UINT flags) {
  HANDLE image = g_loadImage(module, name, type, w, h, flags);
  // Only bitmaps are recorded; other image types are not freed through the hooked DeleteObject or
  // DeleteDC.
  if (type == IMAGE_BITMAP) Made(image);
  return image;
}
HBITMAP WINAPI CountLoadBitmapA(HINSTANCE module, LPCSTR name) {
  HBITMAP b = g_loadBitmap(module, name);
  Made(b);
  return b;
}
HANDLE WINAPI CountCopyImage(HANDLE image, UINT type, int w, int h, UINT flags) {
  HANDLE copy = g_copyImage(image, type, w, h, flags);
  if (type == IMAGE_BITMAP) {
    // With LR_COPYDELETEORG the original goes away only when a copy was made, so it is treated as
    // freed only then.
    if (flags & LR_COPYDELETEORG) Freed(image, copy != nullptr);
    Made(copy);
  }
  return copy;
}
BOOL WINAPI CountDeleteObject(HGDIOBJ object) {
  BOOL ok = g_deleteObject(object);
  Freed(object, ok);
  return ok;
}
BOOL WINAPI CountDeleteDC(HDC dc) {
  BOOL ok = g_deleteDc(dc);
  Freed(dc, ok);
  return ok;
}

struct Hook {
  const char* name;
  void** real;
  void* wrapper;
};

// Passes the address of the real-function pointer so that RedirectImport can fill it in.
#define HOOK(fn, real, wrapper) \
  { fn, reinterpret_cast<void**>(&real), reinterpret_cast<void*>(&wrapper) }

Hook g_hooks[] = {
    HOOK("CreateCompatibleBitmap", g_createCompatibleBitmap, CountCreateCompatibleBitmap),
    HOOK("CreateBitmap", g_createBitmap, CountCreateBitmap),
    HOOK("CreateDIBSection", g_createDibSection, CountCreateDIBSection),
    HOOK("CreateDIBitmap", g_createDibitmap, CountCreateDIBitmap),
    HOOK("CreateCompatibleDC", g_createCompatibleDc, CountCreateCompatibleDC),
    HOOK("CreatePen", g_createPen, CountCreatePen),
    HOOK("CreateSolidBrush", g_createSolidBrush, CountCreateSolidBrush),
    HOOK("CreateRectRgn", g_createRectRgn, CountCreateRectRgn),
    HOOK("CreateFontIndirectA", g_createFontIndirect, CountCreateFontIndirectA),
    HOOK("LoadImageA", g_loadImage, CountLoadImageA),
    HOOK("LoadBitmapA", g_loadBitmap, CountLoadBitmapA),
    HOOK("CopyImage", g_copyImage, CountCopyImage),
    HOOK("DeleteObject", g_deleteObject, CountDeleteObject),
    HOOK("DeleteDC", g_deleteDc, CountDeleteDC),
};

}  // namespace

bool InstallGdiCounter() {
  // A second call changes nothing and reports success.
  if (g_live) return true;
  // The set must exist before the first import is redirected, because a wrapper may run as soon as
  // its import is patched.
  g_live = new std::set<void*>;
  unsigned patched = 0;
  for (Hook& h : g_hooks)
    if (RedirectImport(h.name, h.wrapper, h.real)) ++patched;
  // True when at least one import was redirected.
  return patched > 0;
}

GdiCounts GetGdiCounts() {
  GdiCounts c;
  if (!g_live) return c;
  std::lock_guard<std::mutex> hold(g_lock);
  c.created = g_created;
  c.deleted = g_deleted;
  c.live = static_cast<unsigned>(g_live->size());
  unsigned patched = 0;
  for (const Hook& h : g_hooks)
    if (*h.real) ++patched;
  c.patched = patched;
  return c;
}

// The Windows count of this process's GDI objects, including any made through paths the wrappers
// do not see.
unsigned SystemGdiObjectCount() { return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS); }
