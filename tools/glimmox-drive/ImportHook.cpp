/*
 * Walks the running program's own import table, found through its PE headers, and rewrites the
 * address entries of a function imported by name so they point at a wrapper. SetEntry makes an
 * entry writable just for that one write, then puts back its old protection.
 */
#include "tools/glimmox-drive/ImportHook.h"

#include <windows.h>

#include <cstring>

namespace {

bool SetEntry(ULONG_PTR* entry, void* value) {
  DWORD old = 0;
  if (!VirtualProtect(entry, sizeof(*entry), PAGE_READWRITE, &old)) return false;
  *entry = reinterpret_cast<ULONG_PTR>(value);
  VirtualProtect(entry, sizeof(*entry), old, &old);
  return true;
}

}  // namespace

bool RedirectImport(const char* name, void* wrapper, void** real) {
  auto* base = reinterpret_cast<BYTE*>(GetModuleHandleA(nullptr));
  auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
  auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (dir.VirtualAddress == 0) return false;
  bool patched = false;
  for (auto* imp = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress);
       imp->Name != 0; ++imp) {
    if (imp->OriginalFirstThunk == 0) continue;  // no names to go by
    auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + imp->OriginalFirstThunk);
    auto* entries = reinterpret_cast<IMAGE_THUNK_DATA*>(base + imp->FirstThunk);
    for (; names->u1.AddressOfData != 0; ++names, ++entries) {
      // Ordinal imports have no name to compare, so they are skipped, but both thunk arrays still
      // advance together to stay paired.
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(byName->Name), name) != 0) continue;
      void* current = reinterpret_cast<void*>(entries->u1.Function);
      if (current == wrapper) continue;  // redirected already
      // Only the first address found is kept in *real, so a later matching entry or a repeated
      // call never replaces it.
      if (*real == nullptr) *real = current;
      if (SetEntry(reinterpret_cast<ULONG_PTR*>(&entries->u1.Function), wrapper)) patched = true;
    }
  }
  return patched;
}
