// How to read a rebus, in the Win32 player: the help on F3 and the reading of a finished rebus,
// the scenarios shared with the Qt player, over the real window driven with window messages.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "player/player_look.h"
#include "player/win32/player_window.h"
#include "tests/support/player_reading_scenarios.h"
#include "tests/support/win32_player_driver.h"

namespace {

using testing_support::PlayerKey;
using testing_support::PlayerPart;
using testing_support::Win32Player;

// What only Win32 has to say: the help's table is a window of its own that takes the keyboard
// and scrolls with its keys; typing changes nothing in it.
TEST(ReadingHelpControlTest, TakesTheKeyboardAndScrollsWithItsKeys) {
  Win32Player player;
  player.Open(testing_support::SampleTwelve());
  // Too small a window for the whole table.
  player.Resize(player::look::kMinWidth, player::look::kMinHeight);
  player.Press(PlayerKey::kF3);
  const HWND text = GetFocus();
  ASSERT_EQ(GetDlgCtrlID(text), player::win32::kReadingHelpTextId);
  const LONG_PTR style = GetWindowLongPtrW(text, GWL_STYLE);
  for (const LONG_PTR flag : {WS_TABSTOP, WS_VSCROLL}) EXPECT_EQ(style & flag, flag) << flag;
  // Narrow as it is, the table fits across: its cells wrap rather than run off the side.
  RECT client;
  GetClientRect(text, &client);
  for (const auto& row : player.ReadingHelpRows()) {
    for (const testing_support::ShownCell& cell : row) EXPECT_LE(cell.right, client.right);
  }
  const std::string before = player.Read(PlayerPart::kReadingHelp);
  player.Type("abc");
  EXPECT_EQ(player.Read(PlayerPart::kReadingHelp), before);

  SCROLLINFO scroll{sizeof scroll, SIF_ALL, 0, 0, 0, 0, 0};
  ASSERT_TRUE(GetScrollInfo(text, SB_VERT, &scroll));
  EXPECT_EQ(scroll.nPos, 0);
  ASSERT_GT(scroll.nMax + 1, static_cast<int>(scroll.nPage));
  player.Press(PlayerKey::kEnd);
  GetScrollInfo(text, SB_VERT, &scroll);
  EXPECT_EQ(scroll.nPos + static_cast<int>(scroll.nPage), scroll.nMax + 1);
  player.Press(PlayerKey::kHome);
  GetScrollInfo(text, SB_VERT, &scroll);
  EXPECT_EQ(scroll.nPos, 0);
}

}  // namespace

namespace testing_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, ReadingScenarios, Win32Player);
}  // namespace testing_support
