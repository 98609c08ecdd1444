// The session finding its rebus's number without any window: the steps a window takes when
// idle, the number the record remembers, and none for a work file found nowhere.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/path.h"
#include "player/number_search.h"
#include "player/player_look.h"
#include "player/session.h"
#include "player/work_file.h"
#include "tests/support/files.h"
#include "tests/support/player_driver.h"
#include "tests/support/temp_dir.h"

namespace {

using player::Session;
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
  Session Open() {
    return Session(player::ReadWorkFile(Dir() + player::kWorkFileName),
                   player::ProgressStore(dir_.path() + "data" + platform::kPathSeparator), Dir());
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
  Session nowhere(testing_support::MakeRebus("DA S DA", "STRADA"),
                  player::ProgressStore(dir_.path() + "data" + platform::kPathSeparator));
  EXPECT_FALSE(nowhere.SearchingNumber());
  EXPECT_EQ(nowhere.Number(), std::nullopt);
}

}  // namespace
