#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "player/progress_store.h"
#include "player/progress_texts.h"
#include "tests/support/fs_path.h"
#include "tests/support/player_driver.h"
#include "tests/support/player_progress_scenarios.h"
#include "tests/support/temp_dir.h"

// How a round with one rebus goes, as both players play it: F2 asks before it shows, Escape
// leaves full screen, the tally is fresh when the window comes back to the front, and a rebus
// only looked at leaves the record alone.
namespace testing_support {

// The first F2 only asks; the second shows the solution.
inline void TheShowKeyAsksFirst(PlayerDriver& player) {
  player.Open(SampleTwelve());
  player.Type("qu");
  player.Press(PlayerKey::kF2);
  EXPECT_EQ(player.Read(PlayerPart::kResult), player::kShowQuestion);
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "QU______ _____");
  EXPECT_FALSE(player.Shown(PlayerPart::kSolution));
  EXPECT_TRUE(player.Shown(PlayerPart::kShowSolutionButton));
  player.Press(PlayerKey::kF2);
  EXPECT_EQ(player.Read(PlayerPart::kResult), "Ecco la soluzione.");
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "QUALCUNO TREMA");
  EXPECT_TRUE(player.Shown(PlayerPart::kSolution));
}

// Any other key drops the question: the next F2 asks again.
inline void AnyOtherKeyDropsTheQuestion(PlayerDriver& player) {
  struct Case {
    const char* name;
    std::vector<PlayerKey> keys;
    std::string typed;
    std::string boxes;
  };
  const std::vector<Case> cases = {
      {"arrow", {PlayerKey::kLeft}, "", "________ _____"},
      {"escape", {PlayerKey::kEscape}, "", "________ _____"},
      {"backspace", {PlayerKey::kBackspace}, "", "________ _____"},
      {"letter", {}, "q", "Q_______ _____"},
      {"help", {PlayerKey::kF1}, "", "Q_______ _____"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player.Open(SampleTwelve());
    player.Press(PlayerKey::kF2);
    ASSERT_EQ(player.Read(PlayerPart::kResult), player::kShowQuestion);
    for (const PlayerKey key : c.keys) player.Press(key);
    if (!c.typed.empty()) player.Type(c.typed);
    EXPECT_NE(player.Read(PlayerPart::kResult), player::kShowQuestion);
    EXPECT_EQ(player.Read(PlayerPart::kBoxes), c.boxes);
    player.Press(PlayerKey::kF2);
    EXPECT_EQ(player.Read(PlayerPart::kResult), player::kShowQuestion);
    EXPECT_FALSE(player.Shown(PlayerPart::kSolution));
  }
}

// Escape closes the panel on reading when it is open, and only that; on the rebus it leaves
// full screen, and never closes the window.
inline void EscapeLeavesFullScreen(PlayerDriver& player) {
  player.Open(SampleTwelve());
  player.Press(PlayerKey::kCtrlF);
  ASSERT_TRUE(player.FullScreen());
  player.Press(PlayerKey::kF3);
  ASSERT_TRUE(player.Shown(PlayerPart::kReadingHelp));
  player.Press(PlayerKey::kEscape);
  EXPECT_FALSE(player.Shown(PlayerPart::kReadingHelp));
  EXPECT_TRUE(player.FullScreen());
  player.Press(PlayerKey::kEscape);
  EXPECT_FALSE(player.FullScreen());
  player.Press(PlayerKey::kEscape);
  EXPECT_FALSE(player.FullScreen());
  EXPECT_TRUE(player.WindowOpen());
  player.Type("q");
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "Q_______ _____");
}

// Two players on one record: the one behind counts the other's solve once it is in front
// again, before anything is done in it.
template <typename Driver>
void TheTallyIsFreshInFront() {
  const TempDir dir;
  Driver first;
  Driver second;
  first.OpenKeeping(SampleTwelve(), DataFolder(dir));
  second.OpenKeeping(Strada(), DataFolder(dir));
  second.Type("strada");
  second.Press(PlayerKey::kEnter);
  ASSERT_EQ(ShownLines(second, PlayerPart::kProgress), "RISOLTI 1");
  EXPECT_EQ(ShownLines(first, PlayerPart::kProgress), "RISOLTI 0");
  first.Activate();
  EXPECT_EQ(ShownLines(first, PlayerPart::kProgress), "RISOLTI 1");
}

// Opened, looked at and closed, with the cursor moved about: the record is not written. The
// first letter typed is.
inline void AnUntouchedRebusWritesNothing(PlayerDriver& player) {
  const TempDir dir;
  const std::filesystem::path record = FsPath(DataFolder(dir) + player::kProgressFileName);
  player.OpenKeeping(SampleTwelve(), DataFolder(dir));
  for (const PlayerKey key : {PlayerKey::kRight, PlayerKey::kEnd, PlayerKey::kHome, PlayerKey::kTab,
                              PlayerKey::kShiftTab}) {
    player.Press(key);
  }
  player.Press(PlayerKey::kCtrlQ);
  ASSERT_FALSE(player.WindowOpen());
  EXPECT_FALSE(std::filesystem::exists(record));

  player.OpenKeeping(SampleTwelve(), DataFolder(dir));
  player.Type("q");
  player.Press(PlayerKey::kCtrlQ);
  EXPECT_TRUE(std::filesystem::exists(record));
}

// The scenarios as one test suite; each front end instantiates it with its driver.
template <typename Driver>
class RoundScenarios : public testing::Test {
 protected:
  Driver player_;
};
TYPED_TEST_SUITE_P(RoundScenarios);

TYPED_TEST_P(RoundScenarios, TheShowKeyAsksFirst) {
  testing_support::TheShowKeyAsksFirst(this->player_);
}

TYPED_TEST_P(RoundScenarios, AnyOtherKeyDropsTheQuestion) {
  testing_support::AnyOtherKeyDropsTheQuestion(this->player_);
}

TYPED_TEST_P(RoundScenarios, EscapeLeavesFullScreen) {
  testing_support::EscapeLeavesFullScreen(this->player_);
}

TYPED_TEST_P(RoundScenarios, TheTallyIsFreshInFront) {
  testing_support::TheTallyIsFreshInFront<TypeParam>();
}

TYPED_TEST_P(RoundScenarios, AnUntouchedRebusWritesNothing) {
  testing_support::AnUntouchedRebusWritesNothing(this->player_);
}

REGISTER_TYPED_TEST_SUITE_P(RoundScenarios, TheShowKeyAsksFirst, AnyOtherKeyDropsTheQuestion,
                            EscapeLeavesFullScreen, TheTallyIsFreshInFront,
                            AnUntouchedRebusWritesNothing);

}  // namespace testing_support
