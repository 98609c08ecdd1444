// How to read a rebus, in the Win32 player: the help on F3 and the reading of a finished rebus,
// the scenarios shared with the Qt player, over the real window driven with window messages.
#include <gtest/gtest.h>
#include <windows.h>

#include <array>

#include "player/win32/player_window.h"
#include "tests/support/player_reading_scenarios.h"
#include "tests/support/win32_player_driver.h"

namespace {

using testing_support::PlayerKey;
using testing_support::Win32Player;

// What only Win32 has to say: the help's text is a read-only edit control that takes the
// keyboard, so that it is read, scrolled and selected as any text is.
TEST(ReadingHelpControlTest, IsAReadOnlyEditThatTakesTheKeyboard) {
  Win32Player player;
  player.Open(testing_support::SampleTwelve());
  player.Press(PlayerKey::kF3);
  const HWND text = GetFocus();
  ASSERT_EQ(GetDlgCtrlID(text), player::win32::kReadingHelpTextId);
  std::array<wchar_t, 16> kind{};
  GetClassNameW(text, kind.data(), static_cast<int>(kind.size()));
  EXPECT_EQ(_wcsicmp(kind.data(), L"EDIT"), 0);
  const LONG_PTR style = GetWindowLongPtrW(text, GWL_STYLE);
  for (const LONG_PTR flag : {ES_READONLY, ES_MULTILINE, WS_TABSTOP, WS_VSCROLL}) {
    EXPECT_EQ(style & flag, flag) << flag;
  }
}

}  // namespace

namespace testing_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, ReadingScenarios, Win32Player);
}  // namespace testing_support
