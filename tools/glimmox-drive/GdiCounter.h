#pragma once
// Counts the GDI objects this program makes and frees. Wine's GetGuiResources is a
// stub, so the driver watches the calls themselves: the entries of the program's own
// import table for the functions that create and delete GDI objects are pointed at
// counting wrappers. Only objects made after Install() are tracked.

struct GdiCounts {
  unsigned created = 0;  // objects and memory DCs made since Install()
  unsigned deleted = 0;  // of those, deleted again
  unsigned live = 0;     // made and not deleted: created - deleted
  unsigned patched = 0;  // import entries redirected
};

// Redirects the import entries; call once, before the screen is read. False when no
// entry was found (a program that imports none of the functions).
bool InstallGdiCounter();
GdiCounts GetGdiCounts();
// GetGuiResources(GR_GDIOBJECTS) of this process: the real count on Windows, 0 on wine.
unsigned SystemGdiObjectCount();
