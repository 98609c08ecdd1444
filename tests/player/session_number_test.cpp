// The session finding its rebus's number without any window: the steps a window takes when
// idle, the number the record remembers, and none for a work file found nowhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/path.h"
#include "player/number_search.h"
#include "player/player_look.h"
#include "player/progress_texts.h"
#include "player/session.h"
#include "player/work_file.h"
#include "tests/support/files.h"
#include "tests/support/fs_path.h"
#include "tests/support/player_driver.h"
#include "tests/support/temp_dir.h"

namespace {

using player::Session;
using testing_support::FsPath;
using testing_support::RebusContent;
using testing_support::WriteFile;

class SessionNumberTest : public ::testing::Test {
 protected:
  // The data folder's rebuses 1 to count (RebusContent), and the work file holding work_bytes.
  void Install(int count, const std::string& work_bytes) {
    testing_support::MakeDataFolder(Dir(), count);
    WriteFile(Dir() + player::kWorkFileName, work_bytes);
  }
  std::string Dir() const { return dir_.path() + install_ + platform::kPathSeparator; }
  // The record, one for each installation.
  std::string Data() const { return dir_.path() + install_ + "-data" + platform::kPathSeparator; }
  Session Open() {
    return Session(player::ReadWorkFile(Dir() + player::kWorkFileName),
                   player::ProgressStore(Data()), Dir());
  }
  // A rebus of the folder solved by typing its answer, or its solution shown, in a session on
  // the same record.
  void Play(int number, bool show) {
    Session session(
        testing_support::MakeRebus("rebus " + std::to_string(number) + "\nCAS + A\u00e8", "casa"),
        player::ProgressStore(Data()));
    if (show) {
      ASSERT_TRUE(session.ShowSolution());
    } else {
      for (const char32_t c : std::u32string(U"casa")) session.game()->Type(c);
      ASSERT_TRUE(session.Check());
      ASSERT_EQ(session.State(), player::GameState::kSolved);
    }
    session.Close();
  }
  // The steps the window takes until the search is done.
  static int Search(Session& session) {
    int steps = 1;
    while (session.FindNumber()) ++steps;
    EXPECT_FALSE(session.SearchingNumber());
    return steps;
  }

  testing_support::TempDir dir_{"vozzalini-number"};
  std::string install_ = "install";
};

TEST_F(SessionNumberTest, FoundInStepsOfAFewFilesAfterTheOpening) {
  Install(250, RebusContent(200));
  Session session = Open();
  EXPECT_TRUE(session.SearchingNumber());
  EXPECT_EQ(session.Number(), std::nullopt);
  EXPECT_EQ(session.NumberText(), "");
  EXPECT_EQ(session.Title(), player::look::kWindowTitle);
  EXPECT_EQ(Search(session), (200 + player::kFilesPerSearchStep - 1) / player::kFilesPerSearchStep);
  EXPECT_EQ(session.Number(), 200);
  EXPECT_EQ(session.NumberText(), "REBUS 0200");
  EXPECT_EQ(session.Title(), "Vozzalino - REBUS 0200");
}

TEST_F(SessionNumberTest, TheRecordsNumberIsCheckedAndNeedsNoSearch) {
  Install(250, RebusContent(200));
  {
    Session session = Open();
    Search(session);
    session.game()->Type(U'c');
    session.Typed();
    session.Close();
  }
  Session again = Open();
  EXPECT_FALSE(again.SearchingNumber());
  EXPECT_EQ(again.Number(), 200);
  // The file of that number changed: searched for again, found nowhere now.
  WriteFile(Dir() + "vozzalini" + platform::kPathSeparator + "vozzalino_0200.txt", "x");
  Session changed = Open();
  EXPECT_TRUE(changed.SearchingNumber());
  Search(changed);
  EXPECT_EQ(changed.Number(), std::nullopt);
}

TEST_F(SessionNumberTest, NoNumberWithoutACopyOrAGameOrAFolder) {
  struct Case {
    const char* name;
    std::string work_bytes;
    int count;
  };
  const Case cases[] = {
      {"edited", RebusContent(7) + "\n", 20},
      {"cut", RebusContent(7).substr(1), 20},
      {"empty folder", RebusContent(7), 0},
      {"nothing to guess", "", 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    install_ = c.name;
    Install(c.count, c.work_bytes);
    Session session = Open();
    Search(session);
    EXPECT_EQ(session.Number(), std::nullopt);
    EXPECT_EQ(session.Title(), player::look::kWindowTitle);
  }
  // Without an installation there is nothing to search.
  Session nowhere(testing_support::MakeRebus("DA S DA", "STRADA"), player::ProgressStore(Data()));
  EXPECT_FALSE(nowhere.SearchingNumber());
  EXPECT_EQ(nowhere.Number(), std::nullopt);
}

TEST_F(SessionNumberTest, NextSkipsSolvedAndShownAndWrapsPastTheLast) {
  struct Case {
    const char* name;
    int from;  // 0: a work file of no number
    std::vector<int> solved, shown;
    int next;
  };
  const Case cases[] = {
      {"the one after", 3, {}, {}, 4},
      {"solved and shown passed", 3, {4, 6}, {5}, 7},
      {"past the last to 0001", 8, {}, {}, 1},
      {"wrapped, solved passed", 7, {8, 1}, {2}, 3},
      {"from 0001 with no number", 0, {1}, {}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    install_ = c.name;
    Install(8, c.from == 0 ? "edited\n---\ncasa\n" : RebusContent(c.from));
    for (const int number : c.solved) Play(number, false);
    for (const int number : c.shown) Play(number, true);
    Session session = Open();
    Search(session);
    session.OpenNext();
    EXPECT_EQ(session.Number(), c.next);
    EXPECT_FALSE(session.SearchingNumber());
    EXPECT_EQ(session.Title(), player::look::WindowTitle(c.next));
    EXPECT_EQ(testing_support::ReadFile(Dir() + player::kWorkFileName), RebusContent(c.next));
    EXPECT_EQ(session.screen().text, "rebus " + std::to_string(c.next) + "\nCAS + A\u00e8");
    EXPECT_TRUE(session.HelpsShown());
  }
}

TEST_F(SessionNumberTest, WithEveryOtherRebusDoneNextSaysSoAndStays) {
  Install(3, RebusContent(2));
  Play(1, false);
  Play(3, true);
  Session session = Open();
  Search(session);
  session.OpenNext();
  EXPECT_EQ(session.ResultText(), player::kNothingLeftText);
  EXPECT_EQ(session.Number(), 2);
  EXPECT_EQ(testing_support::ReadFile(Dir() + player::kWorkFileName), RebusContent(2));
  // The next action says what the game says again.
  session.game()->Type(U'c');
  ASSERT_TRUE(session.Typed());
  EXPECT_EQ(session.ResultText(), "");
}

TEST_F(SessionNumberTest, AFailedCopyRaisesAndLeavesTheRebus) {
  Install(3, RebusContent(1));
  Session session = Open();
  Search(session);
  // The copy of 0002 over a work file that became a folder fails.
  std::filesystem::remove(FsPath(Dir() + player::kWorkFileName));
  std::filesystem::create_directory(FsPath(Dir() + player::kWorkFileName));
  EXPECT_THROW(session.OpenNext(), platform::Failure);
  EXPECT_EQ(session.Number(), 1);
  // As the window runs it: caught there, and said under the boxes.
  EXPECT_FALSE(session.PressNext());
  EXPECT_EQ(session.Number(), 1);
  EXPECT_EQ(session.ResultText().rfind(player::kNextFailedLead, 0), 0u) << session.ResultText();
  EXPECT_GT(session.ResultText().size(), std::string(player::kNextFailedLead).size());
}

}  // namespace
