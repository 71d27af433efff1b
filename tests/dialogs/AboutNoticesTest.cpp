// The About box's notices in their small font, and the addresses its two links open.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "app/CAboutDlg.h"
#include "app/ShellCalls.h"
#include "resources/resource.h"
#include "tests/dialogs/DialogTestHelpers.h"

namespace {

std::vector<std::string> g_opened;
// Holds the host of each recorded address, kept in step with g_opened, so the test can check that
// both links use one server.
std::vector<std::string> g_openedHosts;

// Records the verb and the file with its host replaced by <host>; WithHostAsPlaceholder also hands
// back that host. A null file is recorded as "(null)".
HINSTANCE WINAPI RecordOpen(HWND, LPCSTR verb, LPCSTR file, LPCSTR, LPCSTR, INT) {
  std::string host;
  g_opened.push_back(std::string(verb) + " " +
                     WithHostAsPlaceholder(file != nullptr ? file : "(null)", &host));
  g_openedHosts.push_back(host);
  return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(33));
}

class AboutNotices : public ::testing::Test {
protected:
  void SetUp() override {
    previous_ = g_shellExecute;
    g_shellExecute = &RecordOpen;
    ASSERT_TRUE(dialog_.Create(nullptr));
    SetWindowPos(Window(), HWND_TOPMOST, 40, 40, 0, 0,
                 SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
    dialog_.UpdateWindow();
    PumpMessages(100);
  }
  void TearDown() override { g_shellExecute = previous_; }

  HWND Window() const { return dialog_.GetSafeHwnd(); }
  HFONT FontOf(int id) const {
    return reinterpret_cast<HFONT>(SendMessageA(GetDlgItem(Window(), id), WM_GETFONT, 0, 0));
  }

  ShellExecuteFn previous_ = nullptr;
  CAboutDlg dialog_;
};

}  // namespace

// 11 pixels high, 5 wide, weight 200, no face named; one font for both, kept from paint to
// paint.
TEST_F(AboutNotices, SmallFontOfElevenByFive) {
  const HFONT first = FontOf(IDC_ABOUT_NOTICE1);
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(first, FontOf(IDC_ABOUT_NOTICE2));
  LOGFONTA font = {};
  ASSERT_NE(0, GetObjectA(first, sizeof(font), &font));
  EXPECT_EQ(11, font.lfHeight);
  EXPECT_EQ(5, font.lfWidth);
  EXPECT_EQ(200, font.lfWeight);
  EXPECT_EQ(0, font.lfItalic);
  EXPECT_EQ(0, font.lfUnderline);
  EXPECT_EQ(0, font.lfStrikeOut);
  EXPECT_EQ(DEFAULT_CHARSET, font.lfCharSet);
  EXPECT_EQ(0, font.lfEscapement);
  EXPECT_STREQ("", font.lfFaceName);

  // An erasing repaint must leave both statics with the very same font handle, not a new one per
  // paint.
  InvalidateRect(Window(), nullptr, TRUE);
  UpdateWindow(Window());
  EXPECT_EQ(first, FontOf(IDC_ABOUT_NOTICE1));
  EXPECT_EQ(first, FontOf(IDC_ABOUT_NOTICE2));
}

// Both links are secure addresses on the maker's one server; the contact page's path is
// "/contact-support.php".
TEST_F(AboutNotices, LinksOpenTheMakersSecurePages) {
  const struct {
    int id;
    const char* address;  // "" : any path
  } links[] = {
      {IDC_WEBSITE_LINK, ""},
      {IDC_CONTACT_LINK, "open https://<host>/contact-support.php"},
  };
  std::vector<std::string> hosts;
  for (const auto& link : links) {
    SCOPED_TRACE(link.id);
    RECT rect;
    GetWindowRect(GetDlgItem(Window(), link.id), &rect);
    // The centre is taken in screen coordinates for SetCursorPos, then converted to client
    // coordinates for the messages' lParam.
    POINT at = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ASSERT_TRUE(SetCursorPos(at.x, at.y));
    ScreenToClient(Window(), &at);
    g_opened.clear();
    g_openedHosts.clear();
    SendMessageA(Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    SendMessageA(Window(), WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    ASSERT_EQ(1u, g_opened.size());
    // rfind at position 0 tests a prefix: every address must start with https and the placeholder
    // host.
    EXPECT_EQ(0u, g_opened[0].rfind("open https://<host>/", 0)) << g_opened[0];
    // An empty address accepts any path after that prefix.
    if (link.address[0] != '\0') {
      EXPECT_EQ(link.address, g_opened[0]);
    }
    hosts.push_back(g_openedHosts[0]);
  }
  // The two links must open pages on the same host.
  EXPECT_EQ(hosts[0], hosts[1]);
}
