#pragma once
// A device context handed to a message handler (WM_ERASEBKGND, WM_CTLCOLOR*):
// wrapped for the call and never deleted.
#include "framework/CDC.h"

class CBorrowedDC : public CDC {
public:
  explicit CBorrowedDC(HDC dc) { Attach(dc); }
  ~CBorrowedDC() override { Detach(); }
};
