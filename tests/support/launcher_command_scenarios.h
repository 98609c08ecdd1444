/*
 * Drives a launcher window through a Driver and checks what its buttons and digit fields leave
 * behind: captions, the work file, failure boxes and the player's recorded starts. Each case opens
 * a window over a chosen number of rebuses, then changes fields or files or clicks, and reads the
 * results back. A field's check uses the stored count while a click on a rebus button counts the
 * files anew, so cases that delete files after Open rely on the click to notice.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/path.h"
#include "tests/support/files.h"
#include "tests/support/launcher_driver.h"
#include "tests/support/recording_player.h"

// What the launcher's buttons and digit fields do to the installation: the recount, the
// random and the numbered rebus, the digits kept within the count. Written once, run over the
// window without a toolkit and over each front end's real window.
namespace testing_support {

// Driver must be default-constructible and derive from LauncherDriver, as window_ is built without
// arguments and passed on as a LauncherDriver&.
template <typename Driver>
class CommandScenarios : public testing::Test {
 protected:
  using Starts = std::vector<std::string>;

  // Covers a click that leaves ClickRandomAt by an exception with the clock still fixed; that
  // setting is not part of the fixture and would carry over into the next test.
  ~CommandScenarios() override { platform::FixClockForTesting(std::nullopt); }
  // No case leaves a player running into the removal of its installation.
  void TearDown() override { EXPECT_TRUE(WaitForPlayersToEnd()); }

  // Each set runs that field's check at once, so the numbers on the way count too. From the
  // opening 0001, SetFields(1, 1, 5, 0) passes through 1001, 1101 and 1151 before 1150; a count
  // below one of them would have the thousands lowered midway.
  void SetFields(int thousands, int hundreds, int tens, int units) {
    window_.SetValue("SpinEdit1", thousands);
    window_.SetValue("SpinEdit2", hundreds);
    window_.SetValue("SpinEdit3", tens);
    window_.SetValue("SpinEdit4", units);
  }
  std::string Fields() { return testing_support::Fields(window_); }
  std::vector<std::uint64_t> ChangesFired() { return testing_support::ChangesFired(window_); }
  // The random rebus drawn at that time of day.
  void ClickRandomAt(std::uint32_t milliseconds) {
    platform::FixClockForTesting(milliseconds);
    window_.Click("Button1");
    // Released straight after the click, so the draw has to happen before Click returns.
    platform::FixClockForTesting(std::nullopt);
  }
  void ClickNumbered() { window_.Click("Button4"); }

  std::string WorkFile() const { return window_.Dir() + "vozzalino.txt"; }
  std::string DataFolder() const { return window_.Dir() + "vozzalini"; }
  std::string RebusPath(int number) const {
    // The number is padded to four digits, so 12 gives vozzalino_0012.txt.
    char name[32];
    std::snprintf(name, sizeof name, "vozzalino_%04d.txt", number);
    return DataFolder() + platform::kPathSeparator + name;
  }
  std::string CannotOpen(int number) const { return "Cannot open file " + RebusPath(number) + "."; }
  Starts PlayerStarts() const { return RecordedStarts(window_.Dir()); }

  Driver window_;
};
TYPED_TEST_SUITE_P(CommandScenarios);

TYPED_TEST_P(CommandScenarios, RecountShowsTheCountInAllThreePlaces) {
  auto& window = this->window_;
  window.Open(25);
  EXPECT_EQ(window.Text("Button2"), "25");
  EXPECT_EQ(window.StoredCount(), "25");
  EXPECT_EQ(window.Text("Panel1"), "25 REBUS PRESENTI");
  std::filesystem::remove_all(this->DataFolder());
  window.Click("Button2");
  EXPECT_EQ(window.Text("Button2"), "-1");
  EXPECT_EQ(window.StoredCount(), "-1");
  EXPECT_EQ(window.Text("Panel1"), "-1 REBUS PRESENTI");
  EXPECT_EQ(window.Failures(), std::vector<std::string>{});
}

TYPED_TEST_P(CommandScenarios, RandomRebusShowsCopiesAndStartsTheDrawnOne) {
  auto& window = this->window_;
  window.Open(25);
  this->ClickRandomAt(1000);  // draws 9 of 25: rebus 10
  EXPECT_EQ(window.Text("Button2"), "10");
  EXPECT_EQ(ReadFile(this->WorkFile()), RebusContent(10));
  this->ClickRandomAt(0);
  EXPECT_EQ(window.Text("Button2"), "1");
  EXPECT_EQ(ReadFile(this->WorkFile()), RebusContent(1));
  EXPECT_EQ(this->PlayerStarts(), (std::vector<std::string>{"maximized", "maximized"}));
  EXPECT_EQ(window.Failures(), std::vector<std::string>{});
}

TYPED_TEST_P(CommandScenarios, EveryDrawNamesACountedRebus) {
  auto& window = this->window_;
  window.Open(1);
  // With a single rebus, both ends of the day's milliseconds, 0 and 24 * 3600 * 1000 - 1 =
  // 86399999, must still give 1, neither 0 nor 2.
  for (const std::uint32_t t : {0u, 1u, 86399999u}) {
    this->ClickRandomAt(t);
    EXPECT_EQ(window.Text("Button2"), "1") << t;
  }
  EXPECT_EQ(ReadFile(this->WorkFile()), RebusContent(1));
  EXPECT_EQ(this->PlayerStarts().size(), 3u);
}

TYPED_TEST_P(CommandScenarios, RandomRebusFromAnEmptyOrMissingFolderReportsRebusOne) {
  auto& window = this->window_;
  // Open puts a new window in place of the last, and Failures starts afresh with it, so each round
  // expects a single message.
  for (const int count : {0, -1}) {
    window.Open(count);
    this->ClickRandomAt(43200000);
    EXPECT_EQ(window.Text("Button2"), "1") << count;
    EXPECT_EQ(window.Failures(), std::vector<std::string>{this->CannotOpen(1)}) << count;
  }
  EXPECT_FALSE(Exists(this->WorkFile()));
  EXPECT_EQ(this->PlayerStarts(), std::vector<std::string>{});
}

TYPED_TEST_P(CommandScenarios, PlayerThatCannotStartIsReportedAfterTheCopy) {
  auto& window = this->window_;
  window.Open(3);
  // Only the player is taken away: the copy comes before the start, so the work file is already
  // written when the start fails.
  std::filesystem::remove(window.Dir() + "vozzalino.exe");
  this->ClickRandomAt(0);
  EXPECT_EQ(window.Failures(),
            std::vector<std::string>{"Cannot start program " + window.Dir() + "vozzalino.exe."});
  EXPECT_EQ(ReadFile(this->WorkFile()), RebusContent(1));
}

TYPED_TEST_P(CommandScenarios, NumberedRebusStartsTheChosenOne) {
  auto& window = this->window_;
  window.Open(25);
  this->SetFields(0, 0, 1, 2);
  this->ClickNumbered();
  EXPECT_EQ(ReadFile(this->WorkFile()), RebusContent(12));
  EXPECT_EQ(window.Text("Button2"), "0012");
  EXPECT_EQ(this->Fields(), "0 0 1 2");
  EXPECT_EQ(this->PlayerStarts(), std::vector<std::string>{"maximized"});
  EXPECT_EQ(window.Failures(), std::vector<std::string>{});
}

TYPED_TEST_P(CommandScenarios, NumberedRebusWithinALargeCountStaysAsItIs) {
  auto& window = this->window_;
  window.Open(1234);
  this->SetFields(0, 5, 0, 0);
  this->ClickNumbered();
  EXPECT_EQ(ReadFile(this->WorkFile()), RebusContent(500));
  EXPECT_EQ(window.Text("Button2"), "0500");
  EXPECT_EQ(this->PlayerStarts(), std::vector<std::string>{"maximized"});
}

TYPED_TEST_P(CommandScenarios, NumberedRebusZeroStartsNothing) {
  auto& window = this->window_;
  window.Open(25);
  // 0 passes the check against the count, yet it names no rebus: the caption changes, and neither
  // a copy nor a failure follows.
  this->SetFields(0, 0, 0, 0);
  this->ClickNumbered();
  EXPECT_EQ(window.Text("Button2"), "0000");
  EXPECT_FALSE(Exists(this->WorkFile()));
  EXPECT_EQ(this->PlayerStarts(), std::vector<std::string>{});
  EXPECT_EQ(window.Failures(), std::vector<std::string>{});
}

TYPED_TEST_P(CommandScenarios, MissingRebusIsReportedAndNothingChanges) {
  auto& window = this->window_;
  window.Open(25);
  WriteFile(this->WorkFile(), "previous");
  // One file fewer makes the click's recount 24, and 12 is still within it, so the choice is kept
  // and opening its file fails. Button2 is left showing that recount, as the failed copy ends the
  // click before the chosen number is shown.
  std::filesystem::remove(this->RebusPath(12));
  this->SetFields(0, 0, 1, 2);
  this->ClickNumbered();
  EXPECT_EQ(window.Failures(), std::vector<std::string>{this->CannotOpen(12)});
  EXPECT_EQ(window.Text("Button2"), "24");
  EXPECT_EQ(ReadFile(this->WorkFile()), "previous");
  EXPECT_EQ(this->PlayerStarts(), std::vector<std::string>{});
}

TYPED_TEST_P(CommandScenarios, NumberedRebusAboveTheCountGoesBackToTheFirst) {
  auto& window = this->window_;
  window.Open(25);
  this->SetFields(0, 0, 3, 0);  // 30 > 25: the thousands digit is already as low as it goes
  EXPECT_EQ(this->Fields(), "0 0 3 0");
  // A change can lower only the thousands, so 0030 stands until the click, which resets all four
  // digits to 0001 and carries on with rebus 1.
  this->ClickNumbered();
  EXPECT_EQ(this->Fields(), "0 0 0 1");
  EXPECT_EQ(ReadFile(this->WorkFile()), RebusContent(1));
  EXPECT_EQ(window.Text("Button2"), "0001");
  EXPECT_EQ(this->PlayerStarts(), std::vector<std::string>{"maximized"});
  EXPECT_EQ(window.Failures(), std::vector<std::string>{});
}

TYPED_TEST_P(CommandScenarios, RebusesRemovedAfterTheChoiceResetItBeforeTheCopy) {
  auto& window = this->window_;
  window.Open(1200);
  this->SetFields(1, 1, 5, 0);
  // These 200 files go after the choice was checked against 1200. The click counts again, finds
  // 1150 above the 1000 left and resets to 0001 before it copies; file 1150 is gone too, so
  // copying first would report a failure.
  for (int n = 1001; n <= 1200; ++n) std::filesystem::remove(this->RebusPath(n));
  this->ClickNumbered();
  EXPECT_EQ(this->Fields(), "0 0 0 1");
  EXPECT_EQ(ReadFile(this->WorkFile()), RebusContent(1));
  EXPECT_EQ(window.Text("Button2"), "0001");
  EXPECT_EQ(window.Failures(), std::vector<std::string>{});
}

TYPED_TEST_P(CommandScenarios, MissingDataFolderResetsAndReportsTheMissingRebus) {
  auto& window = this->window_;
  window.Open(-1);
  EXPECT_EQ(window.Text("Button2"), "-1");
  EXPECT_EQ(window.Text("Panel1"), "-1 REBUS PRESENTI");
  // 12 is above a count of -1, yet the check stays silent; the click then resets the choice to 1,
  // and opening that file is the first failure.
  this->SetFields(0, 0, 1, 2);
  EXPECT_EQ(window.Failures(), std::vector<std::string>{});
  this->ClickNumbered();
  EXPECT_EQ(this->Fields(), "0 0 0 1");
  EXPECT_EQ(window.Failures(), std::vector<std::string>{this->CannotOpen(1)});
  EXPECT_EQ(this->PlayerStarts(), std::vector<std::string>{});
}

TYPED_TEST_P(CommandScenarios, DigitAboveTheCountLowersTheThousands) {
  auto& window = this->window_;
  window.Open(1234);
  // Built up digit by digit, the number never passes 1234: 1001, 1201, 1231, 1234.
  this->SetFields(1, 2, 3, 4);
  const auto before = this->ChangesFired();
  window.SetValue("SpinEdit4", 5);  // 1235 > 1234
  EXPECT_EQ(this->Fields(), "0 2 3 5");
  const auto after = this->ChangesFired();
  EXPECT_EQ(after[3] - before[3], 1u);  // units: its own change
  EXPECT_EQ(after[0] - before[0], 1u);  // thousands: set once, the nested check found 235 fine
  EXPECT_EQ(after[1] - before[1], 0u);
  EXPECT_EQ(window.Failures(), std::vector<std::string>{});
}

TYPED_TEST_P(CommandScenarios, DigitsWithinTheCountChangeNothingElse) {
  auto& window = this->window_;
  window.Open(1234);
  // Units already reads 1 when the window opens, so setting it to 1 is no change and its counter
  // stays at 0.
  this->SetFields(1, 2, 3, 1);
  EXPECT_EQ(this->Fields(), "1 2 3 1");
  EXPECT_EQ(this->ChangesFired(), (std::vector<std::uint64_t>{1, 1, 1, 0}));
}

TYPED_TEST_P(CommandScenarios, SmallCountsAndAMissingFolderSetTheThousandsToZeroSilently) {
  auto& window = this->window_;
  for (const int count : {0, 25, -1}) {
    window.Open(count);
    // 3001 is above each of these counts, so the thousands fall back to 0. The later 51 is too
    // high as well, but the thousands are already 0 and the other digits are left alone.
    window.SetValue("SpinEdit1", 3);
    EXPECT_EQ(window.Text("SpinEdit1"), "0") << count;
    window.SetValue("SpinEdit3", 5);
    EXPECT_EQ(this->Fields(), "0 0 5 1") << count;
    EXPECT_EQ(window.Failures(), std::vector<std::string>{}) << count;
  }
}

// googletest checks this list against the cases above, so a case added or renamed there must be
// changed here too.
REGISTER_TYPED_TEST_SUITE_P(CommandScenarios, RecountShowsTheCountInAllThreePlaces,
                            RandomRebusShowsCopiesAndStartsTheDrawnOne, EveryDrawNamesACountedRebus,
                            RandomRebusFromAnEmptyOrMissingFolderReportsRebusOne,
                            PlayerThatCannotStartIsReportedAfterTheCopy,
                            NumberedRebusStartsTheChosenOne,
                            NumberedRebusWithinALargeCountStaysAsItIs,
                            NumberedRebusZeroStartsNothing, MissingRebusIsReportedAndNothingChanges,
                            NumberedRebusAboveTheCountGoesBackToTheFirst,
                            RebusesRemovedAfterTheChoiceResetItBeforeTheCopy,
                            MissingDataFolderResetsAndReportsTheMissingRebus,
                            DigitAboveTheCountLowersTheThousands,
                            DigitsWithinTheCountChangeNothingElse,
                            SmallCountsAndAMissingFolderSetTheThousandsToZeroSilently);

}  // namespace testing_support
