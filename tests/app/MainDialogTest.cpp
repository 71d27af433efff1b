// The real main dialog, created from template 102 in the test process: its layout, its text
// slots and what it paints, captured from the screen and compared with the skin and faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "screen/PlayControl.h"
#include "app/CBaseTemplateDlg.h"
#include "app/MainDlgState.h"
#include "app/StatusBarTicker.h"
#include "resources/resource.h"
#include "screen/ScreenState.h"
#include "tests/app/WindowPixels.h"
#include "tools/glimmox-drive/ImportHook.h"

namespace {

const int kSkinWidth = 227;
const int kSkinHeight = 328;
const int kCollapseOffset = 232;
const int kFaceWidth = 86;
const int kFaceHeight = 29;

// The dialog with the base's state open to the tests.
class TestMainDialog : public CBaseTemplateDlg {
public:
  using CSkinDialog::m_collapseOffset;
  using CSkinDialog::m_expanded;
  using CSkinDialog::m_playHintButton;
  using CSkinDialog::m_textFont;
};

RECT ChildRect(HWND dialog, int id) {
  RECT rect;
  ::GetWindowRect(::GetDlgItem(dialog, id), &rect);
  ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

bool Inside(const RECT& rect, int x, int y) {
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

struct ButtonPlace {
  int id;
  const char* name;
  int x, y;
};
const ButtonPlace kButtons[] = {
    {IDC_SHOWHINT, "Show Hint", 19, 236},
    {IDC_PLAYHINT, "Play Hint", 19, 268},
    {IDC_AUTOPLAY, "AutoPlay", 121, 236},
    {IDC_COLLAPSE, "Collapse", 121, 268},
};

class MainDialogTest : public ::testing::Test {
protected:
  void SetUp() override {
    ::SetCursorPos(1200, 1000);  // nowhere near a button
    ASSERT_TRUE(dialog.Create(nullptr));
    window = dialog.GetSafeHwnd();
    // These tests look at the window alone: no monitoring writes the status meanwhile.
    ::KillTimer(window, TIMER_MONITOR);
    ::SetForegroundWindow(window);
    Settle(100);
  }
  void TearDown() override {
    dialog.DestroyWindow();
    Settle(20);
  }

  // The client area must be the skin, but for the buttons and the text slots.
  void ExpectSkinAroundButtonsAndTexts(const Picture& client, const Picture& skin) {
    int differing = 0;
    for (int y = 0; y < kSkinHeight; ++y)
      for (int x = 0; x < kSkinWidth; ++x) {
        bool excluded = false;
        for (const ButtonPlace& b : kButtons)
          excluded |= Inside(RECT{b.x, b.y, b.x + kFaceWidth, b.y + kFaceHeight}, x, y);
        for (UINT slot = 0; slot < CSkinDialog::kTextSlotCount; ++slot)
          excluded |= Inside(dialog.GetTextRect(slot), x, y);
        if (!excluded && client[y][x] != skin[y][x] && differing++ < 3)
          ADD_FAILURE() << "not the skin at (" << x << ", " << y << ")";
      }
    EXPECT_EQ(differing, 0);
  }

  // Each button's face as it shows now, against the bitmap resource expected for it.
  void ExpectFaces(const std::vector<UINT>& faces, const std::string& what) {
    Picture client = CaptureClient(window);
    for (size_t i = 0; i < faces.size(); ++i) {
      const ButtonPlace& b = kButtons[i];
      EXPECT_EQ(
          Difference(Crop(client, b.x, b.y, kFaceWidth, kFaceHeight), ResourcePicture(faces[i])),
          "")
          << what << ": " << b.name << " should show face " << faces[i];
    }
  }

  TestMainDialog dialog;
  HWND window = nullptr;
};

TEST_F(MainDialogTest, LayoutAfterInitialisation) {
  RECT client;
  ::GetClientRect(window, &client);
  EXPECT_EQ(client.right, kSkinWidth);
  EXPECT_EQ(client.bottom, kSkinHeight);

  for (const ButtonPlace& b : kButtons) {
    RECT r = ChildRect(window, b.id);
    EXPECT_EQ(r.left, b.x) << b.name;
    EXPECT_EQ(r.top, b.y) << b.name;
    EXPECT_EQ(r.right - r.left, kFaceWidth) << b.name;
    EXPECT_EQ(r.bottom - r.top, kFaceHeight) << b.name;
    // Owner-drawn and out of the tab order.
    LONG style = ::GetWindowLongA(::GetDlgItem(window, b.id), GWL_STYLE);
    EXPECT_EQ(style & BS_TYPEMASK, BS_OWNERDRAW) << b.name;
    EXPECT_EQ(style & WS_TABSTOP, 0) << b.name;
  }
  // The status control under the ticker: placed from the client size, never shown.
  RECT status = ChildRect(window, IDC_STATUS);
  EXPECT_EQ(status.left, kSkinWidth - 75);
  EXPECT_EQ(status.top, kSkinHeight - 17);
  EXPECT_EQ(status.right - status.left, 71);
  EXPECT_EQ(status.bottom - status.top, 14);
  EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(window, IDC_STATUS)));
  // The display takes the skin from (8, 11): it must sit there.
  RECT display = ChildRect(window, IDC_DISPLAY);
  EXPECT_EQ(display.left, 8);
  EXPECT_EQ(display.top, 11);
  EXPECT_EQ(CWnd::FromHandlePermanent(::GetDlgItem(window, IDC_DISPLAY)), &dialog.GetDisplay());

  char caption[64] = "";
  ::GetWindowTextA(window, caption, sizeof(caption));
  EXPECT_STREQ(caption, "Zimbrel Tandrel 1.3 - Vorlo version");
  EXPECT_NE(::GetMenu(window), nullptr);
  EXPECT_EQ(g_mainWindow, window);
  EXPECT_EQ(g_emptyGameState, "............");
  EXPECT_TRUE(dialog.IsReady());
  EXPECT_FALSE(dialog.ClockShown());
  EXPECT_TRUE(dialog.IsExpanded());
  // Always on top by default.
  EXPECT_NE(::GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);

  // The whole ANSI record, up to and including hBalloonIcon: 508 bytes for 32-bit Windows,
  // 528 with 64-bit handles and their alignment.
  EXPECT_EQ(g_trayIconData.cbSize, sizeof(void*) == 8 ? 528u : 508u);
  EXPECT_EQ(offsetof(NOTIFYICONDATAA, hBalloonIcon) + sizeof(HICON),
            sizeof(void*) == 8 ? 528u : 508u);
  EXPECT_EQ(g_trayIconData.hWnd, window);
  EXPECT_EQ(g_trayIconData.uID, 1u);
  EXPECT_EQ(g_trayIconData.uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP));
  EXPECT_EQ(g_trayIconData.uCallbackMessage, static_cast<UINT>(WM_USER + 25));
  EXPECT_NE(g_trayIconData.hIcon, nullptr);
  EXPECT_STREQ(g_trayIconData.szTip, "Zimbrel Tandrel");
  EXPECT_NE(g_browseIcon, nullptr);
  EXPECT_NE(g_testSoundIcon, nullptr);
}

TEST_F(MainDialogTest, TextSlots) {
  struct Slot {
    UINT slot;
    RECT rect;  // for a client area of 227 x 328
  };
  const Slot slots[] = {
      {0, {9, 309, 152, 326}},   {1, {168, 309, 227, 324}}, {2, {9, 190, 111, 203}},
      {3, {124, 190, 234, 203}}, {4, {9, 210, 222, 225}},
  };
  for (const Slot& s : slots) {
    const RECT& r = dialog.GetTextRect(s.slot);
    EXPECT_TRUE(r.left == s.rect.left && r.top == s.rect.top && r.right == s.rect.right &&
                r.bottom == s.rect.bottom)
        << "slot " << s.slot << ": " << r.left << "," << r.top << "," << r.right << "," << r.bottom;
  }

  EXPECT_STREQ(dialog.GetText(2), "Games: 0");
  EXPECT_STREQ(dialog.GetText(3), "HiScore: 0");
  EXPECT_STREQ(dialog.GetText(4), "Tokens: 0");
  EXPECT_FALSE(dialog.SetText(5, "no such slot", TRUE));
  for (UINT slot = 0; slot < CSkinDialog::kTextSlotCount; ++slot)
    EXPECT_STRNE(dialog.GetText(slot), "no such slot");
  EXPECT_TRUE(dialog.SetText(0, "Monitoring game...", TRUE));
  EXPECT_STREQ(dialog.GetText(0), "Monitoring game...");
  EXPECT_TRUE(dialog.SetText(0, nullptr, TRUE));
  EXPECT_STREQ(dialog.GetText(0), "");

  // A minimised window keeps its rectangles.
  dialog.SendMessage(WM_SIZE, SIZE_MINIMIZED, 0);
  EXPECT_EQ(dialog.GetTextRect(0).top, 309);
}

TEST_F(MainDialogTest, PaintsTheSkinTheFacesAndTheTexts) {
  dialog.SetText(0, "Monitoring game...", TRUE);
  dialog.SetText(1, "00:01:05", TRUE);
  Settle();
  const Picture client = CaptureClient(window);
  const Picture skin = ResourcePicture(IDB_SKIN);
  ASSERT_EQ(skin.size(), static_cast<size_t>(kSkinHeight));
  ASSERT_EQ(skin[0].size(), static_cast<size_t>(kSkinWidth));
  ExpectSkinAroundButtonsAndTexts(client, skin);
  ExpectFaces({IDB_SHOWHINT_NORMAL, IDB_PLAYHINT_NORMAL, IDB_AUTOPLAY_NORMAL, IDB_COLLAPSE_NORMAL},
              "at start");

  // Each text in black, one line from the top-left of its slot; the clipped rest stays skin.
  for (UINT slot = 0; slot < CSkinDialog::kTextSlotCount; ++slot) {
    const RECT& r = dialog.GetTextRect(slot);
    int left = INT_MAX, top = INT_MAX, bottom = -1, darkest = 255 * 3;
    for (int y = r.top; y < std::min<int>(r.bottom, kSkinHeight); ++y)
      for (int x = r.left; x < std::min<int>(r.right, kSkinWidth); ++x) {
        if (client[y][x] == skin[y][x]) continue;
        left = std::min(left, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        COLORREF c = client[y][x];
        darkest = std::min(darkest, GetRValue(c) + GetGValue(c) + GetBValue(c));
      }
    ASSERT_NE(bottom, -1) << "no text drawn in slot " << slot;
    EXPECT_EQ(darkest, 0) << "slot " << slot;
    EXPECT_LE(left - r.left, 2) << "slot " << slot;
    EXPECT_LE(top - r.top, 4) << "slot " << slot;
    EXPECT_LE(bottom - top, 13) << "slot " << slot << ": one line of a 13-pixel font";
  }
}

// The texts are Arial of 10 points taken at 96 dots per inch (13 pixels high), regular, in
// black: the counters as painted are the same pixels as that font draws over the skin.
TEST_F(MainDialogTest, TextsInArialOfThirteenPixels) {
  Settle();
  ASSERT_NE(dialog.m_textFont, nullptr) << "no font after the first paint";
  LOGFONTA font = {};
  ASSERT_NE(::GetObjectA(dialog.m_textFont->GetSafeHandle(), sizeof(font), &font), 0);
  EXPECT_EQ(font.lfHeight, -13);
  EXPECT_EQ(font.lfWidth, 0);
  EXPECT_EQ(font.lfWeight, 400);
  EXPECT_EQ(font.lfItalic, 0);
  EXPECT_EQ(font.lfUnderline, 0);
  EXPECT_EQ(font.lfStrikeOut, 0);
  EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET);
  EXPECT_EQ(font.lfQuality, PROOF_QUALITY);
  EXPECT_STREQ(font.lfFaceName, "Arial");

  struct Counter {
    const char* text;
    RECT rect;  // the slot, cut to the client area
  };
  const Counter counters[] = {
      {"Games: 0", {9, 190, 111, 203}},
      {"HiScore: 0", {124, 190, 227, 203}},
      {"Tokens: 0", {9, 210, 222, 225}},
  };
  HBITMAP expected = ::LoadBitmapA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_SKIN));
  ASSERT_NE(expected, nullptr);
  HDC dc = ::CreateCompatibleDC(nullptr);
  HGDIOBJ previousBitmap = ::SelectObject(dc, expected);
  HFONT arial = ::CreateFontA(-13, 0, 0, 0, 400, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0,
                              PROOF_QUALITY, 0, "Arial");
  HGDIOBJ previousFont = ::SelectObject(dc, arial);
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, RGB(0, 0, 0));
  for (const Counter& c : counters) {
    RECT rect = c.rect;
    ::DrawTextA(dc, c.text, -1, &rect, DT_SINGLELINE);
  }
  ::SelectObject(dc, previousFont);
  ::DeleteObject(arial);
  ::SelectObject(dc, previousBitmap);
  ::DeleteDC(dc);
  const Picture drawn = ReadPicture(expected);
  ::DeleteObject(expected);

  const Picture client = CaptureClient(window);
  for (const Counter& c : counters) {
    const int w = c.rect.right - c.rect.left, h = c.rect.bottom - c.rect.top;
    EXPECT_EQ(Difference(Crop(client, c.rect.left, c.rect.top, w, h),
                         Crop(drawn, c.rect.left, c.rect.top, w, h)),
              "")
        << c.text;
  }

  // Other faces and sizes, as the font setter makes them.
  const struct {
    const char* face;
    int points;
    BOOL bold;
    BYTE italic;
    LONG height, weight;
  } fonts[] = {
      {"Tahoma", 12, TRUE, TRUE, -16, 700},
      {"Arial", 9, FALSE, FALSE, -12, 400},
  };
  for (const auto& f : fonts) {
    dialog.SetTextFont(f.face, f.points, f.bold, f.italic);
    ASSERT_NE(::GetObjectA(dialog.m_textFont->GetSafeHandle(), sizeof(font), &font), 0);
    EXPECT_EQ(font.lfHeight, f.height) << f.face << " " << f.points;
    EXPECT_EQ(font.lfWeight, f.weight) << f.face << " " << f.points;
    EXPECT_EQ(font.lfItalic, f.italic) << f.face << " " << f.points;
    EXPECT_STREQ(font.lfFaceName, f.face);
  }
}

TEST_F(MainDialogTest, ButtonLooks) {
  struct Look {
    const char* what;
    std::function<void()> change;
    std::vector<UINT> faces;  // Show Hint, Play Hint, AutoPlay, Collapse
  };
  HWND showHint = ::GetDlgItem(window, IDC_SHOWHINT);
  HWND playHint = ::GetDlgItem(window, IDC_PLAYHINT);
  const std::vector<Look> looks = {
      {"auto-play on",
       [&] { dialog.SetAutoPlayLook(TRUE); },
       {IDB_SHOWHINT_DISABLED, IDB_PLAYHINT_DISABLED, IDB_STOP_NORMAL, IDB_COLLAPSE_NORMAL}},
      {"auto-play off",
       [&] { dialog.SetAutoPlayLook(FALSE); },
       {IDB_SHOWHINT_NORMAL, IDB_PLAYHINT_NORMAL, IDB_AUTOPLAY_NORMAL, IDB_COLLAPSE_NORMAL}},
      {"collapsed",
       [&] { dialog.SetCollapsedLook(FALSE); },
       {IDB_SHOWHINT_NORMAL, IDB_PLAYHINT_NORMAL, IDB_AUTOPLAY_NORMAL, IDB_EXPAND_NORMAL}},
      {"expanded",
       [&] { dialog.SetCollapsedLook(TRUE); },
       {IDB_SHOWHINT_NORMAL, IDB_PLAYHINT_NORMAL, IDB_AUTOPLAY_NORMAL, IDB_COLLAPSE_NORMAL}},
      {"pointer over Show Hint",
       [&] {
         RECT r;
         ::GetWindowRect(showHint, &r);
         ::SetCursorPos(r.left + 10, r.top + 10);
       },
       {IDB_SHOWHINT_HOVER, IDB_PLAYHINT_NORMAL, IDB_AUTOPLAY_NORMAL, IDB_COLLAPSE_NORMAL}},
      // The leave notice comes from a poll of the pointer: give it time.
      {"pointer gone",
       [&] {
         ::SetCursorPos(1200, 1000);
         Settle(600);
       },
       {IDB_SHOWHINT_NORMAL, IDB_PLAYHINT_NORMAL, IDB_AUTOPLAY_NORMAL, IDB_COLLAPSE_NORMAL}},
      {"Play Hint pressed",
       [&] { ::SendMessageA(playHint, BM_SETSTATE, TRUE, 0); },
       {IDB_SHOWHINT_NORMAL, IDB_PLAYHINT_PRESSED, IDB_AUTOPLAY_NORMAL, IDB_COLLAPSE_NORMAL}},
      {"Play Hint released",
       [&] { ::SendMessageA(playHint, BM_SETSTATE, FALSE, 0); },
       {IDB_SHOWHINT_NORMAL, IDB_PLAYHINT_NORMAL, IDB_AUTOPLAY_NORMAL, IDB_COLLAPSE_NORMAL}},
      // Collapsed, switching auto-play off leaves Show Hint disabled.
      {"collapsed, auto-play on and off",
       [&] {
         dialog.m_expanded = FALSE;
         dialog.SetAutoPlayLook(TRUE);
         dialog.SetAutoPlayLook(FALSE);
       },
       {IDB_SHOWHINT_DISABLED, IDB_PLAYHINT_NORMAL, IDB_AUTOPLAY_NORMAL, IDB_COLLAPSE_NORMAL}},
  };
  for (const Look& look : looks) {
    look.change();
    Settle(100);
    ExpectFaces(look.faces, look.what);
  }
}

// Hover is looked at before disabled: a button disabled under the pointer while it shows
// its hover look paints the hover face. (No messages run in between: the leave notice that
// follows, a disabled button taking no mouse input, then brings the disabled face.)
TEST_F(MainDialogTest, AHoveredButtonDisabledPaintsTheHoverFace) {
  HWND playHint = ::GetDlgItem(window, IDC_PLAYHINT);
  RECT r;
  ::GetWindowRect(playHint, &r);
  ::SetCursorPos(r.left + 10, r.top + 10);
  Settle(150);
  ASSERT_TRUE(dialog.m_playHintButton.IsHovering());
  ExpectFaces({IDB_SHOWHINT_NORMAL, IDB_PLAYHINT_HOVER, IDB_AUTOPLAY_NORMAL, IDB_COLLAPSE_NORMAL},
              "pointer over Play Hint");

  ::EnableWindow(playHint, FALSE);
  ::UpdateWindow(playHint);
  ASSERT_TRUE(dialog.m_playHintButton.IsHovering()) << "the hover look ended with the disable";
  const Picture client = CaptureClient(window);
  EXPECT_EQ(Difference(Crop(client, 19, 268, kFaceWidth, kFaceHeight),
                       ResourcePicture(IDB_PLAYHINT_HOVER)),
            "");
  ::EnableWindow(playHint, TRUE);
}

TEST_F(MainDialogTest, CollapsedPaintShowsTheSkinFromRow232) {
  dialog.SetText(0, nullptr, TRUE);
  ::ShowWindow(::GetDlgItem(window, IDC_DISPLAY), SW_HIDE);
  dialog.m_collapseOffset = kCollapseOffset;
  dialog.m_expanded = FALSE;
  RECT outer;
  ::GetWindowRect(window, &outer);
  ::MoveWindow(window, outer.left, outer.top, outer.right - outer.left,
               outer.bottom - outer.top - kCollapseOffset, TRUE);
  ::InvalidateRect(window, nullptr, TRUE);
  Settle();
  const int height = kSkinHeight - kCollapseOffset;
  Picture client = CaptureClient(window);
  ASSERT_EQ(client.size(), static_cast<size_t>(height));
  // The buttons stayed below the cut; the texts of slots 2 to 4 lie above the client area.
  EXPECT_EQ(
      Difference(client, Crop(ResourcePicture(IDB_SKIN), 0, kCollapseOffset, kSkinWidth, height)),
      "");
}

namespace {
std::vector<UINT>* g_seenMessages = nullptr;

// The icon the minimised window draws, and icon sizes other than the system's.
struct DrawnIcon {
  int x, y;
  HICON icon;
};
std::vector<DrawnIcon> g_drawnIcons;
SIZE g_icon = {0, 0};    // 0 x 0: the system's icon size
SIZE g_client = {0, 0};  // 0 x 0: the main window's own client area
decltype(&GetSystemMetrics) g_realGetSystemMetrics = nullptr;
decltype(&GetClientRect) g_realGetClientRect = nullptr;
decltype(&DrawIcon) g_realDrawIcon = nullptr;

int WINAPI IconSizeMetrics(int index) {
  if (g_icon.cx != 0 && index == SM_CXICON) return g_icon.cx;
  if (g_icon.cx != 0 && index == SM_CYICON) return g_icon.cy;
  return g_realGetSystemMetrics(index);
}

BOOL WINAPI SizedClientRect(HWND window, RECT* rect) {
  if (g_client.cx == 0 || window != g_mainWindow) return g_realGetClientRect(window, rect);
  *rect = RECT{0, 0, g_client.cx, g_client.cy};
  return TRUE;
}

BOOL WINAPI RecordDrawIcon(HDC dc, int x, int y, HICON icon) {
  g_drawnIcons.push_back({x, y, icon});
  return g_realDrawIcon(dc, x, y, icon);
}

bool RecordIcons() {
  static bool installed = false;
  if (!installed)
    installed = RedirectImport("GetSystemMetrics", reinterpret_cast<void*>(&IconSizeMetrics),
                               reinterpret_cast<void**>(&g_realGetSystemMetrics)) &&
                RedirectImport("GetClientRect", reinterpret_cast<void*>(&SizedClientRect),
                               reinterpret_cast<void**>(&g_realGetClientRect)) &&
                RedirectImport("DrawIcon", reinterpret_cast<void*>(&RecordDrawIcon),
                               reinterpret_cast<void**>(&g_realDrawIcon));
  return installed;
}

// A plain function: the 32-bit build cannot turn a lambda into a CALLBACK pointer.
LRESULT CALLBACK RecordMainWindowMessage(int code, WPARAM wParam, LPARAM lParam) {
  auto* call = reinterpret_cast<CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && call->hwnd == g_mainWindow && g_seenMessages != nullptr)
    g_seenMessages->push_back(call->message);
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}
}  // namespace

TEST_F(MainDialogTest, MinimisedPaintsOnlyTheIcon) {
  // Seen through the paint's own messages: the icon's background is asked for with the
  // paint context, and the skin's first paint (which makes the text font) does not come.
  std::vector<UINT> messages;
  std::vector<UINT>*& seen = g_seenMessages;
  seen = &messages;
  HHOOK hook = ::SetWindowsHookExA(WH_CALLWNDPROC, &RecordMainWindowMessage, nullptr,
                                   ::GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  ::ShowWindow(window, SW_MINIMIZE);
  Settle();
  ASSERT_TRUE(::IsIconic(window));
  messages.clear();
  ::InvalidateRect(window, nullptr, TRUE);
  ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  dialog.SendMessage(WM_PAINT);
  ::UnhookWindowsHookEx(hook);
  seen = nullptr;
  EXPECT_NE(std::find(messages.begin(), messages.end(), static_cast<UINT>(WM_ICONERASEBKGND)),
            messages.end());
  EXPECT_EQ(dialog.SendMessage(WM_QUERYDRAGICON),
            reinterpret_cast<LRESULT>(
                ::LoadIconA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME))));

  // The icon is centred in the client area, half a pixel rounded toward the far side:
  // x = (client width - icon width + 1) / 2, y likewise, in integer division. A minimised
  // window's client area is empty here; other sizes are put in for the paint's own calls.
  ASSERT_TRUE(RecordIcons());
  const struct {
    SIZE icon, client;  // 0 x 0: the system's
  } cases[] = {
      {{0, 0}, {0, 0}},     {{32, 32}, {0, 0}},    {{32, 30}, {0, 0}}, {{30, 33}, {0, 0}},
      {{32, 30}, {36, 40}}, {{33, 31}, {101, 60}}, {{47, 20}, {0, 0}},
  };
  for (const auto& c : cases) {
    RECT client;
    ::GetClientRect(window, &client);
    if (c.client.cx != 0) client = RECT{0, 0, c.client.cx, c.client.cy};
    const int width = c.icon.cx != 0 ? c.icon.cx : ::GetSystemMetrics(SM_CXICON);
    const int height = c.icon.cx != 0 ? c.icon.cy : ::GetSystemMetrics(SM_CYICON);
    g_icon = c.icon;
    g_client = c.client;
    g_drawnIcons.clear();
    dialog.SendMessage(WM_PAINT);
    g_icon = g_client = SIZE{0, 0};
    SCOPED_TRACE("icon " + std::to_string(width) + " x " + std::to_string(height) + ", client " +
                 std::to_string(client.right) + " x " + std::to_string(client.bottom));
    ASSERT_EQ(g_drawnIcons.size(), 1u);
    EXPECT_EQ(g_drawnIcons[0].x, (client.right - width + 1) / 2);
    EXPECT_EQ(g_drawnIcons[0].y, (client.bottom - height + 1) / 2);
    EXPECT_EQ(g_drawnIcons[0].icon,
              ::LoadIconA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME)));
  }
}

// The address with its host name as "<host>": the scheme and the path are the program's to
// keep, the host is the maker's server.
std::string WithHostAsPlaceholder(const std::string& address) {
  const size_t scheme = address.find("://");
  if (scheme == std::string::npos) return address;
  const size_t host = scheme + 3;
  const size_t path = address.find('/', host);
  if (path == host) return address;
  return address.substr(0, host) + "<host>" +
         (path == std::string::npos ? "" : address.substr(path));
}

// The ticker is laid over the status control at start-up, unless Ctrl is held then.
TEST(MainDialogTickerTest, StartsUnlessCtrlIsHeld) {
  for (bool ctrlHeld : {true, false}) {
    g_ticker.Init(nullptr, 0, "", {}, 0, 0);
    g_tickerKeys.clear();
    if (ctrlHeld) ::keybd_event(VK_CONTROL, 0, 0, 0);
    {
      CBaseTemplateDlg dialog;
      ASSERT_TRUE(dialog.Create(nullptr));
      if (ctrlHeld) ::keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
      const HWND expected = ctrlHeld ? nullptr : dialog.GetSafeHwnd();
      EXPECT_EQ(g_ticker.parentWindow, expected) << "Ctrl held: " << ctrlHeld;
      EXPECT_EQ(g_tickerKeys, (std::vector<std::string>{"ALL", "GLIMMOX", "BOARD", "VORLO"}));
      if (!ctrlHeld) {
        EXPECT_EQ(g_ticker.controlId, IDC_STATUS);
        EXPECT_EQ(WithHostAsPlaceholder(g_ticker.url), "https://<host>/tickertext/ticker.txt");
        EXPECT_EQ(g_ticker.keys, g_tickerKeys);
        EXPECT_EQ(g_ticker.textColor, RGB(255, 255, 255));
        EXPECT_EQ(g_ticker.backColor, RGB(255, 0, 0));
      }
      // The dialog stops the ticker as it goes.
    }
    EXPECT_TRUE(g_ticker.WaitForThread(0));
  }
}

// The program's exit runs through the dialog's destruction: a search still running is stopped
// and waited for there, before the engine and the boards the search reads are destroyed.
// The search is held at its first sample until it is told to stop.
void HoldUntilStopped(int32_t) {
  while (!g_stopSearch.load()) ::Sleep(1);
}

TEST(MainDialogShutDownTest, ASearchStillRunningEndsWithTheDialog) {
  Board board(100);
  for (int i = 0; i < 100; ++i) {
    board[i].x = 40 + 32 * (i % 10);
    board[i].y = 40 + 32 * (i / 10);
  }
  g_screenBoard = board;
  g_searchSampleHook = &HoldUntilStopped;
  {
    auto dialog = std::make_unique<CBaseTemplateDlg>();
    ASSERT_TRUE(dialog->Create(nullptr));
    dialog->GetEngine().GetActions("............");
    ::Sleep(50);
    ASSERT_TRUE(IsEngineBusy());
    dialog.reset();
  }
  EXPECT_FALSE(IsEngineBusy()) << "the search outlived the dialog";
  g_searchSampleHook = nullptr;
  g_screenBoard.clear();
}

}  // namespace
