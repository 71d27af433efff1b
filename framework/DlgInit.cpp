/*
 * Reads dialog-initialisation records from a little-endian byte block and sends the combo-box and
 * list-box strings they carry to the dialog's controls. ParseDlgInit walks records until a zero
 * control id and keeps whatever it read before any truncation. ApplyDlgInit finds the resource by
 * template id, parses it and sends each known message.
 */
#include "framework/DlgInit.h"

#include <cstring>

namespace {

// Bytes are assembled one at a time because records have no padding, so fields may sit at any
// offset.
WORD ReadWord(const unsigned char* at) { return static_cast<WORD>(at[0] | (at[1] << 8)); }

DWORD ReadDword(const unsigned char* at) {
  return static_cast<DWORD>(at[0]) | (static_cast<DWORD>(at[1]) << 8) |
         (static_cast<DWORD>(at[2]) << 16) | (static_cast<DWORD>(at[3]) << 24);
}

}  // namespace

bool ParseDlgInit(const void* data, size_t size, std::vector<DlgInitRecord>* records) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  if (bytes == nullptr) return false;
  size_t at = 0;
  while (size - at >= 2) {
    WORD controlId = ReadWord(bytes + at);
    if (controlId == 0) return true;
    // A record header is 8 bytes: id, message and length.
    if (size - at < 8) return false;
    WORD message = ReadWord(bytes + at + 2);
    DWORD length = ReadDword(bytes + at + 4);
    at += 8;
    // Comparing against the remaining size rather than computing at + length keeps a huge length
    // from wrapping around.
    if (length > size - at) return false;
    const char* text = reinterpret_cast<const char*>(bytes + at);
    const void* zero = std::memchr(text, 0, length);
    // The text stops at the first zero, or takes all length bytes when there is none; a length of
    // 7 over "1 hour" plus its zero gives "1 hour".
    size_t textLength = zero ? static_cast<size_t>(static_cast<const char*>(zero) - text) : length;
    records->push_back({controlId, message, std::string(text, textLength)});
    at += length;
  }
  return false;
}

bool ApplyDlgInit(HWND dialog, HMODULE module, UINT templateId) {
  HRSRC found = ::FindResourceA(module, MAKEINTRESOURCEA(templateId), MAKEINTRESOURCEA(RT_DLGINIT));
  if (found == nullptr) return true;  // nothing to apply
  HGLOBAL loaded = ::LoadResource(module, found);
  const void* data = loaded ? ::LockResource(loaded) : nullptr;
  if (data == nullptr) return false;
  std::vector<DlgInitRecord> records;
  bool whole = ParseDlgInit(data, ::SizeofResource(module, found), &records);
  for (const DlgInitRecord& record : records) {
    UINT message = record.message == DLGINIT_CB_ADDSTRING_MESSAGE   ? CB_ADDSTRING
                   : record.message == DLGINIT_LB_ADDSTRING_MESSAGE ? LB_ADDSTRING
                                                                    : 0;
    // Records with any other message are skipped, yet still parsed.
    if (message != 0)
      ::SendDlgItemMessageA(dialog, record.controlId, message, 0,
                            reinterpret_cast<LPARAM>(record.text.c_str()));
  }
  return whole;
}
