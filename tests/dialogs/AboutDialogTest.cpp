// The About box: its two links painted in the rectangles of the hidden statics, and a click
// inside one opening its address.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/CAboutDlg.h"
#include "app/ShellCalls.h"
#include "app/WebAddresses.h"
#include "resources/resource.h"
#include "tests/dialogs/DialogTestHelpers.h"

namespace {

// Holds each recorded shell call as one string. It is cleared in SetUp and again before each
// click.
std::vector<std::string> g_opened;

// Set as g_shellExecute during each test to record the call. For example, no owner, verb "open",
// file F, null parameters and SW_SHOW record "open F 'null'". It returns 33, and ShellExecute
// callers read a value above 32 as success.
HINSTANCE WINAPI RecordOpen(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters,
                            LPCSTR directory, INT show) {
  g_opened.push_back(std::string(owner ? "owner " : "") + verb + " " + file + " '" +
                     (parameters ? parameters : "null") + "'" + (directory ? " dir" : "") +
                     (show == SW_SHOW ? "" : " not shown"));
  return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(33));
}

class AboutDialog : public ::testing::Test {
protected:
  void SetUp() override {
    // The previous hook is saved for TearDown, and the dialog is created only after the recorder
    // is in place.
    previous_ = g_shellExecute;
    g_shellExecute = &RecordOpen;
    g_opened.clear();
    ASSERT_TRUE(dialog_.Create(nullptr));
    // The dialog goes topmost at (40, 40) without activation, so GetPixel reads the dialog's own
    // pixels rather than those of a window above it.
    SetWindowPos(dialog_.GetSafeHwnd(), HWND_TOPMOST, 40, 40, 0, 0,
                 SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
    dialog_.UpdateWindow();
    PumpMessages(100);
  }
  void TearDown() override { g_shellExecute = previous_; }

  // The control's rectangle in the dialog's client coordinates.
  RECT ClientRectOf(HWND control) const {
    RECT rect;
    GetWindowRect(control, &rect);
    // Mapping both corners of the screen rectangle converts left/top and right/bottom in one call.
    MapWindowPoints(nullptr, dialog_.GetSafeHwnd(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }
  RECT LinkRect(int id) const { return ClientRectOf(GetDlgItem(dialog_.GetSafeHwnd(), id)); }
  HWND Label(const char* text) const {
    return FindWindowExA(dialog_.GetSafeHwnd(), nullptr, "Static", text);
  }

  ShellExecuteFn previous_ = nullptr;
  CAboutDlg dialog_;
};

// Only exact pure blue counts; a blended edge pixel of another shade does not.
bool IsLinkBlue(COLORREF c) { return c == RGB(0, 0, 255); }

}  // namespace

TEST_F(AboutDialog, LinksArePaintedInTheHiddenStaticsRectangles) {
  HWND dialog = dialog_.GetSafeHwnd();
  EXPECT_EQ("About Zimbrel Tandrel", WindowText(dialog));
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_WEBSITE_LINK)));
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_CONTACT_LINK)));

  RECT client;
  GetClientRect(dialog, &client);
  HDC dc = GetDC(dialog);
  const RECT links[] = {LinkRect(IDC_WEBSITE_LINK), LinkRect(IDC_CONTACT_LINK)};
  int inside[2] = {0, 0};
  int outside = 0;
  // Every client pixel is read. Blue inside neither link rectangle counts as outside, which must
  // stay 0, while each link needs more than 20 blue pixels.
  for (int y = 0; y < client.bottom; ++y)
    for (int x = 0; x < client.right; ++x) {
      if (!IsLinkBlue(GetPixel(dc, x, y))) continue;
      const POINT p = {x, y};
      if (PtInRect(&links[0], p))
        ++inside[0];
      else if (PtInRect(&links[1], p))
        ++inside[1];
      else
        ++outside;
    }
  ReleaseDC(dialog, dc);
  EXPECT_GT(inside[0], 20);
  EXPECT_GT(inside[1], 20);
  EXPECT_EQ(0, outside);

  // The notices get their text and the small font at the paint.
  for (int id : {IDC_ABOUT_NOTICE1, IDC_ABOUT_NOTICE2}) {
    HWND notice = GetDlgItem(dialog, id);
    EXPECT_FALSE(WindowText(notice).empty()) << id;
    LOGFONTA font = {};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(notice, WM_GETFONT, 0, 0)), sizeof(font),
               &font);
    EXPECT_EQ(11, font.lfHeight) << id;
  }
}

// Each link text is drawn centred in its rectangle with the paint DC's own font, and the
// rectangle clips it: a text wider than the rectangle loses both ends.
TEST_F(AboutDialog, EachLinkTextFitsItsRectangleWhole) {
  HWND dialog = dialog_.GetSafeHwnd();
  const struct {
    int id;
    const char* text;
  } links[] = {{IDC_WEBSITE_LINK, kMakerHostName}, {IDC_CONTACT_LINK, kMakerSupportEmail}};
  HDC dc = GetDC(dialog);
  for (const auto& link : links) {
    SCOPED_TRACE(link.text);
    const RECT rect = LinkRect(link.id);
    SIZE extent = {};
    EXPECT_TRUE(GetTextExtentPoint32A(dc, link.text, lstrlenA(link.text), &extent));
    EXPECT_LE(extent.cx, rect.right - rect.left) << "rectangle " << rect.left << ".." << rect.right;
    EXPECT_LE(extent.cy, rect.bottom - rect.top) << "rectangle " << rect.top << ".." << rect.bottom;

    // As painted: blue columns leave the rectangle's first and last columns free.
    int first = rect.right, last = rect.left - 1;
    // first starts past the right edge and last before the left edge, so a rectangle with no blue
    // leaves first > last and the check below fails. One blue pixel per column is enough.
    for (int x = rect.left; x < rect.right; ++x)
      for (int y = rect.top; y < rect.bottom; ++y)
        if (IsLinkBlue(GetPixel(dc, x, y))) {
          first = std::min(first, x);
          last = std::max(last, x);
          break;
        }
    EXPECT_LE(first, last) << "nothing painted";
    // Blue in the rectangle's first or last column means the text ran into its edge and was
    // clipped there.
    EXPECT_GT(first, rect.left);
    EXPECT_LT(last, rect.right - 1);
  }
  ReleaseDC(dialog, dc);
}

// The pointer's own position counts, as the handlers read it.
TEST_F(AboutDialog, ClickInsideALinkOpensItsAddressOutsideNothing) {
  const RECT web = LinkRect(IDC_WEBSITE_LINK);
  const RECT contact = LinkRect(IDC_CONTACT_LINK);
  const RECT label = ClientRectOf(Label("Website"));
  // Points are in client coordinates. The contact case tests near the bottom-left corner, and
  // "between the links" takes the midpoint from contact's right edge to web's left edge.
  const struct {
    const char* name;
    POINT point;  // client coordinates
    std::vector<std::string> opened;
  } cases[] = {
      {"web-site link",
       {(web.left + web.right) / 2, (web.top + web.bottom) / 2},
       {std::string("open ") + kMakerWebSiteUrl + " ''"}},
      {"contact link",
       {contact.left + 2, contact.bottom - 2},
       {std::string("open ") + kMakerContactUrl + " ''"}},
      {"\"Website\" label", {(label.left + label.right) / 2, (label.top + label.bottom) / 2}, {}},
      {"right of the web-site link", {web.right + 1, (web.top + web.bottom) / 2}, {}},
      {"between the links", {(contact.right + web.left) / 2, (web.top + web.bottom) / 2}, {}},
  };
  HWND dialog = dialog_.GetSafeHwnd();
  HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  HCURSOR hand = LoadCursorA(nullptr, IDC_HAND);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    POINT screen = c.point;
    ClientToScreen(dialog, &screen);
    // The real pointer is moved to the same place the messages name.
    ASSERT_TRUE(SetCursorPos(screen.x, screen.y));
    const LPARAM at = MAKELPARAM(c.point.x, c.point.y);

    // The cursor is reset to the arrow before each move, so what the check sees is what the move
    // handler set: the hand over a link, the arrow elsewhere.
    SetCursor(arrow);
    SendMessageA(dialog, WM_MOUSEMOVE, 0, at);
    EXPECT_EQ(c.opened.empty() ? arrow : hand, GetCursor());

    g_opened.clear();
    SendMessageA(dialog, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(dialog, WM_LBUTTONUP, 0, at);
    // Outside a link the expected list is empty, meaning no shell call at all.
    EXPECT_EQ(c.opened, g_opened);
  }
}
