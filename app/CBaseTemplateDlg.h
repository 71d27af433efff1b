#pragma once
// The main window: a modal skinned dialog (template 102, skin 156) that owns the engine, the
// screen reader and the board display, and runs the assistant from its buttons and timers.
#include <windows.h>

#include <shellapi.h>

#include "app/CSkinDialog.h"
#include "app/TandrelDisplay.h"
#include "engine/Engine.h"
#include "framework/COleDateTime.h"
#include "screen/GameScreen.h"

// The tray icon's notifications.
constexpr UINT WM_TRAY_NOTIFY = WM_USER + 25;
// The tray icon's id in g_trayIconData.
constexpr UINT kTrayIconId = 1;

// Icons 134 and 133 at 16 x 16 for the options dialog's browse and sound-test buttons;
// loaded at start-up, never destroyed.
extern HICON g_browseIcon;
extern HICON g_testSoundIcon;
// The tray icon's record, filled once at start-up and used unchanged by every tray call.
extern NOTIFYICONDATAA g_trayIconData;
// The shell's "TaskbarCreated" message: the task bar was restarted and lost the tray icons.
extern const UINT g_taskbarCreatedMessage;

// Sets g_emptyGameState to twelve '.'.
void InitGameStateString();

class CBaseTemplateDlg : public CSkinDialog {
public:
  explicit CBaseTemplateDlg(CWnd* parent = nullptr);
  ~CBaseTemplateDlg() override;

  // Steps run by the timers (MainDlgSteps.cpp) and the statistics (MainDlgStats.cpp).
  void StartPlayTimeLimit();
  void AutoPlayStep();
  void MonitorStep();
  void UpdateStats(GameStateString state);
  // Hides the window and adds the tray icon (timer 103).
  void HideToTray();

  // Button handlers, also called by the steps and timers.
  void OnAutoPlay();
  void OnShowHint();
  void OnPlayHint();
  void OnCollapse();

  Engine& GetEngine() { return m_engine; }
  GameScreen& GetGameScreen() { return m_gameScreen; }
  TandrelDisplay& GetDisplay() { return m_display; }
  bool IsReady() const { return m_ready; }
  bool ClockShown() const { return m_showClock; }

protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // Notes what ends a move in flight (MainDlgSteps.cpp), then dispatches as usual.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // Window frame (CBaseTemplateDlg.cpp).
  void OnPaint();
  HCURSOR OnQueryDragIcon();
  void OnClose();
  // The timer loop (MainDlgSteps.cpp).
  void OnTimer(UINT_PTR id);
  // Menus, tray and links (MainDlgFrame.cpp).
  void OnSysCommand(UINT id, LPARAM lParam);
  LRESULT OnTrayNotify(WPARAM wParam, LPARAM lParam);
  LRESULT OnTaskbarCreated(WPARAM wParam, LPARAM lParam);
  void OnTrayRestore();
  void OnProgramOptions();
  void OnAppAbout();
  void OnRoomSocial();
  void OnRoomBeginner();
  void OnRoomIntermediate();
  void OnRoomAdvanced();
  void OnRoomExpert();
  void OnRoomMaster();
  void OnBugReport();
  void OnNoCommand();

  Engine m_engine;
  GameScreen m_gameScreen;
  TandrelDisplay m_display;
  HICON m_hIcon = nullptr;
  bool m_showClock = false;      // the elapsed auto-play time may show (timer 108)
  bool m_ready = true;           // no auto-play move is in flight
  COleDateTime m_autoPlayStart;  // when auto-play was last switched on

  DECLARE_MESSAGE_MAP()
};
