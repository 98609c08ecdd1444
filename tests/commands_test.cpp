/*
 * Checks the launcher's two ways of starting a rebus, by the number in the four digit fields and
 * by a random draw, through the window's own widgets. Each test opens the form over a chosen
 * number of rebuses, sets fields or fixes the clock, then presses a button. Results are read from
 * the work file, Button2's caption, the fields, the count of player starts and the messages
 * gathered in failures_. A form must be open before its fields are touched, since a change of
 * digit is checked against the count at once.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "app/qt/digit_field.h"
#include "platform/clock.h"
#include "tests/support/files.h"
#include "tests/support/launcher_fixture.h"

namespace {

using testing_support::Exists;
using testing_support::LauncherFixture;
using testing_support::ReadFile;
using testing_support::RebusContent;
using testing_support::WriteFile;

class NumberedRebus : public LauncherFixture {
 protected:
  // The digits go in one at a time from the thousands down, and each change is checked with the
  // others as they stand. A step on the way can therefore exceed the count: with 1000 rebuses and
  // the units at 1, asking for 1000 passes through 1001 and loses its thousands digit.
  void SetFields(int thousands, int hundreds, int tens, int units) {
    Form().SpinEdit1->SetValue(thousands);
    Form().SpinEdit2->SetValue(hundreds);
    Form().SpinEdit3->SetValue(tens);
    Form().SpinEdit4->SetValue(units);
  }
  // A real press is sent so that the field being edited is corrected before the command reads it.
  void ClickRun() { QTest::mouseClick(Form().Button4, Qt::LeftButton); }
};

TEST_F(NumberedRebus, StartsTheChosenRebus) {
  Open(25);
  SetFields(0, 0, 1, 2);
  ClickRun();
  EXPECT_EQ(ReadFile(WorkFile()), ReadFile(RebusPath(12)));
  EXPECT_EQ(Form().Button2->text(), "0012");
  EXPECT_EQ(Fields(), "0 0 1 2");
  EXPECT_EQ(PlayerStarts(), 1);
  EXPECT_TRUE(failures_.empty());
}

TEST_F(NumberedRebus, ChoiceWithinALargeCountStaysAsItIs) {
  Open(1234);
  SetFields(0, 5, 0, 0);
  ClickRun();
  EXPECT_EQ(ReadFile(WorkFile()), RebusContent(500));
  EXPECT_EQ(Form().Button2->text(), "0500");
  EXPECT_EQ(PlayerStarts(), 1);
}

// Zero is within any count here, so it isn't reset to 1: the caption shows it, but nothing is
// copied, started or reported.
TEST_F(NumberedRebus, ZeroStartsNothing) {
  Open(25);
  SetFields(0, 0, 0, 0);
  ClickRun();
  EXPECT_EQ(Form().Button2->text(), "0000");
  EXPECT_FALSE(Exists(WorkFile()));
  EXPECT_EQ(PlayerStarts(), 0);
  EXPECT_TRUE(failures_.empty());
}

// The press counts again, so the caption goes from 25 to 24. Number 12 still passes the range
// check, and the failed copy stops the command before the caption, the work file or the player is
// touched.
TEST_F(NumberedRebus, MissingRebusIsReportedAndNothingChanges) {
  Open(25);
  WriteFile(WorkFile(), "previous");
  std::filesystem::remove(RebusPath(12));
  SetFields(0, 0, 1, 2);
  ClickRun();
  EXPECT_EQ(failures_, (std::vector<std::string>{"Cannot open file " + RebusPath(12) + "."}));
  EXPECT_EQ(Form().Button2->text(), "24");
  EXPECT_EQ(ReadFile(WorkFile()), "previous");
  EXPECT_EQ(PlayerStarts(), 0);
}

TEST_F(NumberedRebus, ChoiceAboveTheCountGoesBackToTheFirstRebus) {
  Open(25);
  SetFields(0, 0, 3, 0);  // 30 > 25: the thousands digit is already as low as it goes
  EXPECT_EQ(Fields(), "0 0 3 0");
  EXPECT_TRUE(failures_.empty());
  ClickRun();
  EXPECT_EQ(Fields(), "0 0 0 1");
  EXPECT_EQ(ReadFile(WorkFile()), RebusContent(1));
  EXPECT_EQ(Form().Button2->text(), "0001");
  EXPECT_EQ(PlayerStarts(), 1);
}

// All the steps to 1150 fit in 1200. With 1000 rebuses left, the press goes back to 1 rather than
// just lowering the thousands, which would give 150.
TEST_F(NumberedRebus, RebusesRemovedAfterTheChoiceResetItBeforeTheCopy) {
  Open(1200);
  SetFields(1, 1, 5, 0);
  for (int n = 1001; n <= 1200; ++n) std::filesystem::remove(RebusPath(n));
  ClickRun();
  EXPECT_EQ(Fields(), "0 0 0 1");
  EXPECT_EQ(ReadFile(WorkFile()), RebusContent(1));
  EXPECT_EQ(Form().Button2->text(), "0001");
  EXPECT_TRUE(failures_.empty());
}

// A missing folder counts as -1, so 12 is above it and the choice becomes 1 before the copy fails;
// the message names rebus 1, not 12.
TEST_F(NumberedRebus, MissingDataFolderResetsAndReportsTheMissingRebus) {
  OpenWithoutData();
  EXPECT_EQ(Form().Button2->text(), "-1");
  EXPECT_EQ(Form().Panel1->text(), "-1 REBUS PRESENTI");
  SetFields(0, 0, 1, 2);
  EXPECT_TRUE(failures_.empty());
  ClickRun();
  EXPECT_EQ(Fields(), "0 0 0 1");
  EXPECT_EQ(failures_, (std::vector<std::string>{"Cannot open file " + RebusPath(1) + "."}));
  EXPECT_EQ(PlayerStarts(), 0);
}

// The number is the four texts joined, so 0, 0, -3 and 1 give '00-31'.
TEST_F(NumberedRebus, TypedNegativeDigitFailsOnceAndChangesNothing) {
  Open(25);
  SetFields(0, 0, 0, 1);
  TypeInto(Form().SpinEdit3, "-3");
  EXPECT_EQ(failures_, (std::vector<std::string>{"'00-31' is not a valid integer value."}));
  EXPECT_EQ(Fields(), "0 0 -3 1");
  failures_.clear();
  ClickRun();  // the press corrects the field to 0 first, and that change is fine
  EXPECT_TRUE(failures_.empty());
  EXPECT_EQ(Form().Button2->text(), "0001");
}

class DigitRange : public LauncherFixture {};

// The setup passes through 1001, 1201, 1231 and 1234, none above the count, so only the key press
// can lower a digit.
TEST_F(DigitRange, NumberAboveTheCountLowersTheThousandsDigit) {
  Open(1234);
  Form().SpinEdit1->SetValue(1);
  Form().SpinEdit2->SetValue(2);
  Form().SpinEdit3->SetValue(3);
  Form().SpinEdit4->SetValue(4);
  const auto before = ChangesFired();
  Form().SpinEdit4->setFocus();
  QTest::keyClick(Form().SpinEdit4, Qt::Key_Up);  // 1235 > 1234
  EXPECT_EQ(Fields(), "0 2 3 5");
  const auto after = ChangesFired();
  EXPECT_EQ(after[3] - before[3], 1u);  // units: its own change
  EXPECT_EQ(after[0] - before[0], 1u);  // thousands: set once, the nested check found 235 fine
  EXPECT_EQ(after[1] - before[1], 0u);

  Form().SpinEdit1->SetValue(1);
  Form().SpinEdit4->SetValue(4);
  QTest::mouseClick(Form().SpinEdit2->UpButton(), Qt::LeftButton);  // 1334 > 1234
  EXPECT_EQ(Fields(), "0 3 3 4");
  EXPECT_TRUE(failures_.empty());
}

// The units start at 1 and are never set, hence the last 1 in the fields and the 0 in the change
// counts.
TEST_F(DigitRange, ChangesWithinTheCountChangeNothing) {
  Open(1234);
  Form().SpinEdit1->SetValue(1);
  Form().SpinEdit2->SetValue(2);
  Form().SpinEdit3->SetValue(3);
  EXPECT_EQ(Fields(), "1 2 3 1");
  EXPECT_EQ(ChangesFired(), (std::vector<std::uint64_t>{1, 1, 1, 0}));
}

// 3001 is above each count, so the thousands drop to 0. 51 is too, but with no thousands left to
// lower it stays.
TEST_F(DigitRange, SmallCountsAndAMissingFolderSetZeroWithoutFailing) {
  const struct { int count; } cases[] = {{0}, {25}, {-1}};
  for (const auto& c : cases) {
    Open(c.count);
    Form().SpinEdit1->SetValue(3);
    EXPECT_EQ(Form().SpinEdit1->text(), "0") << c.count;
    Form().SpinEdit3->SetValue(5);
    EXPECT_EQ(Fields(), "0 0 5 1") << c.count;
    EXPECT_TRUE(failures_.empty()) << c.count;
    std::filesystem::remove_all(Dir() + "vozzalini");
  }
}

class RandomRebus : public LauncherFixture {
 protected:
  // The clock reading decides the draw, so it is fixed just for the click and then released for
  // later tests.
  void ClickAt(std::uint32_t milliseconds) {
    platform::FixClockForTesting(milliseconds);
    QTest::mouseClick(Form().Button1, Qt::LeftButton);
    platform::FixClockForTesting(std::nullopt);
  }
};

// Draws count from 0 and rebuses from 1. The caption is the plain number here, not padded to four
// digits as for a chosen one.
TEST_F(RandomRebus, ShowsCopiesAndStartsTheDrawnRebus) {
  Open(25);
  ClickAt(1000);  // draws 9 of 25, so rebus 10
  EXPECT_EQ(Form().Button2->text(), "10");
  EXPECT_EQ(ReadFile(WorkFile()), RebusContent(10));
  ClickAt(0);  // draws 0: rebus 1
  EXPECT_EQ(Form().Button2->text(), "1");
  EXPECT_EQ(ReadFile(WorkFile()), RebusContent(1));
  EXPECT_EQ(PlayerStarts(), 2);
  EXPECT_TRUE(failures_.empty());
}

TEST_F(RandomRebus, EveryDrawNamesACountedRebus) {
  Open(1);
  for (std::uint32_t t : {0u, 1u, 86399999u}) {
    ClickAt(t);
    EXPECT_EQ(Form().Button2->text(), "1");
  }
  EXPECT_EQ(ReadFile(WorkFile()), RebusContent(1));
}

// The caption changes before the copy is tried, so it shows 1 even though that rebus can't be
// opened.
TEST_F(RandomRebus, EmptyOrMissingFolderDrawsOneAndReportsIt) {
  for (const int count : {0, -1}) {
    Open(count);
    // Drops the first pass's message, so that each pass must report exactly one.
    failures_.clear();
    ClickAt(43200000);
    EXPECT_EQ(Form().Button2->text(), "1") << count;
    EXPECT_EQ(failures_, (std::vector<std::string>{"Cannot open file " + RebusPath(1) + "."}));
  }
  EXPECT_FALSE(Exists(WorkFile()));
  EXPECT_EQ(PlayerStarts(), 0);
}

// The copy comes before the start, so the work file already holds rebus 1 when the player fails.
TEST_F(RandomRebus, PlayerThatCannotStartIsReportedAfterTheCopy) {
  Open(3);
  std::filesystem::remove(Dir() + "vozzalino.exe");
  ClickAt(0);
  EXPECT_EQ(failures_,
            (std::vector<std::string>{"Cannot start program " + Dir() + "vozzalino.exe."}));
  EXPECT_EQ(ReadFile(WorkFile()), RebusContent(1));
}

}  // namespace
