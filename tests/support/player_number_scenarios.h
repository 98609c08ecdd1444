#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/path.h"
#include "player/player_look.h"
#include "player/progress_store.h"
#include "player/progress_texts.h"
#include "tests/support/files.h"
#include "tests/support/fs_path.h"
#include "tests/support/player_driver.h"
#include "tests/support/player_progress_scenarios.h"
#include "tests/support/temp_dir.h"

// The rebus's number, as both players find it: the work file is a byte copy of one file of the
// data folder beside it, which the player finds after its first frame, shows, and remembers;
// and PROSSIMO, which goes on from that number to the next rebus not yet done.
namespace testing_support {

// More files than one step of the search looks at, so that the search takes several.
inline constexpr int kInstalledRebuses = 75;

// An installation in dir: the data folder's rebuses 1 to count (RebusContent, all the same
// size), and the work file a copy of the one numbered copied.
inline std::string Installation(const TempDir& dir, int count, int copied) {
  const std::string install_dir = dir.path() + "install" + platform::kPathSeparator;
  MakeDataFolder(install_dir, count);
  WriteFile(install_dir + "vozzalino.txt", RebusContent(copied));
  return install_dir;
}

inline std::string DataFile(const std::string& install_dir, int number) {
  return install_dir + "vozzalini" + platform::kPathSeparator + "vozzalino_" +
         player::look::NumberCaption(number).substr(6) + ".txt";
}

inline void ExpectNumber(PlayerDriver& player, int number) {
  EXPECT_TRUE(player.Shown(PlayerPart::kNumber));
  EXPECT_EQ(player.Read(PlayerPart::kNumber), player::look::NumberCaption(number));
  EXPECT_EQ(player.Title(), player::look::WindowTitle(number));
}

// Found by the search among files of the same size, shown in the corner and the title, kept
// in the record with the rebus; then opened again, it is shown at once from the record, and
// searched for again when the record's file no longer holds it.
inline void TheNumberIsFoundShownAndRemembered(PlayerDriver& player) {
  const TempDir dir;
  const std::string install_dir = Installation(dir, kInstalledRebuses, 70);
  const std::string record = DataFolder(dir) + player::kProgressFileName;
  player.OpenInstalled(install_dir, DataFolder(dir));
  player.FinishNumberSearch();
  ExpectNumber(player, 70);
  EXPECT_EQ(player.Read(PlayerPart::kPuzzle), "rebus 70\nCAS + Aè");
  player.Type("c");
  player.Press(PlayerKey::kCtrlQ);
  ASSERT_TRUE(Exists(record));
  EXPECT_NE(ReadFile(record).find(" number=70\n"), std::string::npos) << ReadFile(record);

  player.OpenInstalled(install_dir, DataFolder(dir));
  EXPECT_FALSE(player.SearchingNumber());
  ExpectNumber(player, 70);
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "C___");

  // The folder made again in another order: the remembered file is another rebus now.
  WriteFile(DataFile(install_dir, 70), RebusContent(3));
  WriteFile(DataFile(install_dir, 3), RebusContent(70));
  player.OpenInstalled(install_dir, DataFolder(dir));
  player.FinishNumberSearch();
  ExpectNumber(player, 3);
  player.Press(PlayerKey::kCtrlQ);
  EXPECT_NE(ReadFile(record).find(" number=70\n"), std::string::npos)
      << "a rebus only looked at leaves the record alone";
}

// A work file that is no copy of any file of the folder (edited, or the folder gone) shows
// no number and plays as before.
inline void AWorkFileFoundNowhereHasNoNumber(PlayerDriver& player) {
  struct Case {
    const char* name;
    bool folder;
  };
  for (const Case& c : {Case{"edited", true}, Case{"no data folder", false}}) {
    SCOPED_TRACE(c.name);
    const TempDir dir;
    const std::string install_dir = Installation(dir, kInstalledRebuses, 12);
    WriteFile(install_dir + "vozzalino.txt", RebusContent(12) + " ");
    if (!c.folder) std::filesystem::remove_all(FsPath(install_dir + "vozzalini"));
    player.OpenInstalled(install_dir, DataFolder(dir));
    player.FinishNumberSearch();
    EXPECT_FALSE(player.Shown(PlayerPart::kNumber));
    EXPECT_EQ(player.Read(PlayerPart::kNumber), "");
    EXPECT_EQ(player.Title(), player::look::kWindowTitle);
    player.Type("casa");
    player.Press(PlayerKey::kEnter);
    EXPECT_TRUE(player.Shown(PlayerPart::kSolution));
  }
}

// A rebus of the data folder solved, or its solution shown, in a window of its own on the
// record in data_folder.
inline void Finish(PlayerDriver& player, int number, bool show, const std::string& data_folder) {
  player.OpenKeeping(MakeRebus("rebus " + std::to_string(number) + "\nCAS + A\u00e8", "casa"),
                     data_folder);
  if (show) {
    player.Press(PlayerKey::kF2);
    player.Press(PlayerKey::kF2);
  } else {
    player.Type("casa");
    player.Press(PlayerKey::kEnter);
  }
  ASSERT_TRUE(player.Shown(PlayerPart::kSolution));
}

// The player opened on an installation of count rebuses, the work file a copy of the one
// numbered copied, its number found, with the rebus numbered solved solved and the one numbered
// shown shown in the record.
inline std::string InstalledWithDone(PlayerDriver& player, const TempDir& dir, int count,
                                     int copied, int solved, int shown) {
  const std::string install_dir = Installation(dir, count, copied);
  Finish(player, solved, false, DataFolder(dir));
  Finish(player, shown, true, DataFolder(dir));
  player.OpenInstalled(install_dir, DataFolder(dir));
  player.FinishNumberSearch();
  return install_dir;
}

inline void ExpectOpened(PlayerDriver& player, const std::string& install_dir, int number) {
  ExpectNumber(player, number);
  EXPECT_FALSE(player.SearchingNumber());
  EXPECT_EQ(ReadFile(install_dir + "vozzalino.txt"), RebusContent(number));
  EXPECT_EQ(player.Read(PlayerPart::kPuzzle),
            "rebus " + std::to_string(number) + "\nCAS + A\u00e8");
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "____");
  EXPECT_EQ(player.Read(PlayerPart::kResult), "");
  EXPECT_TRUE(player.Shown(PlayerPart::kHelpButton));
  EXPECT_FALSE(player.Shown(PlayerPart::kSolution));
}

// PROSSIMO, by its key or its button, opens in the same window the next rebus neither solved
// nor shown, copied over the work file, past the last to 0001; the new one plays.
inline void NextSkipsSolvedAndShownAndWraps(PlayerDriver& player) {
  const TempDir dir;
  const std::string install_dir = InstalledWithDone(player, dir, 6, 2, 3, 4);
  ExpectNumber(player, 2);
  EXPECT_TRUE(player.Shown(PlayerPart::kNextButton));
  EXPECT_EQ(player.Read(PlayerPart::kNextKey), "F4");

  player.Press(PlayerKey::kF4);
  ExpectOpened(player, install_dir, 5);
  player.Type("ca");
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "CA__");
  player.Click(PlayerPart::kNextButton);
  ExpectOpened(player, install_dir, 6);
  EXPECT_TRUE(player.Focused(PlayerPart::kBoxes));
  player.Press(PlayerKey::kF4);
  ExpectOpened(player, install_dir, 1);
  player.Type("casa");
  player.Press(PlayerKey::kEnter);
  EXPECT_EQ(ShownLines(player, PlayerPart::kProgress), "RISOLTI 2 \u00b7 MOSTRATI 1");
  // Begun, 0005 is still to solve; 0002 comes first.
  player.Press(PlayerKey::kF4);
  ExpectOpened(player, install_dir, 2);
  player.Press(PlayerKey::kF4);
  ExpectNumber(player, 5);
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "CA__");
}

// With every other rebus solved or shown, PROSSIMO says so and the rebus stays.
inline void NextWithNothingLeftSaysSo(PlayerDriver& player) {
  const TempDir dir;
  const std::string install_dir = InstalledWithDone(player, dir, 3, 2, 1, 3);
  player.Type("c");
  player.Press(PlayerKey::kF4);
  EXPECT_EQ(player.Read(PlayerPart::kResult), player::kNothingLeftText);
  ExpectNumber(player, 2);
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "C___");
  EXPECT_EQ(ReadFile(install_dir + "vozzalino.txt"), RebusContent(2));
  player.Type("a");
  EXPECT_EQ(player.Read(PlayerPart::kResult), "");
}

template <typename Driver>
class NumberScenarios : public testing::Test {
 protected:
  Driver player_;
};
TYPED_TEST_SUITE_P(NumberScenarios);

TYPED_TEST_P(NumberScenarios, TheNumberIsFoundShownAndRemembered) {
  testing_support::TheNumberIsFoundShownAndRemembered(this->player_);
}

TYPED_TEST_P(NumberScenarios, AWorkFileFoundNowhereHasNoNumber) {
  testing_support::AWorkFileFoundNowhereHasNoNumber(this->player_);
}

TYPED_TEST_P(NumberScenarios, NextSkipsSolvedAndShownAndWraps) {
  testing_support::NextSkipsSolvedAndShownAndWraps(this->player_);
}

TYPED_TEST_P(NumberScenarios, NextWithNothingLeftSaysSo) {
  testing_support::NextWithNothingLeftSaysSo(this->player_);
}

REGISTER_TYPED_TEST_SUITE_P(NumberScenarios, TheNumberIsFoundShownAndRemembered,
                            AWorkFileFoundNowhereHasNoNumber, NextSkipsSolvedAndShownAndWraps,
                            NextWithNothingLeftSaysSo);

}  // namespace testing_support
