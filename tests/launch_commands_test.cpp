// The commands behind the launcher's buttons and digit fields, on a real installation in a
// temporary folder, through a window without a toolkit: the same cases run on every system.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "commands/numbered_rebus.h"
#include "commands/random_rebus.h"
#include "platform/clock.h"
#include "platform/own_path.h"
#include "platform/path.h"
#include "tests/support/checks.h"
#include "tests/support/files.h"
#include "tests/support/recording_player.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_double.h"

namespace {

using testing_support::Exists;
using testing_support::FailureOf;
using testing_support::ReadFile;
using testing_support::RebusContent;
using testing_support::RecordedStarts;
using testing_support::WriteFile;

using Starts = std::vector<std::string>;

// Gives each test its own installation folder and window. The members are built before the
// constructor body runs, so Dir() is already usable there, and install_ is declared first so that
// it outlives window_.
class LaunchCommands : public ::testing::Test {
 protected:
  LaunchCommands() {
    platform::FixExePathForTesting(Dir() + "vozzalini.exe");
    testing_support::InstallRecordingPlayer(Dir());
  }
  ~LaunchCommands() override {
    // Both overrides are set through free functions and would outlast the fixture, so they are
    // cleared for whatever test runs next.
    platform::FixExePathForTesting(std::nullopt);
    platform::FixClockForTesting(std::nullopt);
  }
  // Runs before the members are destroyed, so the players have ended while install_ still exists.
  void TearDown() override { EXPECT_TRUE(testing_support::WaitForPlayersToEnd()); }

  // Lays out `count` rebuses (none and no folder for -1) and shows the window: a recount.
  void Open(int count) {
    if (count >= 0) testing_support::MakeDataFolder(Dir(), count);
    window_.ClickButton2();
  }
  // Sets the highest digit first, because every change is checked against the count. With 1234
  // rebuses and fields at zero, 1 2 3 4 passes through 1000, 1200, 1230 and 1234, none of them
  // above the count.
  void SetFields(int thousands, int hundreds, int tens, int units) {
    window_.SetDigitValue(1, thousands);
    window_.SetDigitValue(2, hundreds);
    window_.SetDigitValue(3, tens);
    window_.SetDigitValue(4, units);
  }
  // The draw depends on the clock, so the time is fixed before the command runs. The result is the
  // failure's message, or an empty string on success.
  std::string RandomAt(std::uint32_t milliseconds) {
    platform::FixClockForTesting(milliseconds);
    return FailureOf([&] { commands::RunRandomRebus(window_); });
  }
  std::string Numbered() {
    return FailureOf([&] { commands::RunNumberedRebus(window_); });
  }

  std::string Dir() const { return install_.path(); }
  std::string WorkFile() const { return Dir() + "vozzalino.txt"; }
  // Pads the number to four digits, so 12 gives vozzalino_0012.txt. Even the longest int needs 26
  // bytes with the ending zero, which fits in the buffer.
  std::string RebusPath(int number) const {
    char name[32];
    std::snprintf(name, sizeof name, "vozzalino_%04d.txt", number);
    return Dir() + "vozzalini" + platform::kPathSeparator + name;
  }
  Starts PlayerStarts() const { return RecordedStarts(Dir()); }

  testing_support::TempDir install_;
  testing_support::WindowDouble window_;
};

TEST_F(LaunchCommands, RecountShowsTheCountInAllThreePlaces) {
  Open(25);
  EXPECT_EQ(window_.Button2Caption(), "25");
  EXPECT_EQ(window_.StoredCount(), "25");
  EXPECT_EQ(window_.Panel1Caption(), "25 REBUS PRESENTI");
  std::filesystem::remove_all(Dir() + "vozzalini");
  window_.ClickButton2();
  EXPECT_EQ(window_.Button2Caption(), "-1");
  EXPECT_EQ(window_.Panel1Caption(), "-1 REBUS PRESENTI");
}

TEST_F(LaunchCommands, RandomRebusShowsCopiesAndStartsTheDrawnOne) {
  Open(25);
  EXPECT_EQ(RandomAt(1000), "");  // draws 9 of 25: rebus 10
  EXPECT_EQ(window_.Button2Caption(), "10");
  EXPECT_EQ(ReadFile(WorkFile()), RebusContent(10));
  // The draw counts from zero: a draw of 0 shows rebus 1, just as 9 showed rebus 10 above.
  EXPECT_EQ(RandomAt(0), "");
  EXPECT_EQ(window_.Button2Caption(), "1");
  EXPECT_EQ(ReadFile(WorkFile()), RebusContent(1));
  EXPECT_EQ(PlayerStarts(), (Starts{"maximized", "maximized"}));
}

TEST_F(LaunchCommands, RandomRebusFromAnEmptyOrMissingFolderReportsRebusOne) {
  for (const int count : {0, -1}) {
    // Open(-1) creates nothing but removes nothing either, so the folder left by the round with 0
    // must go first.
    std::filesystem::remove_all(Dir() + "vozzalini");
    Open(count);
    EXPECT_EQ(RandomAt(43200000), "Cannot open file " + RebusPath(1)) << count;
    // The caption already shows the drawn number although the file could not be opened.
    EXPECT_EQ(window_.Button2Caption(), "1") << count;
  }
  EXPECT_FALSE(Exists(WorkFile()));
  EXPECT_EQ(PlayerStarts(), Starts{});
}

TEST_F(LaunchCommands, NumberedRebusStartsTheChosenOne) {
  Open(25);
  SetFields(0, 0, 1, 2);
  EXPECT_EQ(Numbered(), "");
  EXPECT_EQ(ReadFile(WorkFile()), RebusContent(12));
  // This command shows four digits, where the random one shows the bare number.
  EXPECT_EQ(window_.Button2Caption(), "0012");
  EXPECT_EQ(PlayerStarts(), Starts{"maximized"});
}

TEST_F(LaunchCommands, NumberedRebusAboveTheCountGoesBackToTheFirst) {
  Open(25);
  SetFields(0, 0, 3, 0);
  // 30 is above 25, but the thousands are already 0, so setting the digits changes nothing more.
  // The command itself puts the fields back to 1.
  EXPECT_EQ(window_.Fields(), "0 0 3 0");
  EXPECT_EQ(Numbered(), "");
  EXPECT_EQ(window_.Fields(), "0 0 0 1");
  EXPECT_EQ(ReadFile(WorkFile()), RebusContent(1));
  EXPECT_EQ(window_.Button2Caption(), "0001");
  EXPECT_EQ(PlayerStarts(), Starts{"maximized"});
}

TEST_F(LaunchCommands, NumberedRebusZeroStartsNothing) {
  Open(25);
  SetFields(0, 0, 0, 0);
  EXPECT_EQ(Numbered(), "");
  // Zero is no failure: the caption changes, but nothing is copied or started.
  EXPECT_EQ(window_.Button2Caption(), "0000");
  EXPECT_FALSE(Exists(WorkFile()));
  EXPECT_EQ(PlayerStarts(), Starts{});
}

TEST_F(LaunchCommands, MissingRebusIsReportedAndNothingChanges) {
  Open(25);
  // Earlier content shows that a failed run neither empties nor replaces the work file.
  WriteFile(WorkFile(), "previous");
  std::filesystem::remove(RebusPath(12));
  SetFields(0, 0, 1, 2);
  EXPECT_EQ(Numbered(), "Cannot open file " + RebusPath(12));
  // One of the 25 files is gone, so 24 is a new count. 12 is still within it, which is why the
  // missing file is reported instead of falling back to rebus 1.
  EXPECT_EQ(window_.Button2Caption(), "24");
  EXPECT_EQ(ReadFile(WorkFile()), "previous");
  EXPECT_EQ(PlayerStarts(), Starts{});
}

TEST_F(LaunchCommands, PlayerThatCannotStartIsReportedAfterTheCopy) {
  Open(3);
  std::filesystem::remove(Dir() + "vozzalino.exe");
  EXPECT_EQ(RandomAt(0), "Cannot start program " + Dir() + "vozzalino.exe");
  // The copy comes before the start, so the work file holds the drawn rebus even when the player
  // is missing.
  EXPECT_EQ(ReadFile(WorkFile()), RebusContent(1));
}

TEST_F(LaunchCommands, DigitAboveTheCountLowersTheThousands) {
  Open(1234);
  SetFields(1, 2, 3, 4);
  const auto before = window_.ChangesFired();
  window_.SetDigitValue(4, 5);  // 1235 > 1234
  EXPECT_EQ(window_.Fields(), "0 2 3 5");
  // The counters are indexed from 0 and the fields from 1, so after[3] belongs to field 4, the
  // units.
  const auto after = window_.ChangesFired();
  EXPECT_EQ(after[3] - before[3], 1);  // units: its own change
  EXPECT_EQ(after[0] - before[0], 1);  // thousands: set once, the nested check found 235 fine
  EXPECT_EQ(after[1] - before[1], 0);
}

}  // namespace
