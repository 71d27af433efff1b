// A skinned button under the resting pointer must not take the clicks the assistant sends to
// the game: with the main window in front and the pointer on a button, the action player
// clicks a pop-up button of the game (which it may do while the game is not in front).
#include <gtest/gtest.h>

#include <string>

#include "screen/PlayControl.h"
#include "app/CBaseTemplateDlg.h"
#include "resources/resource.h"
#include "screen/GameScreen.h"
#include "settings/Settings.h"
#include "tests/app/WindowPixels.h"
#include "tests/refgame/RefGameProcess.h"

namespace {

class TestMainDialog : public CBaseTemplateDlg {
public:
  using CSkinDialog::m_showHintButton;
};

TEST(ButtonCaptureTest, ClickReachesTheGameWhileThePointerRestsOnAButton) {
  refcheck::RefGameProcess game;
  std::string error;
  ASSERT_TRUE(game.Start({"--pos", "400,100", "--size", "800x600", "--no-frame"}, &error)) << error;

  TestMainDialog dialog;
  ASSERT_TRUE(dialog.Create(nullptr));
  HWND window = dialog.GetSafeHwnd();
  ::SetForegroundWindow(window);
  Settle(100);
  RECT button;
  ::GetWindowRect(dialog.m_showHintButton.GetSafeHwnd(), &button);
  ::SetCursorPos(button.left + 20, button.top + 10);
  Settle(150);
  ASSERT_TRUE(dialog.m_showHintButton.IsHovering());
  ASSERT_EQ(::GetForegroundWindow(), window);

  GameScreen screen;
  screen.SetGameWindow(game.MainWindow());
  screen.SetAnchor(300, 300);
  screen.SetupRegions();
  g_autoPlay = true;
  g_playSpeed = 1;
  const int before = game.LineCount();
  ActionList list = {kFlagStartGameButton};
  screen.PlayActions(list);
  Settle(200);
  g_autoPlay = false;
  g_playSpeed = kDefaultPlaySpeed;

  EXPECT_GE(game.WaitForLine({"press", "win=main", "button=left"}, 3000, before), 0)
      << "the game never saw the click";
  dialog.DestroyWindow();
  game.Stop();
}

}  // namespace
