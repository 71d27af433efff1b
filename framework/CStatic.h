#pragma once
// Static control; a derived class paints it through its own message map.
#include "framework/CWnd.h"

class CStatic : public CWnd {};
