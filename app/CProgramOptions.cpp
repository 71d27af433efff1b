/*
 * Edits the program settings. OnInitDialog fills the controls from the g_ globals through
 * LoadToDialog and ShowValues, and Default shows SettingsValues defaults the same way. The click
 * handlers keep linked controls consistent. OnOK copies the radio pairs into globals, then
 * SaveSettings reads the controls with ReadValues. It either writes them to the file or, when the
 * player declines or the write fails, puts them straight into the globals with HoldForThisRun.
 * ReportUnreadSettingsFile is the start-up warning for a file that exists but could not be read.
 */
#include "app/CProgramOptions.h"

#include <mmsystem.h>

#include "app/ShellCalls.h"
#include "resources/resource.h"
#include "settings/CConfig.h"
#include "settings/ModulePath.h"
#include "settings/Settings.h"
#include "framework/CFileDialog.h"

// Loaded by the main window at start-up; never destroyed.
extern HICON g_browseIcon;
extern HICON g_testSoundIcon;

namespace {
// HoldForThisRun counts any play-time index below this as a limit.
const int kNeverStop = 6;  // the play-time list's last entry
const char kCaption[] = "Zimbrel Tandrel";

// Names the file in messages; without a path a fixed description of the expected file stands in.
const char* SettingsFileName(const CConfig& config) {
  return config.HasPath() ? config.Path() : "Kelzor.ini (the program's folder path is too long)";
}
}  // namespace

void ReportUnreadSettingsFile(HWND owner) {
  const CConfig config;
  CString message;
  message.Format(
      "The settings file\n\n%s\n\nis there but could not be read (another program may be "
      "holding it). The default settings are in use.\n\n"
      "The file is left as it is: the options dialog asks before saving over it.",
      SettingsFileName(config));
  g_messageBox(owner, message, kCaption, MB_OK | MB_ICONWARNING);
}

BEGIN_MESSAGE_MAP(CProgramOptions, CDialog)
ON_BN_CLICKED(IDC_DEFAULT, &CProgramOptions::OnDefault)
ON_WM_HSCROLL()
ON_BN_CLICKED(IDC_PLAY_SOUND_ON_START, &CProgramOptions::OnPlaySoundOnStart)
ON_BN_CLICKED(IDC_TEST_SOUND, &CProgramOptions::OnTestSound)
ON_BN_CLICKED(IDC_BROWSE_SOUND, &CProgramOptions::OnBrowseSound)
ON_BN_CLICKED(IDC_ALWAYS_PLAY_AGAIN, &CProgramOptions::OnAlwaysPlayAgain)
ON_CBN_SELCHANGE(IDC_PLAYTIME, &CProgramOptions::OnSelchangePlayTime)
END_MESSAGE_MAP()

CProgramOptions::CProgramOptions(CWnd* parent) : CDialog(IDD_OPTIONS, parent) {}

// Runs on every UpdateData: TRUE copies the check boxes and edit into the members, FALSE the
// reverse.
void CProgramOptions::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_BROWSE_SOUND, m_browseButton);
  DDX_Control(dx, IDC_TEST_SOUND, m_testButton);
  DDX_Control(dx, IDC_SPEED, m_speedSlider);
  DDX_Control(dx, IDC_PLAYTIME, m_playTimeCombo);
  DDX_Check(dx, IDC_ALWAYS_ON_TOP, m_alwaysOnTop);
  DDX_Check(dx, IDC_ALWAYS_HINT, m_alwaysHint);
  DDX_Check(dx, IDC_MINIMIZE_TO_TRAY, m_minimizeToTray);
  DDX_Check(dx, IDC_ALWAYS_PLAY_AGAIN, m_alwaysPlayAgain);
  DDX_Check(dx, IDC_PLAY_SOUND_ON_START, m_playSoundOnStart);
  DDX_Text(dx, IDC_SOUND_FILE, m_soundFile);
}

BOOL CProgramOptions::OnInitDialog() {
  CDialog::OnInitDialog();
  // The same 1 to 10 range HoldForThisRun accepts.
  m_speedSlider.SetRange(1, 10, FALSE);
  m_speedSlider.SetTicFreq(1);
  m_browseButton.SetIcon(g_browseIcon);
  m_testButton.SetIcon(g_testSoundIcon);
  LoadToDialog();
  return TRUE;
}

// Gathers the globals into one SettingsValues so current and default values go through the same
// ShowValues.
void CProgramOptions::LoadToDialog() {
  SettingsValues current;
  current.playSpeed = g_playSpeed;
  current.alwaysHint = g_alwaysHint;
  current.minimizeToTray = g_minimizeToTray;
  current.alwaysOnTop = g_alwaysOnTop;
  current.alwaysPlayAgain = g_alwaysPlayAgain;
  current.playTime = g_playTime;
  current.playSoundOnStart = g_playSoundOnStart;
  current.soundFile = g_soundFile;
  current.allowJoiningPlayer = g_allowJoiningPlayer;
  current.playRobotForMissing = g_playRobotForMissing;
  ShowValues(current);
}

// Nothing leaves the dialog: the defaults reach the file only through OK.
void CProgramOptions::OnDefault() { ShowValues(SettingsValues()); }

void CProgramOptions::ShowValues(const SettingsValues& values) {
  m_alwaysHint = values.alwaysHint;
  m_minimizeToTray = values.minimizeToTray;
  m_alwaysOnTop = values.alwaysOnTop;
  m_alwaysPlayAgain = values.alwaysPlayAgain;
  m_playTimeCombo.SetCurSel(values.playTime);  // outside the list: no entry selected
  m_playSoundOnStart = values.playSoundOnStart;
  m_soundFile = values.soundFile.c_str();
  m_speedSlider.SetPos(values.playSpeed);
  SetSpeedLabel();
  // Pushes the members into the controls before the two handlers run: both start with
  // UpdateData(TRUE), which would otherwise read the old control states back.
  UpdateData(FALSE);
  OnPlaySoundOnStart();
  OnAlwaysPlayAgain();
  // The radio pairs are set directly, not through DDX; OnOK reads them back the same way.
  CheckDlgButton(IDC_PLAY_ROBOT, values.playRobotForMissing ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_WAIT_FOR_PLAYER, values.playRobotForMissing ? BST_UNCHECKED : BST_CHECKED);
  CheckDlgButton(IDC_ALLOW_JOINING, values.allowJoiningPlayer ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_DENY_JOINING, values.allowJoiningPlayer ? BST_UNCHECKED : BST_CHECKED);
}

void CProgramOptions::SetSpeedLabel() {
  CString label;
  // Slider at 7 gives "Play Speed        7  ".
  label.Format("Play Speed        %d  ", m_speedSlider.GetPos());
  SetDlgItemText(IDC_SPEED_GROUP, label);
}

// Refreshes the label on every scroll message, including during a drag.
void CProgramOptions::OnHScroll(UINT code, UINT position, CWnd* scrollBar) {
  SetSpeedLabel();
  CDialog::OnHScroll(code, position, scrollBar);
}

void CProgramOptions::OnPlaySoundOnStart() {
  UpdateData(TRUE);
  const int ids[] = {IDC_SOUND_FILE, IDC_TEST_SOUND, IDC_BROWSE_SOUND};
  for (int id : ids)
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(m_playSoundOnStart);
}

void CProgramOptions::OnAlwaysPlayAgain() {
  // Taken before UpdateData so it holds the state before the click. Unchecking with a limit
  // chosen, say entry 2, moves the list to entry 6 and disables it.
  const bool wasSet = m_alwaysPlayAgain != 0;
  UpdateData(TRUE);
  m_playTimeCombo.EnableWindow(m_alwaysPlayAgain);
  if (wasSet && !m_alwaysPlayAgain) m_playTimeCombo.SetCurSel(kNeverStop);
}

// A play-time limit works by clearing "Always play again" when it runs out, so choosing one
// turns that on.
void CProgramOptions::OnSelchangePlayTime() {
  // Reads first so the FALSE write below keeps the other controls' edits.
  UpdateData(TRUE);
  m_alwaysPlayAgain = 1;
  UpdateData(FALSE);
}

void CProgramOptions::OnTestSound() {
  UpdateData(TRUE);
  // No file named: nothing plays.
  if (m_soundFile.IsEmpty()) return;
  const SettingsString path = MakeAbsolutePath(GetModuleFolder(), m_soundFile);
  // Empty when the program's folder is unknown: there is no file to play.
  if (!path.empty()) sndPlaySoundA(path.c_str(), SND_ASYNC);
}

void CProgramOptions::OnBrowseSound() {
  // Owned by this dialog, so the dialog stays disabled while the file dialog runs.
  CFileDialog fileDialog(TRUE, "wav", "*.wav", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr,
                         this, 0, TRUE);
  if (fileDialog.DoModal() != IDOK) return;
  m_soundFile = fileDialog.GetPathName();
  SetDlgItemText(IDC_SOUND_FILE, m_soundFile);
}

void CProgramOptions::OnOK() {
  // Set before SaveSettings because ReadValues takes the radio choices from these globals.
  g_playRobotForMissing = IsDlgButtonChecked(IDC_PLAY_ROBOT) == BST_CHECKED;
  g_allowJoiningPlayer = IsDlgButtonChecked(IDC_ALLOW_JOINING) == BST_CHECKED;
  // g_settingsChanged is set whether the save succeeded or not; m_settingsSaved tells which.
  m_settingsSaved = SaveSettings();
  g_settingsChanged = true;
  CDialog::OnOK();
}

SettingsValues CProgramOptions::ReadValues() {
  UpdateData(TRUE);
  SettingsValues values;
  values.playSpeed = m_speedSlider.GetPos();
  values.alwaysHint = m_alwaysHint != 0;
  values.minimizeToTray = m_minimizeToTray != 0;
  values.alwaysOnTop = m_alwaysOnTop != 0;
  values.alwaysPlayAgain = m_alwaysPlayAgain != 0;
  // ReadValues has no check of its own on the play-time index.
  values.playTime = m_playTimeCombo.GetCurSel();  // -1 when nothing is chosen
  values.playSoundOnStart = m_playSoundOnStart != 0;
  values.soundFile = m_soundFile.GetString();
  values.allowJoiningPlayer = g_allowJoiningPlayer;
  values.playRobotForMissing = g_playRobotForMissing;
  return values;
}

bool CProgramOptions::SaveSettings() {
  const SettingsValues values = ReadValues();
  const CConfig config;
  // When the load failed, writing could replace settings the dialog never showed, so the player is
  // asked first, with No as the default button.
  if (g_settingsFileUnread) {
    CString question;
    question.Format(
        "The settings file\n\n%s\n\ncould not be read when the settings were loaded, so it "
        "may hold settings of yours that these options do not show.\n\n"
        "Save these options over it?\n(No: they hold until the program ends, and the file "
        "is left as it is.)",
        SettingsFileName(config));
    if (g_messageBox(GetSafeHwnd(), question, kCaption,
                     MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) {
      // No: the values hold in the globals and the file is not touched.
      HoldForThisRun(values);
      return false;
    }
  }
  // On a good write the globals are not set here.
  if (WriteSettings(config, values)) {
    g_settingsFileUnread = false;  // the file now holds what the player confirmed
    return true;
  }

  // The caller reloads the file only after a good save; until then the values hold here.
  HoldForThisRun(values);
  CString message;
  message.Format(
      "The options could not be saved in the settings file\n\n%s\n\n"
      "They hold until the program ends.",
      SettingsFileName(config));
  g_messageBox(GetSafeHwnd(), message, kCaption, MB_OK | MB_ICONWARNING);
  return false;
}

void CProgramOptions::HoldForThisRun(const SettingsValues& values) {
  // A speed outside 1 to 10, such as 0, falls back to kDefaultPlaySpeed.
  g_playSpeed =
      values.playSpeed >= 1 && values.playSpeed <= 10 ? values.playSpeed : kDefaultPlaySpeed;
  g_alwaysHint = values.alwaysHint;
  g_minimizeToTray = values.minimizeToTray;
  g_alwaysOnTop = values.alwaysOnTop;
  // A play-time limit needs "Always play again": index 2 with the box unchecked still sets it
  // true.
  g_alwaysPlayAgain = values.alwaysPlayAgain || values.playTime < kNeverStop;
  // The radio choices are not set here; OnOK has already put them in their globals.
  g_playTime = values.playTime;
  g_playSoundOnStart = values.playSoundOnStart;
  g_soundFile = values.soundFile;
}
