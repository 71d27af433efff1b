#pragma once
// Dialog-initialisation data: a resource of type 240 with the id of its
// dialog template, applied when the dialog is created, before OnInitDialog.
// Layout, records without padding: control id (WORD), message (WORD), data
// length (DWORD), data (a zero-terminated string); a 0 WORD ends the list.
// Messages: 0x0403 adds a combo-box string, 0x0401 a list-box string.
//
// In a .rc file (windres has no statement for it; the length counts the
// terminating zero):
//   #include "framework/DlgInit.h"
//   130 RT_DLGINIT
//   BEGIN
//     DLGINIT_CB_ADDSTRING(1041, 7, "1 hour")
//     DLGINIT_END
//   END
#define RT_DLGINIT 240
#define DLGINIT_CB_ADDSTRING_MESSAGE 0x0403
#define DLGINIT_LB_ADDSTRING_MESSAGE 0x0401
#define DLGINIT_CB_ADDSTRING(control, length, text) \
  control, DLGINIT_CB_ADDSTRING_MESSAGE, length##L, text "\0",
#define DLGINIT_END 0

#ifndef RC_INVOKED
#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

struct DlgInitRecord {
  WORD controlId;
  WORD message;      // as stored: 0x0403 or 0x0401
  std::string text;  // the data up to its first zero
};

// The records of the data, in order. False when the data ends inside a record
// or without the end mark; the records before that point are still given.
bool ParseDlgInit(const void* data, size_t size, std::vector<DlgInitRecord>* records);
// Sends the records of the template's data (when it has any) to its controls.
// False when the data is malformed (the records before the fault are applied).
bool ApplyDlgInit(HWND dialog, HMODULE module, UINT templateId);
#endif
