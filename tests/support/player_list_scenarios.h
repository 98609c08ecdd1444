#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/calendar.h"
#include "player/list_look.h"
#include "player/list_texts.h"
#include "player/progress_store.h"
#include "player/progress_texts.h"
#include "tests/support/files.h"
#include "tests/support/fs_path.h"
#include "tests/support/player_driver.h"
#include "tests/support/player_number_scenarios.h"
#include "tests/support/player_progress_scenarios.h"
#include "tests/support/temp_dir.h"

// I MIEI REBUS, as both players show it: a panel over the rebus listing every rebus of the data
// folder with its grade and state, from which a rebus opens as PROSSIMO opens one.
namespace testing_support {

inline constexpr char kFacileRebus[] = "PARA D SO\n\n(8)\n---\nPARADISO\n";

// The day of the record's only solve, or of its only showing, as the list writes it.
inline std::string RecordedDay(const std::string& data_folder, bool shown) {
  player::ProgressStore store(data_folder);
  for (const auto& [key, rebus] : store.record()) {
    const std::int64_t moment = shown ? rebus.shown : rebus.solved;
    if (moment != 0) return player::DateText(platform::LocalTimeOf(moment));
  }
  ADD_FAILURE() << "nothing " << (shown ? "shown" : "solved") << " in the record";
  return {};
}

// The panel opened with F5 on an installation of count rebuses, copied the one on screen,
// and read to the end.
inline std::string OpenedList(PlayerDriver& player, const TempDir& dir, int count, int copied) {
  const std::string install_dir = Installation(dir, count, copied);
  player.OpenInstalled(install_dir, DataFolder(dir));
  player.FinishNumberSearch();
  player.Press(PlayerKey::kF5);
  player.FinishListReading();
  return install_dir;
}

// Every file of the folder up to the first gap, by number, with its grade where it has one and
// its state: solved and shown with their days, begun, new, or a file with no rebus; the rebus
// on screen chosen, and the counts for each grade under the list.
inline void TheListShowsEveryRebusWithItsState(PlayerDriver& player) {
  const TempDir dir;
  const std::string install_dir = Installation(dir, 6, 2);
  WriteFile(DataFile(install_dir, 5), kFacileRebus);
  WriteFile(DataFile(install_dir, 6), std::string("\x89PNG\r\n\x1a\n\0\0", 10));
  WriteFile(DataFile(install_dir, 8), RebusContent(8));
  Finish(player, 3, false, DataFolder(dir));
  Finish(player, 4, true, DataFolder(dir));
  player.OpenInstalled(install_dir, DataFolder(dir));
  player.FinishNumberSearch();
  player.Type("c");
  EXPECT_TRUE(player.Shown(PlayerPart::kListButton));
  EXPECT_EQ(Upper(player.Name(PlayerPart::kListButton)), player::look::kListCaption);
  EXPECT_EQ(player.Read(PlayerPart::kListKey), "F5");

  player.Press(PlayerKey::kF5);
  EXPECT_TRUE(player.Shown(PlayerPart::kList));
  EXPECT_TRUE(player.Focused(PlayerPart::kList));
  EXPECT_FALSE(player.Shown(PlayerPart::kBoxes));
  EXPECT_EQ(player.Read(PlayerPart::kListTitle), player::look::kListTitle);
  player.FinishListReading();
  const std::string join = player::look::kListCellJoin;
  const std::vector<std::string> expected = {
      "0001" + join + "NUOVO",
      "0002" + join + "INIZIATO",
      "0003" + join + "RISOLTO IL " + RecordedDay(DataFolder(dir), false),
      "0004" + join + "MOSTRATO IL " + RecordedDay(DataFolder(dir), true),
      "0005" + join + "FACILE" + join + "NUOVO",
      "0006" + join + player::kListUnreadableText,
  };
  EXPECT_EQ(player.ListRows(), expected);
  EXPECT_EQ(player.ChosenRow(), 1);
  EXPECT_EQ(player.Read(PlayerPart::kListCounts),
            "FACILE 0 di 1" + join + "MEDIO 0 di 0" + join + "DIFFICILE 0 di 0");
}

// The chosen rebus, by Enter after the arrows or by a double click, opens in place of this one
// as PROSSIMO opens one: copied over the work file, its number known, ready to type.
inline void TheChosenRebusOpens(PlayerDriver& player) {
  for (const bool by_enter : {true, false}) {
    SCOPED_TRACE(by_enter ? "Enter" : "double click");
    const TempDir dir;
    const std::string install_dir = OpenedList(player, dir, 6, 2);
    ASSERT_EQ(player.ChosenRow(), 1);
    if (by_enter) {
      for (int down = 0; down < 4; ++down) player.Press(PlayerKey::kDown);
      player.Press(PlayerKey::kUp);
      EXPECT_EQ(player.ChosenRow(), 4);
      player.Press(PlayerKey::kEnter);
    } else {
      player.DoubleClickRow(4);
    }
    EXPECT_FALSE(player.Shown(PlayerPart::kList));
    ExpectOpened(player, install_dir, 5);
    EXPECT_TRUE(player.Focused(PlayerPart::kBoxes));
    player.Type("ca");
    EXPECT_EQ(player.Read(PlayerPart::kBoxes), "CA__");
  }
}

// The choice moves as in any list: a row at a time, and Home and End to the first and the last
// rebus, stopping there.
inline void TheKeysMoveTheChoice(PlayerDriver& player) {
  const TempDir dir;
  OpenedList(player, dir, 6, 2);
  const struct {
    PlayerKey key;
    int chosen;
  } kPresses[] = {
      {PlayerKey::kDown, 2}, {PlayerKey::kEnd, 5},  {PlayerKey::kDown, 5},
      {PlayerKey::kUp, 4},   {PlayerKey::kHome, 0}, {PlayerKey::kUp, 0},
  };
  for (const auto& press : kPresses) {
    player.Press(press.key);
    EXPECT_EQ(player.ChosenRow(), press.chosen);
  }
  EXPECT_TRUE(player.Shown(PlayerPart::kList));
}

// A rebus that cannot be handed over (the work file became a folder) is said under the boxes as
// PROSSIMO says it, the panel closed and this rebus still on screen.
inline void AFailedOpeningIsSaid(PlayerDriver& player) {
  const TempDir dir;
  const std::string install_dir = OpenedList(player, dir, 6, 2);
  std::filesystem::remove(FsPath(install_dir + "vozzalino.txt"));
  std::filesystem::create_directory(FsPath(install_dir + "vozzalino.txt"));
  player.DoubleClickRow(4);
  EXPECT_FALSE(player.Shown(PlayerPart::kList));
  EXPECT_TRUE(player.Shown(PlayerPart::kResult));
  const std::string lead = player::OpenFailedLead(5);
  const std::string said = player.Read(PlayerPart::kResult);
  EXPECT_EQ(said.rfind(lead, 0), 0u) << said;
  EXPECT_GT(said.size(), lead.size());
  ExpectNumber(player, 2);
  EXPECT_EQ(player.Read(PlayerPart::kPuzzle), "rebus 2\nCAS + A\u00e8");
}

// Escape, F5 again and CHIUDI each close the panel: the rebus is back as it was, the keyboard
// in its boxes.
inline void TheListCloses(PlayerDriver& player) {
  struct Case {
    const char* name;
    bool click;
    PlayerKey key;
  };
  for (const Case& c :
       {Case{"Escape", false, PlayerKey::kEscape}, Case{"F5", false, PlayerKey::kF5},
        Case{"CHIUDI", true, PlayerKey::kEscape}}) {
    SCOPED_TRACE(c.name);
    const TempDir dir;
    const std::string install_dir = Installation(dir, 4, 3);
    player.OpenInstalled(install_dir, DataFolder(dir));
    player.Type("c");
    player.Press(PlayerKey::kF5);
    ASSERT_TRUE(player.Shown(PlayerPart::kList));
    EXPECT_TRUE(player.Shown(PlayerPart::kListClose));
    if (c.click) {
      player.Click(PlayerPart::kListClose);
    } else {
      player.Press(c.key);
    }
    EXPECT_FALSE(player.Shown(PlayerPart::kList));
    EXPECT_TRUE(player.WindowOpen());
    EXPECT_TRUE(player.Shown(PlayerPart::kBoxes));
    EXPECT_TRUE(player.Focused(PlayerPart::kBoxes));
    player.Type("a");
    EXPECT_EQ(player.Read(PlayerPart::kBoxes), "CA__");
    EXPECT_EQ(ReadFile(install_dir + "vozzalino.txt"), RebusContent(3));
  }
}

// In full screen, Escape with the panel open closes the panel only; the next one leaves full
// screen. From the help on reading, F5 goes over to the list in its place.
inline void EscapeClosesOnlyThePanel(PlayerDriver& player) {
  const TempDir dir;
  player.OpenInstalled(Installation(dir, 4, 3), DataFolder(dir));
  player.Press(PlayerKey::kCtrlF);
  ASSERT_TRUE(player.FullScreen());
  player.Press(PlayerKey::kF3);
  player.Press(PlayerKey::kF5);
  EXPECT_TRUE(player.Shown(PlayerPart::kList));
  EXPECT_FALSE(player.Shown(PlayerPart::kReadingHelp));
  player.Press(PlayerKey::kEscape);
  EXPECT_FALSE(player.Shown(PlayerPart::kList));
  EXPECT_FALSE(player.Shown(PlayerPart::kReadingHelp));
  EXPECT_TRUE(player.Shown(PlayerPart::kBoxes));
  EXPECT_TRUE(player.FullScreen());
  player.Press(PlayerKey::kEscape);
  EXPECT_FALSE(player.FullScreen());
}

// The list's rows come from a thread of their own: until the window has taken the last, the
// counts say they are still counting; the window's thread never waits for them. The reading is
// held until the window has been seen so, however quick the folder.
inline void TheCountsSayTheyAreCountingUntilTheLastRow(PlayerDriver& player) {
  const TempDir dir;
  player.OpenInstalled(Installation(dir, kInstalledRebuses, 2), DataFolder(dir));
  player.HoldListReading();
  player.Press(PlayerKey::kF5);
  EXPECT_TRUE(player.ReadingList());
  const std::string counting = player::kListCountingText;
  EXPECT_EQ(player.Read(PlayerPart::kListCounts).rfind(counting, 0), 0u);
  EXPECT_TRUE(player.ListRows().empty());
  // Keys are still answered meanwhile.
  player.Press(PlayerKey::kDown);
  EXPECT_TRUE(player.Shown(PlayerPart::kList));
  player.FinishListReading();
  EXPECT_EQ(player.ListRows().size(), std::size_t{kInstalledRebuses});
  EXPECT_EQ(player.Read(PlayerPart::kListCounts),
            "FACILE 0 di 0 \u00b7 MEDIO 0 di 0 \u00b7 DIFFICILE 0 di 0");
}

// The game's helps on one row, the ways round it (COME SI LEGGE, PROSSIMO, I MIEI REBUS) on a
// second under it, each row centred; Tab goes from PROSSIMO to I MIEI REBUS.
inline void TheButtonsRows(PlayerDriver& player) {
  // The designed width and a wider one, within the Windows tests' screen of 1024 by 768.
  for (const int width : {960, 1000}) {
    SCOPED_TRACE(width);
    const TempDir dir;
    player.OpenInstalled(Installation(dir, 4, 3), DataFolder(dir));
    player.Resize(width, 600);
    const ScreenRect help = player.Bounds(PlayerPart::kHelpButton);
    const ScreenRect shown_key = player.Bounds(PlayerPart::kShowSolutionKey);
    const ScreenRect reading = player.Bounds(PlayerPart::kReadingHelpButton);
    const ScreenRect next = player.Bounds(PlayerPart::kNextButton);
    const ScreenRect list = player.Bounds(PlayerPart::kListButton);
    const ScreenRect list_key = player.Bounds(PlayerPart::kListKey);
    EXPECT_EQ(player.Bounds(PlayerPart::kShowSolutionButton).top, help.top);
    EXPECT_EQ(next.top, reading.top);
    EXPECT_EQ(list.top, reading.top);
    EXPECT_GE(reading.top, help.bottom);
    EXPECT_LT(reading.left, next.left);
    EXPECT_LT(next.left, list.left);
    // Centred: as much room on either side, to a pixel of rounding.
    EXPECT_LE(std::abs(help.left - (width - shown_key.right)), 1);
    EXPECT_LE(std::abs(reading.left - (width - list_key.right)), 1);
  }
  for (int tab = 0; tab < 8 && !player.Focused(PlayerPart::kNextButton); ++tab) {
    player.Press(PlayerKey::kTab);
  }
  ASSERT_TRUE(player.Focused(PlayerPart::kNextButton));
  player.Press(PlayerKey::kTab);
  EXPECT_TRUE(player.Focused(PlayerPart::kListButton));
}

template <typename Driver>
class ListScenarios : public testing::Test {
 protected:
  Driver player_;
};
TYPED_TEST_SUITE_P(ListScenarios);

TYPED_TEST_P(ListScenarios, TheListShowsEveryRebusWithItsState) {
  testing_support::TheListShowsEveryRebusWithItsState(this->player_);
}

TYPED_TEST_P(ListScenarios, TheChosenRebusOpens) {
  testing_support::TheChosenRebusOpens(this->player_);
}

TYPED_TEST_P(ListScenarios, TheKeysMoveTheChoice) {
  testing_support::TheKeysMoveTheChoice(this->player_);
}

TYPED_TEST_P(ListScenarios, AFailedOpeningIsSaid) {
  testing_support::AFailedOpeningIsSaid(this->player_);
}

TYPED_TEST_P(ListScenarios, TheListCloses) { testing_support::TheListCloses(this->player_); }

TYPED_TEST_P(ListScenarios, EscapeClosesOnlyThePanel) {
  testing_support::EscapeClosesOnlyThePanel(this->player_);
}

TYPED_TEST_P(ListScenarios, TheButtonsRows) { testing_support::TheButtonsRows(this->player_); }

TYPED_TEST_P(ListScenarios, TheCountsSayTheyAreCountingUntilTheLastRow) {
  testing_support::TheCountsSayTheyAreCountingUntilTheLastRow(this->player_);
}

REGISTER_TYPED_TEST_SUITE_P(ListScenarios, TheListShowsEveryRebusWithItsState, TheChosenRebusOpens,
                            TheKeysMoveTheChoice, AFailedOpeningIsSaid, TheListCloses,
                            EscapeClosesOnlyThePanel, TheButtonsRows,
                            TheCountsSayTheyAreCountingUntilTheLastRow);

}  // namespace testing_support
