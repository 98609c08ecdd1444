// The list of the user's rebuses without any window: the data folder read in steps into rows
// with their grades, their states from a real record and the counts for each grade; and the
// panel's choice and the session's calls that open the chosen rebus.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/calendar.h"
#include "platform/path.h"
#include "player/list_look.h"
#include "player/list_panel.h"
#include "player/list_texts.h"
#include "player/progress_store.h"
#include "player/progress_texts.h"
#include "player/rebus_list.h"
#include "player/session.h"
#include "player/work_file.h"
#include "tests/support/files.h"
#include "tests/support/fs_path.h"
#include "tests/support/temp_dir.h"

namespace {

using player::ListRowCells;
using testing_support::FsPath;
using testing_support::WriteFile;

constexpr char kFacile[] = "PARA D SO\n\n(8)\n---\nPARADISO\n";
constexpr char kMedio[] = "DA S DA\nNA S NA\n\n(6 6)\n---\nSTRADA STRANA\n";
// A moment of the record's clock, and the day the user's clock showed then.
constexpr std::int64_t kMoment = 1766000000;
const std::u32string kBegunBoxes{U'C', U'A', 0, 0};
std::string Day() { return player::DateText(platform::LocalTimeOf(kMoment)); }

std::string FileName(int number) {
  std::string digits = std::to_string(number);
  digits.insert(0, 4 - digits.size(), '0');
  return "vozzalino_" + digits + ".txt";
}

class RebusListTest : public ::testing::Test {
 protected:
  RebusListTest() { std::filesystem::create_directories(FsPath(Folder())); }

  std::string Install() const { return dir_.path() + "install" + platform::kPathSeparator; }
  std::string Folder() const { return Install() + "vozzalini" + platform::kPathSeparator; }
  std::string Data() const { return dir_.path() + "data" + platform::kPathSeparator; }
  void Put(int number, const std::string& bytes) const {
    WriteFile(Folder() + FileName(number), bytes);
  }
  // The folder of the cases below: graded rebuses, a copy of one under another number, files
  // that hold no rebus, ungraded ones, and past a gap a file the list never reaches.
  void MakeFolder() const {
    Put(1, kFacile);
    Put(2, kMedio);
    Put(3, std::string("\x89PNG\r\n\x1a\n\0\0", 10));
    Put(4, "DA S DA\n");
    Put(5, testing_support::RebusContent(5));
    Put(6, kFacile);
    Put(7, testing_support::RebusContent(7));
    Put(9, testing_support::RebusContent(9));
  }
  // The record: the FACILE rebus solved with two aids, the MEDIO one shown, 0005 begun.
  void MakeRecord() const {
    player::ProgressStore store(Data(), [] { return kMoment; });
    const auto key = [](const std::string& text) {
      const rebus::RebusFile file = rebus::ParseRebusFile(text);
      return player::KeyOfRebus(file.rebus.puzzle, file.rebus.solution);
    };
    store.Opened(key(kFacile));
    store.Solved(key(kFacile), 2);
    store.Opened(key(kMedio));
    store.Shown(key(kMedio));
    const player::RebusKey begun = key(testing_support::RebusContent(5));
    store.Opened(begun);
    store.Keep(begun, player::BoxesSnapshot{kBegunBoxes, {}});
    ASSERT_TRUE(store.Save());
  }
  static player::RebusList ReadAll(const std::string& install_dir) {
    player::RebusList list(install_dir);
    while (list.Step()) {
    }
    return list;
  }

  testing_support::TempDir dir_{"vozzalini-list"};
};

TEST_F(RebusListTest, RowsSayGradeAndStateFromTheRecordUpToTheFirstGap) {
  MakeFolder();
  MakeRecord();
  const player::RebusList list = ReadAll(Install());
  const player::ProgressStore record(Data());
  const std::string solved = "RISOLTO IL " + Day() + " CON 2 AIUTI";
  const std::vector<std::string> expected = {
      "0001 \u00b7 FACILE \u00b7 " + solved,
      "0002 \u00b7 MEDIO \u00b7 MOSTRATO IL " + Day(),
      "0003 \u00b7 FILE ILLEGGIBILE",
      "0004 \u00b7 NESSUN REBUS DA INDOVINARE",
      "0005 \u00b7 INIZIATO",
      // The same rebus under another number is the same rebus.
      "0006 \u00b7 FACILE \u00b7 " + solved,
      "0007 \u00b7 NUOVO",
  };
  std::vector<std::string> rows;
  for (const player::ListedRebus& row : list.rows()) {
    rows.push_back(player::RowText(player::RowCells(row, record)));
  }
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(player::CountsText(player::CountByGrade(list.rows(), record), false),
            "FACILE 2 di 2 \u00b7 MEDIO 0 di 1 \u00b7 DIFFICILE 0 di 0");
  // Each cell in its colour: the grade's, and the state's.
  const ListRowCells first = player::RowCells(list.rows()[0], record);
  EXPECT_EQ(first.grade_colour, player::look::GradeColour(rebus::Grade::kFacile));
  EXPECT_EQ(first.state_colour, player::look::kSolvedColour);
  EXPECT_EQ(player::RowCells(list.rows()[2], record).state_colour, player::look::kWrongColour);
  EXPECT_EQ(player::RowCells(list.rows()[2], record).grade, "");
}

TEST_F(RebusListTest, ASolveWithOneAidAndAnEmptyRecord) {
  Put(1, kFacile);
  {
    player::ProgressStore store(Data(), [] { return kMoment; });
    const rebus::RebusFile file = rebus::ParseRebusFile(kFacile);
    const player::RebusKey key = player::KeyOfRebus(file.rebus.puzzle, file.rebus.solution);
    store.Opened(key);
    store.Solved(key, 1);
    ASSERT_TRUE(store.Save());
  }
  const player::RebusList list = ReadAll(Install());
  ASSERT_EQ(list.rows().size(), 1u);
  EXPECT_EQ(player::RowCells(list.rows()[0], player::ProgressStore(Data())).state,
            "RISOLTO IL " + Day() + " CON 1 AIUTO");
  const player::ProgressStore empty(dir_.path() + "none" + platform::kPathSeparator);
  EXPECT_EQ(player::RowCells(list.rows()[0], empty).state, "NUOVO");
  EXPECT_EQ(player::CountsText(player::CountByGrade(list.rows(), empty), false),
            "FACILE 0 di 1 \u00b7 MEDIO 0 di 0 \u00b7 DIFFICILE 0 di 0");
}

// With no time for more, a step reads one file: the rows come one at a time, the counts say
// they are still counting, and the step after the last file ends the reading.
TEST_F(RebusListTest, ReadInStepsThatTheClockBounds) {
  MakeFolder();
  player::RebusList list(Install());
  const player::ProgressStore record(Data());
  EXPECT_EQ(player::CountsText(player::CountByGrade(list.rows(), record), !list.Done()),
            "CONTEGGIO IN CORSO: FACILE 0 di 0 \u00b7 MEDIO 0 di 0 \u00b7 DIFFICILE 0 di 0");
  for (std::size_t read = 1; read <= 7; ++read) {
    EXPECT_TRUE(list.Step(std::chrono::seconds(0)));
    EXPECT_EQ(list.rows().size(), read);
  }
  EXPECT_FALSE(list.Done());
  EXPECT_FALSE(list.Step(std::chrono::seconds(0)));
  EXPECT_TRUE(list.Done());
  EXPECT_EQ(list.rows().size(), 7u);
  // A step with time to spare reads on to the end.
  player::RebusList whole(Install());
  EXPECT_FALSE(whole.Step(std::chrono::hours(1)));
  EXPECT_EQ(whole.rows().size(), 7u);
}

TEST_F(RebusListTest, NoFolderNoRows) {
  struct Case {
    const char* name;
    std::string install_dir;
  };
  const Case cases[] = {{"no installation", ""},
                        {"no data folder", dir_.path() + "elsewhere" + platform::kPathSeparator},
                        {"an empty folder", Install()},
                        {"0001 missing", Install()}};
  Put(2, kFacile);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player::RebusList list(c.install_dir);
    EXPECT_FALSE(list.Step());
    EXPECT_TRUE(list.Done());
    EXPECT_TRUE(list.rows().empty());
  }
}

// The choice waits for the rebus on screen's row; it moves within the rows, and only a row with
// a rebus gives one to open; rows are taken only while the panel is open.
TEST_F(RebusListTest, ThePanelsChoice) {
  MakeFolder();
  player::ListPanel panel(Install());
  EXPECT_TRUE(panel.Read());
  EXPECT_TRUE(panel.rows().empty()) << "read while closed";
  panel.Open(5);
  while (panel.Read()) {
    // Never the first row while the fifth is awaited.
    EXPECT_EQ(panel.Chosen(),
              panel.rows().size() >= 5 ? std::optional<std::size_t>(4) : std::nullopt);
    std::this_thread::yield();
  }
  EXPECT_EQ(panel.rows().size(), 7u);
  EXPECT_EQ(panel.Chosen(), 4u);
  EXPECT_EQ(panel.ChosenRebus(), 5);
  struct Move {
    int by;
    std::size_t row;
    std::optional<int> rebus;
  };
  for (const Move& move : {Move{-2, 2, std::nullopt}, Move{-1, 1, 2}, Move{-10, 0, 1},
                           Move{3, 3, std::nullopt}, Move{100, 6, 7}}) {
    panel.MoveChoice(move.by);
    EXPECT_EQ(panel.Chosen(), move.row) << move.by;
    EXPECT_EQ(panel.ChosenRebus(), move.rebus) << move.by;
  }
  panel.Choose(40);
  EXPECT_EQ(panel.Chosen(), 6u) << "no such row";
  panel.Close();
  EXPECT_FALSE(panel.IsOpen());
  // Opened again on a rebus the folder does not hold: the choice stays where it was.
  panel.Open(std::nullopt);
  EXPECT_EQ(panel.Chosen(), 6u);
  player::ListPanel elsewhere(Install());
  elsewhere.Open(40);
  while (elsewhere.Read()) std::this_thread::yield();
  EXPECT_EQ(elsewhere.Chosen(), 0u);
  // Closed before the reading is over, or never opened: the window goes without waiting long.
  player::ListPanel dropped(Install());
  dropped.Open(std::nullopt);
  player::ListPanel unopened(Install());
  EXPECT_TRUE(unopened.Reading());
  player::ListPanel nowhere("");
  nowhere.Open(std::nullopt);
  EXPECT_FALSE(nowhere.Read());
  EXPECT_TRUE(nowhere.rows().empty());
}

class SessionListTest : public RebusListTest {
 protected:
  player::Session Open() const {
    return player::Session(player::ReadWorkFile(Install() + player::kWorkFileName),
                           player::ProgressStore(Data()), Install());
  }
  static void ReadList(player::Session& session) {
    while (session.ReadList()) std::this_thread::yield();
  }
};

// Enter on a row: its file copied over the work file and opened, its number known, the panel
// closed; a row with no rebus does nothing.
TEST_F(SessionListTest, TheChosenRebusOpensAsPROSSIMOOpensOne) {
  MakeFolder();
  MakeRecord();
  WriteFile(Install() + player::kWorkFileName, testing_support::RebusContent(7));
  player::Session session = Open();
  while (session.FindNumber()) {
  }
  ASSERT_EQ(session.Number(), 7);
  session.OpenList();
  EXPECT_TRUE(session.ListOpen());
  ReadList(session);
  EXPECT_EQ(session.list().Chosen(), 6u);
  EXPECT_EQ(session.ListCounts(), "FACILE 2 di 2 \u00b7 MEDIO 0 di 1 \u00b7 DIFFICILE 0 di 0");
  EXPECT_EQ(session.ListRow(4).state, "INIZIATO");

  session.MoveListChoice(-3);
  EXPECT_FALSE(session.PressOpenChosen()) << "0004 holds nothing to guess";
  EXPECT_TRUE(session.ListOpen());
  session.ChooseListRow(4);
  EXPECT_TRUE(session.PressOpenChosen());
  EXPECT_FALSE(session.ListOpen());
  EXPECT_EQ(session.Number(), 5);
  EXPECT_FALSE(session.SearchingNumber());
  EXPECT_EQ(testing_support::ReadFile(Install() + player::kWorkFileName),
            testing_support::RebusContent(5));
  ASSERT_TRUE(session.HasGame());
  EXPECT_EQ(session.game()->Snapshot().letters, kBegunBoxes) << "begun, it opens as left";

  // Opened again, the list is not read again, and the choice is the new rebus's row.
  session.OpenList();
  EXPECT_FALSE(session.list().Reading());
  EXPECT_EQ(session.list().Chosen(), 4u);
}

TEST_F(SessionListTest, AFailedCopyIsSaidAndTheRebusStays) {
  MakeFolder();
  WriteFile(Install() + player::kWorkFileName, testing_support::RebusContent(7));
  player::Session session = Open();
  while (session.FindNumber()) {
  }
  session.OpenList();
  ReadList(session);
  session.ChooseListRow(1);
  // The copy over a work file that became a folder fails.
  std::filesystem::remove(FsPath(Install() + player::kWorkFileName));
  std::filesystem::create_directory(FsPath(Install() + player::kWorkFileName));
  EXPECT_FALSE(session.PressOpenChosen());
  EXPECT_FALSE(session.ListOpen());
  EXPECT_EQ(session.Number(), 7);
  const std::string lead = player::OpenFailedLead(2);
  EXPECT_EQ(lead, "IMPOSSIBILE APRIRE IL REBUS 0002: ");
  EXPECT_EQ(session.ResultText().rfind(lead, 0), 0u) << session.ResultText();
  EXPECT_GT(session.ResultText().size(), lead.size());
}

}  // namespace
