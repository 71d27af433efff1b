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

class CProgramOptions : public CDialog {
public:
  explicit CProgramOptions(CWnd* parent = nullptr);

  // After OK: false when the settings file could not be written. The user was told, and the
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
  // Writes the ten settings; when the file refuses a write, tells the user which file and
  // keeps the values in the globals for this run. False then.
  bool SaveSettings();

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
