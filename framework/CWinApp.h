#pragma once
// The application object: the program defines exactly one, as a global. The
// framework's WinMain calls its InitInstance; FALSE ends the program at once
// (a program that runs a modal dialog there returns FALSE), TRUE runs the
// message loop until WM_QUIT. The exit code is ExitInstance's result: 0, or
// the WM_QUIT code after a message loop.
#include "framework/CCmdTarget.h"

class CWnd;

// Commands the application object handles.
#ifndef ID_APP_EXIT
#define ID_APP_EXIT 57665  // sends WM_CLOSE to the main window
#endif
#ifndef ID_HELP
#define ID_HELP 57670
#endif

class CWinApp : public CCmdTarget {
public:
  CWinApp();
  ~CWinApp() override;

  virtual BOOL InitInstance() { return FALSE; }
  // The message loop; returns ExitInstance's result.
  virtual int Run();
  virtual int ExitInstance() { return m_exitCode; }

  // ID_APP_EXIT: WM_CLOSE to the main window, as its close box does.
  void OnAppExit();
  // ID_HELP: the program has no help file, so nothing is shown.
  void OnHelp() {}

  CWnd* m_pMainWnd = nullptr;  // the window the exit command closes
  HINSTANCE m_hInstance = nullptr;

protected:
  DECLARE_MESSAGE_MAP()

private:
  int m_exitCode = 0;
};

// The application object; null before it is built.
CWinApp* AfxGetApp();
// OLE control containment: this program hosts no such controls, so nothing to set up.
inline void AfxEnableControlContainer() {}
// What WinMain does, callable from tests: InitInstance, then Run or ExitInstance.
int AfxWinMain(HINSTANCE instance);
