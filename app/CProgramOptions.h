#pragma once
// The "Program options" dialog (template IDD_OPTIONS): shows the ten settings, puts the
// defaults into its controls on "Default", plays the chosen sound as a test, and on OK
// writes all ten to the settings file and raises g_settingsChanged. Cancel changes nothing.
#include "framework/CButton.h"
#include "framework/CComboBox.h"
#include "framework/CDialog.h"
#include "framework/CSliderCtrl.h"
#include "framework/CString.h"
#include "settings/SettingsFile.h"

// Tells the player that the settings file is there but could not be read, so the defaults
// are in use and the file is kept until the player agrees to save over it (after a load
// that left g_settingsFileUnread set).
void ReportUnreadSettingsFile(HWND owner);

class CProgramOptions : public CDialog {
public:
  explicit CProgramOptions(CWnd* parent = nullptr);

  // After OK: false when the settings file was not written: it could not be, and the user
  // was told, or it could not be read at the last load and the user chose to keep it. The
  // dialog's values were put into the setting globals, so they hold for this run; the
  // caller must then not reload the file over them.
  bool SettingsSaved() const { return m_settingsSaved; }

protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  void OnDefault();
  void OnHScroll(UINT code, UINT position, CWnd* scrollBar);
  void OnPlaySoundOnStart();
  void OnTestSound();
  void OnBrowseSound();
  void OnAlwaysPlayAgain();
  void OnSelchangePlayTime();

  DECLARE_MESSAGE_MAP()

private:
  // Values into the members and controls: the globals at opening, the defaults on "Default".
  void ShowValues(const SettingsValues& values);
  void LoadToDialog();
  void SetSpeedLabel();
  // The controls' values; the two radio settings come from their globals, set by OnOK.
  SettingsValues ReadValues();
  // Writes the ten settings, after asking when the file could not be read at the last load;
  // when the user keeps the file or it refuses a write (the user is told which file), the
  // values go into the globals for this run. False then.
  bool SaveSettings();
  // The values into the globals, with the rules a load would apply.
  static void HoldForThisRun(const SettingsValues& values);

  CButton m_browseButton;
  CButton m_testButton;
  CSliderCtrl m_speedSlider;
  CComboBox m_playTimeCombo;
  BOOL m_alwaysOnTop = 0;
  BOOL m_alwaysHint = 0;
  BOOL m_minimizeToTray = 0;
  BOOL m_alwaysPlayAgain = 0;
  BOOL m_playSoundOnStart = 0;
  CString m_soundFile;
  bool m_settingsSaved = true;
};
