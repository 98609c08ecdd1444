#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/path.h"
#include "player/player_look.h"
#include "player/progress_store.h"
#include "player/progress_texts.h"
#include "tests/support/fs_path.h"
#include "tests/support/player_driver.h"
#include "tests/support/temp_dir.h"

// What the player remembers between its windows, as both players remember it: a rebus solved
// before, one left unfinished, one whose solution was shown, and a record that is damaged,
// cannot be written, or is written by two players at once. Each scenario keeps its record in
// a folder of its own.
namespace testing_support {

// The lines a text control shows, without the carriage returns some systems break them with.
inline std::string ShownLines(PlayerDriver& player, PlayerPart part) {
  std::string read = player.Read(part);
  std::erase(read, '\r');
  return read;
}

// What a rebus solved before opens with, before its date.
inline constexpr char kSolvedBeforeLead[] = "GIÀ RISOLTO IL ";

inline rebus::RebusFile Strada() { return MakeRebus("DA S DA", "STRADA"); }

inline std::string DataFolder(const TempDir& dir) {
  return dir.path() + "vozzalini" + platform::kPathSeparator;
}

// Solved with and without helps: reopened, it says when, with the helps it took, its boxes
// filled and green, and the tally counts it.
inline void ReopensASolvedRebusSolved(PlayerDriver& player) {
  struct Case {
    std::vector<PlayerKey> helps;
    std::string typed;
    std::string said_after;  // after the date
    std::string tally;
  };
  const std::vector<Case> cases = {
      {{}, "qualcuno trema", "", "RISOLTI 1"},
      {{PlayerKey::kF1, PlayerKey::kF1}, "alcuno trema", " CON 2 AIUTI", "RISOLTI 1 (1 CON AIUTI)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said_after);
    const TempDir dir;
    player.OpenKeeping(SampleTwelve(), DataFolder(dir));
    EXPECT_EQ(ShownLines(player, PlayerPart::kProgress), "RISOLTI 0");
    for (const PlayerKey help : c.helps) player.Press(help);
    player.Type(c.typed);
    player.Press(PlayerKey::kEnter);
    EXPECT_EQ(ShownLines(player, PlayerPart::kProgress), c.tally);

    player.OpenKeeping(SampleTwelve(), DataFolder(dir));
    const std::string result = player.Read(PlayerPart::kResult);
    const std::string lead = kSolvedBeforeLead;
    ASSERT_EQ(result.substr(0, lead.size()), lead);
    // dd/mm/yyyy
    const std::string date = result.substr(lead.size(), 10);
    EXPECT_EQ(date[2], '/');
    EXPECT_EQ(date[5], '/');
    EXPECT_EQ(result.substr(lead.size() + 10), c.said_after);
    EXPECT_EQ(player.Read(PlayerPart::kBoxes), "QUALCUNO TREMA");
    EXPECT_EQ(player.BoxColour(3), player::look::kSolvedFill);
    EXPECT_TRUE(player.Shown(PlayerPart::kSolution));
    EXPECT_FALSE(player.Shown(PlayerPart::kHelpButton));
    EXPECT_EQ(ShownLines(player, PlayerPart::kProgress), c.tally);
  }
}

// Left with gaps and a help: reopened, the letters and the help are back, the keyboard in the
// first gap, and typing only the missing letters solves it.
inline void ResumesAnUnfinishedRebus(PlayerDriver& player) {
  const TempDir dir;
  player.OpenKeeping(SampleTwelve(), DataFolder(dir));
  player.Type("qu");
  player.Press(PlayerKey::kCtrlRight);
  player.Type("tre");
  player.Press(PlayerKey::kF1);
  ASSERT_EQ(player.Read(PlayerPart::kBoxes), "QUA_____ TRE__");
  player.Press(PlayerKey::kCtrlQ);
  ASSERT_FALSE(player.WindowOpen());

  player.OpenKeeping(SampleTwelve(), DataFolder(dir));
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "QUA_____ TRE__");
  EXPECT_TRUE(player.Focused(PlayerPart::kBoxes));
  EXPECT_EQ(player.ReadEverything().find("RISOLTO"), std::string::npos);
  EXPECT_EQ(ShownLines(player, PlayerPart::kProgress), "RISOLTI 0");
  player.Type("lcunoma");
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "QUALCUNO TREMA");
  player.Press(PlayerKey::kEnter);
  EXPECT_EQ(player.Read(PlayerPart::kResult), "RISOLTO con 1 aiuto");
  EXPECT_EQ(ShownLines(player, PlayerPart::kProgress), "RISOLTI 1 (1 CON AIUTI)");
}

// The solution shown counts as shown and stays shown: opened again, the rebus has the
// solution in its boxes, the letters typed before as typed and the others as given, says since
// when, takes no typing, offers no help, and nothing says RISOLTO.
inline void AShownRebusStaysShown(PlayerDriver& player) {
  const TempDir dir;
  player.OpenKeeping(SampleTwelve(), DataFolder(dir));
  player.Type("qu");
  player.Press(PlayerKey::kF2);
  player.Press(PlayerKey::kF2);
  EXPECT_EQ(ShownLines(player, PlayerPart::kProgress), "RISOLTI 0 · MOSTRATI 1");

  player.OpenKeeping(SampleTwelve(), DataFolder(dir));
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "QUALCUNO TREMA");
  EXPECT_EQ(player.BoxInk(0), player::look::kLetterColour);
  EXPECT_EQ(player.BoxInk(3), player::look::kGivenColour);
  const std::string result = player.Read(PlayerPart::kResult);
  const std::string lead = "SOLUZIONE MOSTRATA IL ";
  ASSERT_EQ(result.substr(0, lead.size()), lead);
  const std::string date = result.substr(lead.size());
  ASSERT_EQ(date.size(), 10u);
  EXPECT_EQ(date[2], '/');
  EXPECT_EQ(date[5], '/');
  EXPECT_TRUE(player.Shown(PlayerPart::kSolution));
  for (const PlayerPart help : {PlayerPart::kHelpButton, PlayerPart::kShowSolutionButton}) {
    EXPECT_FALSE(player.Shown(help)) << static_cast<int>(help);
  }
  EXPECT_EQ(player.ReadEverything().find("RISOLTO"), std::string::npos);
  player.Press(PlayerKey::kBackspace);
  player.Type("x");
  player.Press(PlayerKey::kF1);
  player.Press(PlayerKey::kEnter);
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "QUALCUNO TREMA");
  EXPECT_EQ(player.Read(PlayerPart::kResult), result);
  EXPECT_EQ(player.ReadEverything().find("RISOLTO"), std::string::npos);
  EXPECT_EQ(ShownLines(player, PlayerPart::kProgress), "RISOLTI 0 · MOSTRATI 1");
}

// A record that cannot be read is put aside, said once, and play goes on with a fresh one.
inline void ADamagedRecordIsPutAsideAndSaidOnce(PlayerDriver& player) {
  const TempDir dir;
  const std::string folder = DataFolder(dir);
  std::filesystem::create_directories(FsPath(folder));
  const std::string damaged = "not a record\n\x01\x02";
  std::ofstream(FsPath(folder + player::kProgressFileName), std::ios::binary) << damaged;

  player.OpenKeeping(SampleTwelve(), folder);
  EXPECT_EQ(ShownLines(player, PlayerPart::kProgress),
            std::string("RISOLTI 0\n") + player::kDamagedRecordStatus);
  int put_aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(FsPath(folder))) {
    if (TextOf(entry.path().filename()).starts_with("progress.txt.damaged-")) {
      ++put_aside;
      std::ifstream kept(entry.path(), std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damaged);
    }
  }
  EXPECT_EQ(put_aside, 1);
  player.Type("qualcuno trema");
  player.Press(PlayerKey::kEnter);
  EXPECT_EQ(player.Read(PlayerPart::kResult), "RISOLTO");

  player.OpenKeeping(SampleTwelve(), folder);
  EXPECT_EQ(ShownLines(player, PlayerPart::kProgress), "RISOLTI 1");
}

// A data folder that cannot be made (a file stands in its place): play goes on, and the
// status line says that progress cannot be kept.
inline void AFolderThatCannotBeWrittenLetsPlayGoOn(PlayerDriver& player) {
  const TempDir dir;
  std::ofstream(FsPath(dir.path() + "vozzalini")) << "a file, not a folder";
  player.OpenKeeping(SampleTwelve(), DataFolder(dir));
  EXPECT_EQ(ShownLines(player, PlayerPart::kProgress),
            std::string("RISOLTI 0\n") + player::kCannotKeepStatus);
  player.Type("qualcuno trema");
  player.Press(PlayerKey::kEnter);
  EXPECT_EQ(player.Read(PlayerPart::kResult), "RISOLTO");
  EXPECT_EQ(ShownLines(player, PlayerPart::kProgress),
            std::string("RISOLTI 1\n") + player::kCannotKeepStatus);
  player.Press(PlayerKey::kCtrlQ);
  EXPECT_FALSE(player.WindowOpen());
}

// Two windows open at once on one record, one rebus each: both solves are kept.
template <typename Driver>
void TwoPlayersKeepBothSolves() {
  const TempDir dir;
  Driver first;
  Driver second;
  first.OpenKeeping(SampleTwelve(), DataFolder(dir));
  second.OpenKeeping(Strada(), DataFolder(dir));
  second.Type("strada");
  second.Press(PlayerKey::kEnter);
  EXPECT_EQ(second.Read(PlayerPart::kResult), "RISOLTO");
  EXPECT_EQ(ShownLines(second, PlayerPart::kProgress), "RISOLTI 1");

  first.Activate();
  first.Type("qualcuno trema");
  first.Press(PlayerKey::kEnter);
  EXPECT_EQ(first.Read(PlayerPart::kResult), "RISOLTO");
  EXPECT_EQ(ShownLines(first, PlayerPart::kProgress), "RISOLTI 2");

  second.Activate();
  second.Press(PlayerKey::kCtrlQ);
  Driver again;
  again.OpenKeeping(Strada(), DataFolder(dir));
  EXPECT_TRUE(again.Read(PlayerPart::kResult).starts_with(kSolvedBeforeLead));
  EXPECT_EQ(ShownLines(again, PlayerPart::kProgress), "RISOLTI 2");
}

// The scenarios as one test suite; each front end instantiates it with its driver.
template <typename Driver>
class ProgressScenarios : public testing::Test {
 protected:
  Driver player_;
};
TYPED_TEST_SUITE_P(ProgressScenarios);

TYPED_TEST_P(ProgressScenarios, ReopensASolvedRebusSolved) {
  testing_support::ReopensASolvedRebusSolved(this->player_);
}

TYPED_TEST_P(ProgressScenarios, ResumesAnUnfinishedRebus) {
  testing_support::ResumesAnUnfinishedRebus(this->player_);
}

TYPED_TEST_P(ProgressScenarios, AShownRebusStaysShown) {
  testing_support::AShownRebusStaysShown(this->player_);
}

TYPED_TEST_P(ProgressScenarios, ADamagedRecordIsPutAsideAndSaidOnce) {
  testing_support::ADamagedRecordIsPutAsideAndSaidOnce(this->player_);
}

TYPED_TEST_P(ProgressScenarios, AFolderThatCannotBeWrittenLetsPlayGoOn) {
  testing_support::AFolderThatCannotBeWrittenLetsPlayGoOn(this->player_);
}

TYPED_TEST_P(ProgressScenarios, TwoPlayersKeepBothSolves) {
  testing_support::TwoPlayersKeepBothSolves<TypeParam>();
}

REGISTER_TYPED_TEST_SUITE_P(ProgressScenarios, ReopensASolvedRebusSolved, ResumesAnUnfinishedRebus,
                            AShownRebusStaysShown, ADamagedRecordIsPutAsideAndSaidOnce,
                            AFolderThatCannotBeWrittenLetsPlayGoOn, TwoPlayersKeepBothSolves);

}  // namespace testing_support
