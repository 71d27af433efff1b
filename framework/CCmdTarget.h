#pragma once
// Base of every object with a message map: windows and the application.
#include "framework/MessageMap.h"

class CCmdTarget {
public:
  CCmdTarget() = default;
  virtual ~CCmdTarget() = default;
  CCmdTarget(const CCmdTarget&) = delete;
  CCmdTarget& operator=(const CCmdTarget&) = delete;

  virtual const MessageMap* GetMessageMap() const { return GetThisMessageMap(); }
  // Runs the map's handler of a WM_COMMAND; false when the map has none.
  bool OnCmdMsg(WPARAM wParam, LPARAM lParam, LRESULT* result);

protected:
  // The root map: no entries.
  static const MessageMap* GetThisMessageMap();
};
