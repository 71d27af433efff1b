/*
 * Keeps the application object and runs it. AfxWinMain records the instance, registers common
 * controls, then calls InitInstance and either ExitInstance or the message loop. The loop offers
 * each message first to the permanent objects of its window and that window's parents.
 */
#include "framework/CWinApp.h"

#include "framework/CWnd.h"
#include "framework/CommonControls.h"

namespace {

CWinApp* g_app = nullptr;

}  // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
END_MESSAGE_MAP()

CWinApp::CWinApp() {
  // The first object built wins; any later one is ignored.
  if (g_app == nullptr) g_app = this;
}

CWinApp::~CWinApp() {
  if (g_app == this) g_app = nullptr;
}

CWinApp* AfxGetApp() { return g_app; }

int CWinApp::Run() {
  MSG msg;
  for (;;) {
    // Temporaries are freed only when the queue is empty, just before GetMessageA waits.
    if (!::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) CWnd::ReleaseTemporaryObjects();
    BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
    if (got == 0 || got == -1) {
      // 0 means WM_QUIT, whose wParam carries the exit code; -1 is an error.
      m_exitCode = got == 0 ? static_cast<int>(msg.wParam) : -1;
      break;
    }
    if (!CWnd::WalkPreTranslateTree(nullptr, &msg)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
  }
  return ExitInstance();
}

void CWinApp::OnAppExit() {
  if (m_pMainWnd != nullptr && m_pMainWnd->GetSafeHwnd() != nullptr)
    m_pMainWnd->SendMessage(WM_CLOSE);
}

int AfxWinMain(HINSTANCE instance) {
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return -1;
  app->m_hInstance = instance;
  EnsureCommonControls();
  if (!app->InitInstance()) return app->ExitInstance();
  return app->Run();
}

// The program's entry point. It lives beside the application class so that
// linking a program's application object brings it in.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) { return AfxWinMain(instance); }
