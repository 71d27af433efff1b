#pragma once
// A memory device context for a scope: created compatible with a reference
// context (null: the screen), optionally with one object selected into it.
// The destructor puts the previous object back, then deletes the context.
#include "framework/CDC.h"

class CMemoryDC : public CDC {
public:
  explicit CMemoryDC(HDC reference, HGDIOBJ selected = nullptr);
  ~CMemoryDC() override;

  // The object given to the constructor is selected in the context.
  bool IsSelected() const { return m_previous != nullptr; }

private:
  HGDIOBJ m_previous = nullptr;
};
