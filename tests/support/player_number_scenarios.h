#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/path.h"
#include "player/player_look.h"
#include "player/progress_store.h"
#include "tests/support/files.h"
#include "tests/support/fs_path.h"
#include "tests/support/player_driver.h"
#include "tests/support/player_progress_scenarios.h"
#include "tests/support/temp_dir.h"

// The rebus's number, as both players find it: the work file is a byte copy of one file of the
// data folder beside it, which the player finds after its first frame, shows, and remembers.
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

REGISTER_TYPED_TEST_SUITE_P(NumberScenarios, TheNumberIsFoundShownAndRemembered,
                            AWorkFileFoundNowhereHasNoNumber);

}  // namespace testing_support
