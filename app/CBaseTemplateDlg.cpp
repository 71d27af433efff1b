#include "app/CBaseTemplateDlg.h"

#include <mmsystem.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "screen/PlayControl.h"
#include "app/CProgramOptions.h"
#include "app/DpiRule.h"
#include "app/MainDlgState.h"
#include "app/ShellCalls.h"
#include "app/StatusBarTicker.h"
#include "app/SupportLibrary.h"
#include "app/WebAddresses.h"
#include "framework/CPaintDC.h"
#include "resources/resource.h"
#include "screen/ScreenState.h"
#include "settings/ModulePath.h"
#include "settings/SettingsFile.h"

HICON g_browseIcon = nullptr;
HICON g_testSoundIcon = nullptr;
NOTIFYICONDATAA g_trayIconData = {};

// The whole ANSI record, up to and including hBalloonIcon.
static_assert(sizeof(void*) != 4 || sizeof(NOTIFYICONDATAA) == 508, "tray record size");

namespace {

const char kProductName[] = "Zimbrel Tandrel";
const int kSkinLeftOfDisplay = 8;
const int kSkinTopOfDisplay = 11;
const DWORD kTickerStopWaitMs = 1000;

HINSTANCE ProgramModule() { return ::GetModuleHandleA(nullptr); }

}  // namespace

void InitGameStateString() {
  g_emptyGameState.clear();
  for (int i = 0; i < kFlagCount; i++) g_emptyGameState += kFlagClear;
}

BEGIN_MESSAGE_MAP(CBaseTemplateDlg, CSkinDialog)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_WM_CLOSE()
ON_WM_TIMER()
ON_MESSAGE(WM_TRAY_NOTIFY, &CBaseTemplateDlg::OnTrayNotify)
ON_REGISTERED_MESSAGE(g_taskbarCreatedMessage, &CBaseTemplateDlg::OnTaskbarCreated)
ON_BN_CLICKED(IDC_AUTOPLAY, &CBaseTemplateDlg::OnAutoPlay)
ON_BN_CLICKED(IDC_SHOWHINT, &CBaseTemplateDlg::OnShowHint)
ON_BN_CLICKED(IDC_PLAYHINT, &CBaseTemplateDlg::OnPlayHint)
ON_BN_CLICKED(IDC_COLLAPSE, &CBaseTemplateDlg::OnCollapse)
ON_BN_CLICKED(IDC_TEST, &CBaseTemplateDlg::OnNoCommand)
ON_COMMAND(ID_PROGRAM_OPTIONS, &CBaseTemplateDlg::OnProgramOptions)
ON_COMMAND(ID_TRAY_OPTIONS, &CBaseTemplateDlg::OnProgramOptions)
ON_COMMAND(ID_TRAY_RESTORE, &CBaseTemplateDlg::OnTrayRestore)
ON_COMMAND(ID_ABOUT_TANDREL, &CBaseTemplateDlg::OnAppAbout)
ON_COMMAND(ID_ROOM_SOCIAL, &CBaseTemplateDlg::OnRoomSocial)
ON_COMMAND(ID_ROOM_BEGINNER, &CBaseTemplateDlg::OnRoomBeginner)
ON_COMMAND(ID_ROOM_INTERMEDIATE, &CBaseTemplateDlg::OnRoomIntermediate)
ON_COMMAND(ID_ROOM_ADVANCED, &CBaseTemplateDlg::OnRoomAdvanced)
ON_COMMAND(ID_ROOM_EXPERT, &CBaseTemplateDlg::OnRoomExpert)
ON_COMMAND(ID_ROOM_MASTER, &CBaseTemplateDlg::OnRoomMaster)
ON_COMMAND(ID_SUBMIT_BUG_REPORT, &CBaseTemplateDlg::OnBugReport)
ON_COMMAND_CALL(ID_INSTRUCTIONS, HelpFile)
ON_COMMAND_CALL(ID_WEBSITE, Forum)
ON_COMMAND_CALL(ID_REQUEST_FEATURE, RequestAFeature)
ON_COMMAND_CALL(ID_REFER_TANDREL, ReferATandrel)
ON_COMMAND(ID_UNUSED_32786, &CBaseTemplateDlg::OnNoCommand)
ON_COMMAND(ID_UNUSED_32787, &CBaseTemplateDlg::OnNoCommand)
END_MESSAGE_MAP()

CBaseTemplateDlg::CBaseTemplateDlg(CWnd* parent) : CSkinDialog(IDD_MAIN, IDB_SKIN, parent) {
  m_hIcon = ::LoadIconA(ProgramModule(), MAKEINTRESOURCEA(IDR_MAINFRAME));
}

// The members go in reverse order: the display, the screen reader, then the engine, whose
// destructor stops a running search and waits for it, so no search outlives the globals it
// reads. m_hIcon is a shared resource icon.
CBaseTemplateDlg::~CBaseTemplateDlg() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
  // The ticker's window went with ours; a download still running is cancelled, so its thread
  // never touches the ticker object after the program's exit has begun.
  g_ticker.Stop(kTickerStopWaitMs);
}

void CBaseTemplateDlg::DoDataExchange(CDataExchange* dx) { CSkinDialog::DoDataExchange(dx); }

BOOL CBaseTemplateDlg::OnInitDialog() {
  CSkinDialog::OnInitDialog();

  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);

  m_display.SubclassDlgItem(IDC_DISPLAY, this);

  g_browseIcon = static_cast<HICON>(
      ::LoadImageA(ProgramModule(), MAKEINTRESOURCEA(IDI_OPEN_FOLDER), IMAGE_ICON, 16, 16, 0));
  g_testSoundIcon = static_cast<HICON>(
      ::LoadImageA(ProgramModule(), MAKEINTRESOURCEA(IDI_PLAY), IMAGE_ICON, 16, 16, 0));

  InitGameStateString();
  srand(static_cast<unsigned>(time(nullptr)));
  // A file that is there but stays unreadable is not taken for a missing one: the player
  // learns that the defaults are in use, and the file is kept (see CProgramOptions).
  if (LoadSettings() == SettingsFileState::kUnreadable) ReportUnreadSettingsFile(GetSafeHwnd());

  if (g_alwaysOnTop) {
    SetForegroundWindow();
    SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  } else {
    SetWindowPos(&CWnd::wndNoTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  }

  if (g_playSoundOnStart && !g_soundFile.empty()) {
    SettingsString path = MakeAbsolutePath(GetModuleFolder(), g_soundFile.c_str());
    // Empty when the program's folder is unknown: there is no file to play.
    if (!path.empty()) ::sndPlaySoundA(path.c_str(), SND_ASYNC);
  }

  m_showClock = false;
  m_ready = true;

  SetText(2, "Games: 0", TRUE);
  SetText(3, "HiScore: 0", TRUE);
  SetText(4, "Tokens: 0", TRUE);

  g_mainWindow = GetSafeHwnd();
  std::memset(&g_trayIconData, 0, sizeof(g_trayIconData));
  g_trayIconData.cbSize = sizeof(g_trayIconData);
  g_trayIconData.hWnd = GetSafeHwnd();
  g_trayIconData.uID = kTrayIconId;
  g_trayIconData.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  g_trayIconData.uCallbackMessage = WM_TRAY_NOTIFY;
  g_trayIconData.hIcon = ::LoadIconA(ProgramModule(), MAKEINTRESOURCEA(IDR_MAINFRAME));
  std::strcpy(g_trayIconData.szTip, kProductName);

  if (CWnd* button = GetDlgItem(IDC_SHOWHINT)) button->MoveWindow(19, 236, 86, 29, TRUE);
  if (CWnd* button = GetDlgItem(IDC_PLAYHINT)) button->MoveWindow(19, 268, 86, 29, TRUE);
  if (CWnd* button = GetDlgItem(IDC_AUTOPLAY)) button->MoveWindow(121, 236, 86, 29, TRUE);
  if (CWnd* button = GetDlgItem(IDC_COLLAPSE)) button->MoveWindow(121, 268, 86, 29, TRUE);

  HDC screen = ::GetDC(nullptr);
  const int logPixelsX = ::GetDeviceCaps(screen, LOGPIXELSX);
  const int logPixelsY = ::GetDeviceCaps(screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, screen);
  if (MainWindowSizeForDpi(logPixelsX, logPixelsY, 0, 0).resize) {
    BITMAP skin = {};
    HBITMAP bitmap = ::LoadBitmapA(ProgramModule(), MAKEINTRESOURCEA(IDB_SKIN));
    ::GetObjectA(bitmap, sizeof(skin), &skin);
    ::DeleteObject(bitmap);
    if (CWnd* display = GetDlgItem(IDC_DISPLAY))
      display->MoveWindow(kSkinLeftOfDisplay, kSkinTopOfDisplay, 220, 180, TRUE);
    DpiWindowSize size = MainWindowSizeForDpi(logPixelsX, logPixelsY, skin.bmWidth, skin.bmHeight);
    SetWindowPos(nullptr, 0, 0, size.width, size.height, SWP_NOMOVE);
  }

  // The status control, which the ticker covers, goes to the bottom right of the client the
  // window ends with: placed before the resize above it would lie outside the client.
  RECT client;
  GetClientRect(&client);
  const int w = client.right - client.left;
  const int h = client.bottom - client.top;
  if (CWnd* status = GetDlgItem(IDC_STATUS)) status->MoveWindow(w - 75, h - 17, 71, 14, FALSE);

  g_tickerKeys.push_back("ALL");
  g_tickerKeys.push_back("GLIMMOX");
  g_tickerKeys.push_back("BOARD");
  g_tickerKeys.push_back("VORLO");
  // Ctrl held at start-up keeps the ticker away; each step asks the key by itself.
  if (::GetAsyncKeyState(VK_CONTROL) == 0)
    g_ticker.Init(GetSafeHwnd(), IDC_STATUS, kTickerUrl, g_tickerKeys, RGB(255, 255, 255),
                  RGB(255, 0, 0));
  if (::GetAsyncKeyState(VK_CONTROL) == 0) g_ticker.Start();

  SetTimer(TIMER_MONITOR, 500);
  SetTimer(TIMER_SHOW_CLOCK, 60000);
  return TRUE;
}

void CBaseTemplateDlg::OnPaint() {
  if (!IsIconic()) {
    CSkinDialog::OnPaint();
    return;
  }
  CPaintDC dc(this);
  SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
  const int iconWidth = ::GetSystemMetrics(SM_CXICON);
  const int iconHeight = ::GetSystemMetrics(SM_CYICON);
  RECT client;
  GetClientRect(&client);
  const int x = (client.right - client.left - iconWidth + 1) / 2;
  const int y = (client.bottom - client.top - iconHeight + 1) / 2;
  dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CBaseTemplateDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_hIcon); }

void CBaseTemplateDlg::OnClose() {
  // In the middle of a move the action player pumps messages: with auto-play off it stops
  // before its next click, and the dialog ends once its handlers have returned.
  if (g_autoPlay) OnAutoPlay();
  g_shellNotifyIcon(NIM_DELETE, &g_trayIconData);
  Default();
}
