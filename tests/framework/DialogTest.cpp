/*
 * Exercises the framework's dialog, message-map, window-wrapper and application classes against
 * real Win32 windows built from the IDD_FRAMEWORK_TEST template. TestDialog exposes std::function
 * hooks called from OnInitDialog, OnTimer and the user message handler. Each test scripts its run
 * by posting messages from onInit and checks what the handlers recorded in calls. A watchdog timer
 * set in OnInitDialog ends any modal run after 5 seconds with kTimedOut. BaseButton and
 * DrawnButton give two chained message maps to test lookup order, and the file-dialog test answers
 * the system dialog from a thread timer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/CButton.h"
#include "framework/CComboBox.h"
#include "framework/CDialog.h"
#include "framework/CFileDialog.h"
#include "framework/CSliderCtrl.h"
#include "framework/CToolTipCtrl.h"
#include "framework/CWinApp.h"
#include "tests/framework/TestDialogIds.h"

namespace {

using Calls = std::vector<std::string>;

constexpr UINT kUserMessage = WM_USER + 25;
// Registered when the test binary starts; its number is known only at run time, so the map takes
// it through ON_REGISTERED_MESSAGE.
const UINT kRegisteredMessage = ::RegisterWindowMessageA("GlimmoxFrameworkTest");
// The command id sent through WM_COMMAND; kMenuCommand + 1 has no entry and kMenuCommand + 2 calls
// FreeFunctionCommand.
constexpr UINT kMenuCommand = 32771;
// A modal run that nothing ends stops after this long with kTimedOut, so a
// broken loop fails the test instead of hanging it.
constexpr UINT_PTR kWatchdogTimer = 999;
constexpr int kTimedOut = 4242;

// Records calls of FreeFunctionCommand, which has no object to store them on.
Calls g_freeFunctionCalls;
void FreeFunctionCommand() { g_freeFunctionCalls.push_back("free"); }

// Its map takes WM_USER+2 and WM_USER+3.
class BaseButton : public CButton {
public:
  Calls calls;

protected:
  LRESULT OnBaseOnly(WPARAM, LPARAM) {
    calls.push_back("base only");
    return 2;
  }
  LRESULT OnBoth(WPARAM, LPARAM) {
    calls.push_back("base both");
    return 3;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseButton, CButton)
ON_MESSAGE(WM_USER + 2, &BaseButton::OnBaseOnly)
ON_MESSAGE(WM_USER + 3, &BaseButton::OnBoth)
END_MESSAGE_MAP()

// The owner-drawn button of the template. Its own map takes WM_USER+1,
// WM_USER+3 and WM_SETTEXT; like the skinned buttons it relays the messages
// under it to a tooltip.
class DrawnButton : public BaseButton {
public:
  int draws = 0;
  UINT drawnId = 0;
  int mouseMoves = 0;
  CToolTipCtrl tip;

  // Fills the item rectangle red so the redraw test can read a red pixel back; draws and drawnId
  // record that it ran and for which control.
  void DrawItem(LPDRAWITEMSTRUCT item) override {
    ++draws;
    drawnId = item->CtlID;
    HBRUSH red = ::CreateSolidBrush(RGB(255, 0, 0));
    ::FillRect(item->hDC, &item->rcItem, red);
    ::DeleteObject(red);
  }
  BOOL PreTranslateMessage(MSG* msg) override {
    // The tooltip is created on the first message offered to the button and deactivated at once;
    // RelayEvent then sees every message before the base class does.
    if (tip.GetSafeHwnd() == nullptr && tip.Create(this)) tip.Activate(FALSE);
    tip.RelayEvent(msg);
    if (msg->message == WM_MOUSEMOVE) ++mouseMoves;
    return BaseButton::PreTranslateMessage(msg);
  }

protected:
  LRESULT OnOwn(WPARAM wParam, LPARAM lParam) {
    calls.push_back("own");
    // Returns wParam + lParam so the test sees the parameters arrive: 2 and 5 give 7.
    return LRESULT(wParam + lParam);
  }
  LRESULT OnBoth(WPARAM, LPARAM) {
    calls.push_back("own both");
    return 4;
  }
  LRESULT OnSetText(WPARAM, LPARAM) {
    calls.push_back("set text");
    // Default() passes WM_SETTEXT on to the control's previous procedure, so the text really
    // changes and TRUE comes back to the sender.
    return Default();
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DrawnButton, BaseButton)
ON_MESSAGE(WM_USER + 1, &DrawnButton::OnOwn)
ON_MESSAGE(WM_USER + 3, &DrawnButton::OnBoth)
ON_MESSAGE(WM_SETTEXT, &DrawnButton::OnSetText)
END_MESSAGE_MAP()

// The template's dialog; a test scripts it through the hooks.
class TestDialog : public CDialog {
public:
  explicit TestDialog(CWnd* parent = nullptr) : CDialog(IDD_FRAMEWORK_TEST, parent) {}

  // m_check and m_text are the DDX values: shown in the controls at init and written back only
  // when the run ends with OK.
  int m_check = 1;
  CString m_text = "start";
  DrawnButton m_drawn;
  CComboBox m_combo;
  CSliderCtrl m_slider;

  std::function<void(TestDialog&)> onInit;  // after the base initialisation
  std::function<void(TestDialog&, UINT_PTR)> onTimer;
  std::function<LRESULT(TestDialog&, WPARAM, LPARAM)> onUser;
  Calls calls;
  // Stays -1 until OnInitDialog runs, then holds the combo's entry count from before the base
  // initialisation.
  int comboEntriesBeforeInit = -1;

protected:
  void DoDataExchange(CDataExchange* dx) override {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TEST_DRAWN, m_drawn);
    DDX_Control(dx, IDC_TEST_COMBO, m_combo);
    DDX_Control(dx, IDC_TEST_SLIDER, m_slider);
    DDX_Check(dx, IDC_TEST_CHECK, m_check);
    DDX_Text(dx, IDC_TEST_EDIT, m_text);
  }
  BOOL OnInitDialog() override {
    // Read before CDialog::OnInitDialog, so the test can tell that the template's init data filled
    // the combo before this handler rather than during the base call.
    comboEntriesBeforeInit =
        int(::SendDlgItemMessageA(GetSafeHwnd(), IDC_TEST_COMBO, CB_GETCOUNT, 0, 0));
    CDialog::OnInitDialog();
    // The watchdog is set before onInit, so a hook that never ends the run still gets a timeout.
    SetTimer(kWatchdogTimer, 5000);
    if (onInit) onInit(*this);
    return TRUE;
  }
  void OnTimer(UINT_PTR id) {
    // The watchdog id is never passed to onTimer; other ids are.
    if (id == kWatchdogTimer)
      EndDialog(kTimedOut);
    else if (onTimer)
      onTimer(*this, id);
  }
  void OnClose() {
    calls.push_back("close");
    // Default() lets the close continue to the dialog's default handling, which ends the modal run
    // with the IDCANCEL the close-box case expects.
    Default();
  }
  void OnClickedDrawn() { calls.push_back("clicked"); }
  void OnMenuCommand() { calls.push_back("command"); }
  LRESULT OnUser(WPARAM wParam, LPARAM lParam) {
    calls.push_back("user");
    // Without a hook the result is wParam * 100 + lParam: 3 and 4 give 304.
    return onUser ? onUser(*this, wParam, lParam) : LRESULT(wParam * 100 + lParam);
  }
  LRESULT OnRegistered(WPARAM, LPARAM) {
    calls.push_back("registered");
    return 7;
  }
  HBRUSH OnCtlColor(CDC*, CWnd* control, UINT kind) {
    calls.push_back("colour " + std::to_string(kind) + " " +
                    std::to_string(control->GetDlgCtrlID()));
    // The stock gray brush needs no deleting; the message-map test compares the returned handle to
    // it.
    return static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH));
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TestDialog, CDialog)
ON_WM_TIMER()
ON_WM_CLOSE()
ON_WM_CTLCOLOR()
ON_BN_CLICKED(IDC_TEST_DRAWN, &TestDialog::OnClickedDrawn)
ON_COMMAND(kMenuCommand, &TestDialog::OnMenuCommand)
ON_COMMAND_CALL(kMenuCommand + 2, FreeFunctionCommand)
ON_MESSAGE(kUserMessage, &TestDialog::OnUser)
ON_REGISTERED_MESSAGE(kRegisteredMessage, &TestDialog::OnRegistered)
END_MESSAGE_MAP()

class TestApp : public CWinApp {
public:
  BOOL result = FALSE;
  std::function<void()> init;
  // Runs init, then returns result: with FALSE the entry point returns 0 without a message loop,
  // and with TRUE it runs a loop until WM_QUIT.
  BOOL InitInstance() override {
    if (init) init();
    return result;
  }
};

CString DlgItemText(CWnd& dialog, int id) {
  CString text;
  dialog.GetDlgItemText(id, text);
  return text;
}

// Each way of ending a modal run must return its code. Only the OK paths (button and Enter) save
// the changed check box and text, while the cancel paths keep the member values. Every window, the
// subclassed button included, is gone afterwards.
TEST(CDialog, ModalRunEndsByItsCommandsAndExchangesData) {
  struct Case {
    const char* name;
    std::function<void(TestDialog&)> end;
    INT_PTR result;
    int check;
    const char* text;
  };
  const Case cases[] = {
      {"OK", [](TestDialog& d) { d.PostMessage(WM_COMMAND, IDOK); }, IDOK, 0, "typed"},
      {"Cancel", [](TestDialog& d) { d.PostMessage(WM_COMMAND, IDCANCEL); }, IDCANCEL, 1, "start"},
      {"close box", [](TestDialog& d) { d.PostMessage(WM_CLOSE); }, IDCANCEL, 1, "start"},
      {"Esc key",
       [](TestDialog& d) { d.GetDlgItem(IDC_TEST_EDIT)->PostMessage(WM_KEYDOWN, VK_ESCAPE, 1); },
       IDCANCEL, 1, "start"},
      {"Enter key",
       [](TestDialog& d) { d.GetDlgItem(IDC_TEST_EDIT)->PostMessage(WM_KEYDOWN, VK_RETURN, 1); },
       IDOK, 0, "typed"},
  };
  for (const Case& c : cases) {
    TestDialog dialog;
    int shownCheck = -1;
    CString shownText;
    // Records what the controls showed from the DDX values, then changes both so that the end path
    // decides whether they are saved.
    dialog.onInit = [&](TestDialog& d) {
      shownCheck = int(d.IsDlgButtonChecked(IDC_TEST_CHECK));
      shownText = DlgItemText(d, IDC_TEST_EDIT);
      d.CheckDlgButton(IDC_TEST_CHECK, BST_UNCHECKED);
      d.SetDlgItemText(IDC_TEST_EDIT, "typed");
      c.end(d);
    };
    EXPECT_EQ(dialog.DoModal(), c.result) << c.name;
    EXPECT_EQ(shownCheck, 1) << c.name;
    EXPECT_STREQ(shownText, "start") << c.name;
    EXPECT_EQ(dialog.m_check, c.check) << c.name;
    EXPECT_STREQ(dialog.m_text, c.text) << c.name;
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr) << c.name;
    EXPECT_EQ(dialog.m_drawn.GetSafeHwnd(), nullptr) << c.name;
  }
}

// Create makes a modeless dialog; the three entries come from the template's init data, so they
// exist when OnInitDialog starts.
TEST(CDialog, InitDataFillsTheComboBeforeOnInitDialog) {
  TestDialog dialog;
  ASSERT_TRUE(dialog.Create());
  EXPECT_EQ(dialog.comboEntriesBeforeInit, 3);
  ASSERT_EQ(dialog.m_combo.GetCount(), 3);
  const char* entries[] = {"one", "two", "16 hours"};
  for (int i = 0; i < 3; ++i) {
    CString text;
    dialog.m_combo.GetLBText(i, text);
    EXPECT_STREQ(text, entries[i]);
  }
  CString none("x");
  // An index past the end leaves the string empty, not unchanged.
  dialog.m_combo.GetLBText(3, none);
  EXPECT_TRUE(none.IsEmpty());
  EXPECT_EQ(dialog.m_combo.GetCurSel(), CB_ERR);
  EXPECT_EQ(dialog.m_combo.SetCurSel(2), 2);
  EXPECT_EQ(dialog.m_combo.GetCurSel(), 2);
  // Selecting a missing index returns CB_ERR and clears the selection.
  EXPECT_EQ(dialog.m_combo.SetCurSel(7), CB_ERR);
  EXPECT_EQ(dialog.m_combo.GetCurSel(), CB_ERR);
  EXPECT_EQ(dialog.m_combo.AddString("Never Stop"), 3);

  dialog.m_slider.SetRange(1, 10);
  dialog.m_slider.SetTicFreq(1);
  for (int pos : {1, 7, 10}) {
    dialog.m_slider.SetPos(pos);
    EXPECT_EQ(dialog.m_slider.GetPos(), pos);
  }
  // Positions outside the range are clamped: 12 reads back as 10.
  dialog.m_slider.SetPos(12);
  EXPECT_EQ(dialog.m_slider.GetPos(), 10);
}

// Sends each message synchronously and checks the result and which handlers ran. Derived map
// entries win over base entries for the same message, and unlisted messages reach the control's
// previous window procedure. WM_COMMAND is matched on both id and notification code, so
// BN_SETFOCUS finds no handler. The free-function command and WM_SETTEXT effects are checked after
// the loop.
TEST(MessageMap, EachMessageReachesItsHandler) {
  TestDialog dialog;
  ASSERT_TRUE(dialog.Create());
  HWND dlg = dialog.GetSafeHwnd();
  HWND drawn = dialog.m_drawn.GetSafeHwnd();
  HWND label = ::GetDlgItem(dlg, IDC_TEST_LABEL);
  HDC labelDc = ::GetDC(label);
  // The handle the colour handler returns, expected as the message result.
  const LRESULT gray = reinterpret_cast<LRESULT>(::GetStockObject(GRAY_BRUSH));
  struct Case {
    const char* name;
    HWND to;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result;
    Calls dialogCalls;
    Calls buttonCalls;
  };
  const Case cases[] = {
      {"user message", dlg, kUserMessage, 3, 4, 304, {"user"}, {}},
      {"registered message", dlg, kRegisteredMessage, 0, 0, 7, {"registered"}, {}},
      {"button click",
       dlg,
       WM_COMMAND,
       MAKEWPARAM(IDC_TEST_DRAWN, BN_CLICKED),
       LPARAM(drawn),
       0,
       {"clicked"},
       {}},
      {"other notification",
       dlg,
       WM_COMMAND,
       MAKEWPARAM(IDC_TEST_DRAWN, BN_SETFOCUS),
       LPARAM(drawn),
       0,
       {},
       {}},
      {"menu command", dlg, WM_COMMAND, MAKEWPARAM(kMenuCommand, 0), 0, 0, {"command"}, {}},
      {"accelerator command", dlg, WM_COMMAND, MAKEWPARAM(kMenuCommand, 1), 0, 0, {"command"}, {}},
      {"unknown command", dlg, WM_COMMAND, MAKEWPARAM(kMenuCommand + 1, 0), 0, 0, {}, {}},
      {"free function command", dlg, WM_COMMAND, MAKEWPARAM(kMenuCommand + 2, 0), 0, 0, {}, {}},
      {"colour of a static",
       dlg,
       WM_CTLCOLORSTATIC,
       WPARAM(labelDc),
       LPARAM(label),
       gray,
       {"colour " + std::to_string(CTLCOLOR_STATIC) + " " + std::to_string(IDC_TEST_LABEL)},
       {}},
      {"own entry", drawn, WM_USER + 1, 2, 5, 7, {}, {"own"}},
      {"base entry", drawn, WM_USER + 2, 0, 0, 2, {}, {"base only"}},
      {"derived before base", drawn, WM_USER + 3, 0, 0, 4, {}, {"own both"}},
      {"no entry: previous procedure", drawn, WM_GETTEXTLENGTH, 0, 0, 5, {}, {}},
      {"handler passing on", drawn, WM_SETTEXT, 0, LPARAM("Renamed"), TRUE, {}, {"set text"}},
  };
  for (const Case& c : cases) {
    dialog.calls.clear();
    dialog.m_drawn.calls.clear();
    // SendMessageA runs the handler before returning, so the call lists can be compared straight
    // after.
    EXPECT_EQ(::SendMessageA(c.to, c.message, c.wParam, c.lParam), c.result) << c.name;
    EXPECT_EQ(dialog.calls, c.dialogCalls) << c.name;
    EXPECT_EQ(dialog.m_drawn.calls, c.buttonCalls) << c.name;
  }
  EXPECT_EQ(g_freeFunctionCalls, Calls{"free"});
  EXPECT_STREQ(DlgItemText(dialog, IDC_TEST_DRAWN), "Renamed");
  ::ReleaseDC(label, labelDc);
}

// RDW_UPDATENOW paints at once, so DrawItem has run when RedrawWindow returns; (3, 3) is read from
// the button's own device context.
TEST(MessageMap, OwnerDrawnButtonDrawsItselfThroughItsParent) {
  TestDialog dialog;
  ASSERT_TRUE(dialog.Create());
  dialog.ShowWindow(SW_SHOW);
  dialog.UpdateWindow();
  dialog.m_drawn.draws = 0;
  ::RedrawWindow(dialog.m_drawn, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_GE(dialog.m_drawn.draws, 1);
  EXPECT_EQ(dialog.m_drawn.drawnId, UINT(IDC_TEST_DRAWN));
  HDC dc = ::GetDC(dialog.m_drawn);
  EXPECT_EQ(::GetPixel(dc, 3, 3), RGB(255, 0, 0));
  ::ReleaseDC(dialog.m_drawn, dc);
}

// The mouse move is posted to the button before the user message, so it leaves the queue first and
// is offered to the button's PreTranslateMessage. The user handler then captures the tooltip that
// relay created and ends the run.
TEST(CDialog, ModalLoopOffersMessagesToTheObjectsUnderThem) {
  TestDialog dialog;
  HWND tip = nullptr;
  dialog.onInit = [&](TestDialog& d) {
    d.m_drawn.PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    d.PostMessage(kUserMessage);
  };
  dialog.onUser = [&](TestDialog& d, WPARAM, LPARAM) {
    tip = d.m_drawn.tip.GetSafeHwnd();
    d.EndDialog(IDOK);
    return LRESULT(0);
  };
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_drawn.mouseMoves, 1);
  ASSERT_NE(tip, nullptr);
  EXPECT_FALSE(::IsWindow(tip));  // gone with its button
}

// While the child dialog runs, its owner is disabled and set as its Win32 owner; once DoModal
// returns, the owner is enabled again.
TEST(CDialog, OwnerIsDisabledWhileTheModalDialogRuns) {
  TestDialog owner;
  ASSERT_TRUE(owner.Create());
  TestDialog dialog(&owner);
  BOOL ownerEnabled = TRUE;
  HWND ownerOfDialog = nullptr;
  dialog.onInit = [&](TestDialog& d) {
    ownerEnabled = owner.IsWindowEnabled();
    ownerOfDialog = ::GetWindow(d, GW_OWNER);
    d.PostMessage(WM_COMMAND, IDCANCEL);
  };
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_FALSE(ownerEnabled);
  EXPECT_EQ(ownerOfDialog, owner.GetSafeHwnd());
  EXPECT_TRUE(owner.IsWindowEnabled());
}

// A handler may hold temporary objects across a nested modal loop; they go
// when the outer loop is idle with no handler running.
TEST(CWnd, TemporaryObjectsLastWhileAHandlerRuns) {
  // GetDlgItem returns the member object for a subclassed control, nullptr for a missing id and a
  // temporary wrapper otherwise. The nested modal loop goes idle while the outer user handler
  // still holds edit. The test expects the wrapper and the count to survive that, and to drop to
  // zero only at timer 2, after the handler has returned.
  TestDialog dialog;
  CWnd* edit = nullptr;
  bool permanentForSubclassed = false;
  bool noneForMissing = false;
  bool sameDuringNestedLoop = false;
  size_t countInHandler = 0;
  size_t countAfterNestedLoop = 0;
  size_t countWhenIdle = 99;
  dialog.onInit = [&](TestDialog& d) {
    permanentForSubclassed = d.GetDlgItem(IDC_TEST_DRAWN) == &d.m_drawn;
    noneForMissing = d.GetDlgItem(999) == nullptr;
    d.PostMessage(kUserMessage);
  };
  dialog.onUser = [&](TestDialog& d, WPARAM, LPARAM) {
    edit = d.GetDlgItem(IDC_TEST_EDIT);
    countInHandler = CWnd::TemporaryObjectCount();
    TestDialog nested;
    nested.onInit = [](TestDialog& n) { n.SetTimer(1, 30); };
    nested.onTimer = [](TestDialog& n, UINT_PTR) { n.EndDialog(IDOK); };
    nested.DoModal();  // its loop waits for the timer, idle
    sameDuringNestedLoop = d.GetDlgItem(IDC_TEST_EDIT) == edit &&
                           edit->GetSafeHwnd() == ::GetDlgItem(d, IDC_TEST_EDIT);
    countAfterNestedLoop = CWnd::TemporaryObjectCount();
    d.SetTimer(2, 30);
    return LRESULT(0);
  };
  dialog.onTimer = [&](TestDialog& d, UINT_PTR id) {
    if (id != 2) return;
    countWhenIdle = CWnd::TemporaryObjectCount();
    d.EndDialog(IDOK);
  };
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(permanentForSubclassed);
  EXPECT_TRUE(noneForMissing);
  EXPECT_GE(countInHandler, 1u);
  EXPECT_TRUE(sameDuringNestedLoop);
  EXPECT_GE(countAfterNestedLoop, countInHandler);
  EXPECT_EQ(countWhenIdle, 0u);
  // The desktop window has never been attached to an object, so it has no permanent wrapper.
  EXPECT_EQ(CWnd::FromHandlePermanent(::GetDesktopWindow()), nullptr);
}

// ID_APP_EXIT sent to the main window closes it through WM_CLOSE: OnClose runs once and the run
// ends with IDCANCEL.
TEST(CWinApp, ExitCommandClosesTheMainWindow) {
  TestApp app;
  TestDialog dialog;
  app.m_pMainWnd = &dialog;
  dialog.onInit = [](TestDialog& d) { d.PostMessage(WM_COMMAND, MAKEWPARAM(ID_APP_EXIT, 0), 0); };
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(std::count(dialog.calls.begin(), dialog.calls.end(), "close"), 1);
}

// With result FALSE, the entry point returns 0 after InitInstance, and AfxGetApp reports the live
// app until it is destroyed. A TRUE result runs the message loop, which returns the WM_QUIT code
// 7.
TEST(CWinApp, EntryPointRunsInitInstance) {
  {
    TestApp app;
    INT_PTR modalResult = 0;
    app.init = [&] {
      TestDialog dialog;
      app.m_pMainWnd = &dialog;
      dialog.onInit = [](TestDialog& d) { d.PostMessage(WM_COMMAND, IDOK); };
      modalResult = dialog.DoModal();
      app.m_pMainWnd = nullptr;
    };
    EXPECT_EQ(AfxWinMain(::GetModuleHandleA(nullptr)), 0);
    EXPECT_EQ(modalResult, IDOK);
    EXPECT_EQ(AfxGetApp(), &app);
  }
  EXPECT_EQ(AfxGetApp(), nullptr);
  TestApp looping;
  looping.result = TRUE;
  looping.init = [] { ::PostQuitMessage(7); };
  EXPECT_EQ(AfxWinMain(::GetModuleHandleA(nullptr)), 7);
}

// Types a name into the open dialog of this thread and confirms it; cancels
// whatever dialog is left after a few tries.
CString g_typedName;
int g_fileDialogTicks = 0;

// Stops the enumeration at the first visible window of the standard dialog class #32770 and stores
// it in out.
BOOL CALLBACK FindVisibleDialog(HWND hwnd, LPARAM out) {
  char name[16] = {};
  ::GetClassNameA(hwnd, name, sizeof name);
  if (std::string(name) != "#32770" || !::IsWindowVisible(hwnd)) return TRUE;
  *reinterpret_cast<HWND*>(out) = hwnd;
  return FALSE;
}

// Runs from a thread timer while the file dialog's own loop dispatches messages. It skips ticks
// while no dialog is visible or the name box is missing, and after 20 ticks with a dialog it
// cancels, so the test cannot hang.
void CALLBACK AnswerFileDialog(HWND, UINT, UINT_PTR, DWORD) {
  HWND found = nullptr;
  ::EnumThreadWindows(::GetCurrentThreadId(), &FindVisibleDialog, reinterpret_cast<LPARAM>(&found));
  if (found == nullptr) return;
  if (++g_fileDialogTicks > 20) {
    ::PostMessageA(found, WM_COMMAND, IDCANCEL, 0);
    return;
  }
  HWND nameBox = ::GetDlgItem(found, 0x47C);  // the file name box of the Explorer-style dialog
  if (nameBox == nullptr) return;
  ::SetWindowTextA(nameBox, g_typedName);
  ::PostMessageA(found, WM_COMMAND, IDOK, 0);
}

// The name is typed without an extension and the file exists, so the dialog must return the path
// with .wav appended; the comparison ignores case.
TEST(CFileDialog, OpenDialogGivesTheChosenPathWithTheDefaultExtension) {
  char folder[MAX_PATH] = {};
  ::GetTempPathA(MAX_PATH, folder);
  CString typed(folder);
  if (typed.Right(1) != "\\") typed += '\\';
  CString expected = typed + "framework-test-bell.wav";
  g_typedName = typed + "framework-test-bell";
  // An existing file: the dialog then adds the default extension on every platform.
  HANDLE file = ::CreateFileA(expected, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  ::CloseHandle(file);
  g_fileDialogTicks = 0;

  CFileDialog dialog(TRUE, "wav", "*.wav", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr, nullptr,
                     0, TRUE);
  EXPECT_TRUE(dialog.GetPathName().IsEmpty());
  // A thread timer with no window: the file dialog's modal loop dispatches its callback every 200
  // ms.
  UINT_PTR timer = ::SetTimer(nullptr, 0, 200, &AnswerFileDialog);
  INT_PTR result = dialog.DoModal();
  ::KillTimer(nullptr, timer);
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.GetPathName().CompareNoCase(expected), 0) << dialog.GetPathName().GetString();
  ::DeleteFileA(expected);
}

}  // namespace
