// The program's own global objects, built before the application's InitInstance runs and
// destroyed after it returns, in reverse order.
#include <windows.h>

#include "app/CBaseTemplateApp.h"
#include "imaging/Capture.h"

CBaseTemplateApp theApp;

namespace {

// The debugging outline pens live until the process ends.
struct OutlinePens {
  OutlinePens() {
    g_greenPen = ::CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
    g_redPen = ::CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  }
};
OutlinePens g_outlinePens;

}  // namespace
