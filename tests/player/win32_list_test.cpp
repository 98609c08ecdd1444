// I MIEI REBUS in the Win32 player, what only its window has: the list is a list box of the
// system's, named for screen readers, whose own keys move the choice that Enter opens.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/path.h"
#include "player/list_look.h"
#include "player/win32/player_window.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"
#include "tests/support/win32_player_driver.h"

namespace {

using testing_support::PlayerKey;
using testing_support::PlayerPart;
using testing_support::Win32Player;

// More rows than the window shows at once.
constexpr int kRebuses = 75;
constexpr int kCopied = 12;

// The player as the launcher leaves it, on a copy of rebus kCopied, its number found, with the
// panel open on the whole folder.
class ListBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    testing_support::MakeDataFolder(install_dir_, kRebuses);
    testing_support::WriteFile(install_dir_ + "vozzalino.txt",
                               testing_support::RebusContent(kCopied));
    player_.OpenInstalled(install_dir_, dir_.path() + "data" + platform::kPathSeparator);
    player_.FinishNumberSearch();
    player_.Press(PlayerKey::kF5);
    player_.FinishListReading();
  }

  void Press(UINT key) { player_.Press(Win32Player::Chord{key, 0, true}); }

  testing_support::TempDir dir_;
  const std::string install_dir_ = dir_.path() + "install" + platform::kPathSeparator;
  Win32Player player_;
};

TEST_F(ListBoxTest, IsANamedListBoxThatTakesTheKeyboard) {
  const HWND list = GetFocus();
  ASSERT_EQ(GetDlgCtrlID(list), player::win32::kListRowsId);
  wchar_t kind[32]{};
  GetClassNameW(list, kind, 32);
  EXPECT_EQ(_wcsicmp(kind, L"ListBox"), 0);
  const LONG_PTR style = GetWindowLongPtrW(list, GWL_STYLE);
  for (const LONG_PTR flag : {LONG_PTR{WS_TABSTOP}, LONG_PTR{WS_VSCROLL}}) {
    EXPECT_EQ(style & flag, flag) << flag;
  }
  EXPECT_EQ(player_.Name(PlayerPart::kList), player::look::kListRowsName);
  ASSERT_EQ(player_.ListRows().size(), static_cast<std::size_t>(kRebuses));
  EXPECT_EQ(player_.ChosenRow(), kCopied - 1);
  // Not every row is in view: the keys below have pages to move by.
  RECT client{};
  GetClientRect(list, &client);
  const auto row_height = static_cast<LONG>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  ASSERT_GT(row_height, 0);
  EXPECT_LT(client.bottom / row_height, kRebuses);
}

TEST_F(ListBoxTest, ItsKeysMoveTheChoiceThatEnterOpens) {
  const HWND list = GetFocus();
  ASSERT_EQ(GetDlgCtrlID(list), player::win32::kListRowsId);
  RECT client{};
  GetClientRect(list, &client);
  const int page = static_cast<int>(client.bottom / SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  struct Case {
    UINT key;
    int chosen;
  };
  // Each from where the one before left the choice.
  for (const Case& c :
       {Case{VK_END, kRebuses - 1}, Case{VK_HOME, 0}, Case{VK_NEXT, page - 1}, Case{VK_PRIOR, 0},
        Case{VK_DOWN, 1}, Case{VK_END, kRebuses - 1}, Case{VK_UP, kRebuses - 2}}) {
    Press(c.key);
    EXPECT_EQ(player_.ChosenRow(), c.chosen) << c.key;
  }
  player_.Press(PlayerKey::kEnter);
  EXPECT_FALSE(player_.Shown(PlayerPart::kList));
  EXPECT_EQ(player_.Read(PlayerPart::kNumber), player::look::NumberCaption(kRebuses - 1));
  EXPECT_EQ(testing_support::ReadFile(install_dir_ + "vozzalino.txt"),
            testing_support::RebusContent(kRebuses - 1));
  EXPECT_TRUE(player_.Focused(PlayerPart::kBoxes));
}

}  // namespace
