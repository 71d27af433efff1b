#pragma once
// The application object: runs the main dialog modally, then ends the program.
#include "framework/CWinApp.h"

class CBaseTemplateApp : public CWinApp {
public:
  ~CBaseTemplateApp() override = default;
  BOOL InitInstance() override;

  DECLARE_MESSAGE_MAP()
};
