// The player's session without any window: the sequences a window goes through when the user
// opens, types, checks, asks for help and closes, and what it is told to show after each.
#include "player/session.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/calendar.h"
#include "platform/path.h"
#include "player/progress_texts.h"
#include "rebus/grade.h"
#include "tests/support/files.h"
#include "tests/support/fs_path.h"
#include "tests/support/player_driver.h"
#include "tests/support/temp_dir.h"

namespace {

using player::GameState;
using player::Session;
using testing_support::SampleTwelve;

class SessionTest : public ::testing::Test {
 protected:
  std::string Folder() const { return dir_.path() + "data" + platform::kPathSeparator; }
  // The record's clock, counting its readings: 2026-12-16 21:30:05 UTC, a second on at each.
  Session Open(const rebus::RebusFile& work_file) {
    return Session(work_file, player::ProgressStore(Folder(), [this] {
                     ++readings_;
                     return now_++;
                   }));
  }
  static void Type(Session& session, const std::u32string& letters) {
    for (const char32_t c : letters) session.game()->Type(c);
    ASSERT_TRUE(session.Typed());
  }

  testing_support::TempDir dir_{"vozzalini-session"};
  std::int64_t now_ = 1797456605;
  int readings_ = 0;
};

TEST_F(SessionTest, ARebusOpensWithItsReadingAndGradeAndNothingToSay) {
  Session session = Open(SampleTwelve());
  EXPECT_EQ(session.screen().text, "QUALC 1   3 MA");
  EXPECT_EQ(session.screen().reading, rebus::ReadingOfSolution("QUALC 1   3 MA", "QUALCUNO TREMA"));
  EXPECT_FALSE(session.screen().reading.empty());
  EXPECT_EQ(session.screen().grade, rebus::GradeOf("QUALC 1   3 MA", "QUALCUNO TREMA"));
  EXPECT_TRUE(session.HelpsShown());
  EXPECT_FALSE(session.ReadingShown());
  EXPECT_EQ(session.ResultText(), "");
  EXPECT_EQ(session.ProgressText(), "RISOLTI 0");
}

TEST_F(SessionTest, ASolveIsSaidCountedAndBroughtBackSolved) {
  {
    Session session = Open(SampleTwelve());
    Type(session, U"qualcunotrema");
    ASSERT_TRUE(session.Check());
    EXPECT_EQ(session.State(), GameState::kSolved);
    EXPECT_EQ(session.ResultText(), "RISOLTO");
    EXPECT_FALSE(session.HelpsShown());
    EXPECT_TRUE(session.ReadingShown());
    EXPECT_EQ(session.ProgressText(), "RISOLTI 1");
    // Nothing is left to do with a solved rebus.
    EXPECT_FALSE(session.Check());
    EXPECT_FALSE(session.GiveLetter());
    EXPECT_FALSE(session.ShowSolution());
    session.Close();
  }
  Session again = Open(SampleTwelve());
  EXPECT_TRUE(again.Finished());
  EXPECT_EQ(again.ResultText().rfind("GIÀ RISOLTO IL ", 0), 0u) << again.ResultText();
  EXPECT_EQ(again.game()->Text(), "QUALCUNO TREMA");
}

TEST_F(SessionTest, AnUnfinishedAnswerIsKeptAtCloseAndTheMissingLettersSolveIt) {
  {
    Session session = Open(SampleTwelve());
    Type(session, U"qual");
    ASSERT_TRUE(session.GiveLetter());
    EXPECT_EQ(session.State(), GameState::kPlaying);
    session.Close();
  }
  Session again = Open(SampleTwelve());
  EXPECT_EQ(again.game()->Text(), "QUALC___ _____");
  EXPECT_EQ(again.ResultText(), "");
  Type(again, U"unotrema");
  ASSERT_TRUE(again.Check());
  EXPECT_EQ(again.ResultText(), "RISOLTO con 1 aiuto");
  EXPECT_EQ(again.ProgressText(), "RISOLTI 1 (1 CON AIUTI)");
}

TEST_F(SessionTest, AShownSolutionEndsTheGameCountsAsShownAndStaysShown) {
  {
    Session session = Open(SampleTwelve());
    Type(session, U"qu");
    ASSERT_TRUE(session.ShowSolution());
    EXPECT_EQ(session.State(), GameState::kShown);
    EXPECT_TRUE(session.ReadingShown());
    EXPECT_FALSE(session.ShowSolution());
    EXPECT_EQ(session.ProgressText(), "RISOLTI 0 · MOSTRATI 1");
    session.Close();
  }
  Session again = Open(SampleTwelve());
  EXPECT_EQ(again.State(), GameState::kShown);
  EXPECT_FALSE(again.HelpsShown());
  EXPECT_EQ(again.ResultText(), "SOLUZIONE MOSTRATA IL 16/12/2026");
  EXPECT_EQ(again.game()->Text(), "QUALCUNO TREMA");
  // The letters typed before the showing are the user's, the others given.
  EXPECT_FALSE(again.game()->boxes()[1].given);
  EXPECT_TRUE(again.game()->boxes()[2].given);
  EXPECT_FALSE(again.Check());
  EXPECT_FALSE(again.GiveLetter());
}

// F2 asks first; another key drops the question, and any action of the game does too.
TEST_F(SessionTest, TheShowKeyAsksBeforeShowing) {
  Session session = Open(SampleTwelve());
  ASSERT_TRUE(session.PressShowKey());
  EXPECT_TRUE(session.Asking());
  EXPECT_EQ(session.ResultText(), player::kShowQuestion);
  EXPECT_EQ(session.State(), GameState::kPlaying);
  EXPECT_TRUE(session.CancelQuestion());
  EXPECT_FALSE(session.CancelQuestion());
  EXPECT_EQ(session.ResultText(), "");
  ASSERT_TRUE(session.PressShowKey());
  Type(session, U"q");
  EXPECT_FALSE(session.Asking());
  ASSERT_TRUE(session.PressShowKey());
  ASSERT_TRUE(session.PressShowKey());
  EXPECT_FALSE(session.Asking());
  EXPECT_EQ(session.State(), GameState::kShown);
  EXPECT_FALSE(session.PressShowKey());
  EXPECT_EQ(session.ResultText(), "Ecco la soluzione.");
}

// Opened, the cursor moved, closed: nothing is written, nor for a rebus solved before.
TEST_F(SessionTest, ARebusOpenedAndClosedUntouchedWritesNothing) {
  const std::string file = Folder() + player::kProgressFileName;
  {
    Session session = Open(SampleTwelve());
    session.game()->MoveBy(3);
    EXPECT_TRUE(session.Typed());
    session.Close();
  }
  EXPECT_FALSE(std::filesystem::exists(testing_support::FsPath(file)));
  {
    Session session = Open(SampleTwelve());
    Type(session, U"qualcunotrema");
    ASSERT_TRUE(session.Check());
    session.Close();
  }
  const std::string solved = testing_support::ReadFile(file);
  Session again = Open(SampleTwelve());
  again.Close();
  EXPECT_EQ(testing_support::ReadFile(file), solved);
}

// Another player's solve is counted once the session reads the record again.
TEST_F(SessionTest, RefreshCountsWhatAnotherPlayerWrote) {
  Session first = Open(SampleTwelve());
  Session second = Open(testing_support::MakeRebus("DA S DA", "STRADA"));
  Type(second, U"strada");
  ASSERT_TRUE(second.Check());
  EXPECT_EQ(first.ProgressText(), "RISOLTI 0");
  first.Refresh();
  EXPECT_EQ(first.ProgressText(), "RISOLTI 1");
  Type(first, U"qualcunotrema");
  ASSERT_TRUE(first.Check());
  EXPECT_EQ(first.ProgressText(), "RISOLTI 2");
}

// A window may be told it closes more than once; the record hears of it once.
TEST_F(SessionTest, ClosingTwiceTouchesTheRecordOnceAndEndsTheGame) {
  Session session = Open(SampleTwelve());
  Type(session, U"qu");
  session.Close();
  const int at_close = readings_;
  const std::string file = Folder() + player::kProgressFileName;
  const std::string written = testing_support::ReadFile(file);
  session.Close();
  EXPECT_EQ(readings_, at_close);
  EXPECT_EQ(testing_support::ReadFile(file), written);
  EXPECT_FALSE(session.Typed());
  EXPECT_FALSE(session.Check());
}

TEST_F(SessionTest, AnotherRebusOpenedInPlaceClosesTheFirst) {
  Session session = Open(SampleTwelve());
  Type(session, U"qual");
  session.Open(testing_support::MakeRebus("DA S DA", "STRADA"));
  EXPECT_EQ(session.screen().text, "DA S DA");
  EXPECT_EQ(session.game()->Text(), "______");
  EXPECT_EQ(session.ResultText(), "");
  Session first = Open(SampleTwelve());
  EXPECT_EQ(first.game()->Text(), "QUAL____ _____");
}

TEST_F(SessionTest, AScreenWithNothingToGuessTakesNoActionsButShowsTheTally) {
  rebus::RebusFile no_solution;
  no_solution.rebus = rebus::ParseRebus("DA S DA\n");
  Session session = Open(no_solution);
  EXPECT_FALSE(session.HasGame());
  EXPECT_FALSE(session.HelpsShown());
  EXPECT_FALSE(session.Typed());
  EXPECT_FALSE(session.Check());
  EXPECT_FALSE(session.GiveLetter());
  EXPECT_FALSE(session.ShowSolution());
  EXPECT_EQ(session.ProgressText(), "RISOLTI 0");
  session.Close();
  EXPECT_FALSE(
      std::filesystem::exists(testing_support::FsPath(Folder() + player::kProgressFileName)));
}

// Damaged on opening, then unable to write at the first check: both are said, in that order.
TEST_F(SessionTest, EveryStatusOfTheRecordStaysUnderTheTally) {
  std::filesystem::create_directories(testing_support::FsPath(Folder()));
  testing_support::WriteFile(Folder() + player::kProgressFileName, "vozzalini-progress 2\nx");
  Session session = Open(SampleTwelve());
  // A folder in place of the lock: no lock can be taken, whoever runs the test.
  const auto lock = testing_support::FsPath(Folder() + player::kProgressLockName);
  std::filesystem::remove(lock);
  std::filesystem::create_directory(lock);
  Type(session, U"q");
  ASSERT_TRUE(session.Check());
  EXPECT_EQ(session.ProgressText(), std::string("RISOLTI 0\n") + player::kDamagedRecordStatus +
                                        "\n" + player::kCannotKeepStatus);
}

}  // namespace
