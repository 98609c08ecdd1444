#include "player/progress_store.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>

#include "platform/calendar.h"
#include "platform/own_path.h"
#include "platform/path.h"
#include "player/progress_file.h"
#include "player/progress_texts.h"
#include "tests/platform/folder_listing.h"
#include "tests/player/child_process.h"
#include "tests/support/files.h"
#include "tests/support/fs_path.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::string_literals;
using player::ProgressStore;
using testing_support::NamesIn;
using testing_support::ReadFile;
using testing_support::WriteFile;

// "progress.txt.damaged-" and the local date and time, YYYYMMDD-HHMMSS. Checked by hand: GCC
// 12 warns falsely inside std::regex in the sanitizers' build.
bool IsDamagedName(const std::string& name) {
  const std::string head = "progress.txt.damaged-";
  if (name.size() != head.size() + 15 || name.compare(0, head.size(), head) != 0) return false;
  for (std::size_t i = head.size(); i < name.size(); ++i) {
    const bool dash = i == head.size() + 8;
    if (dash != (name[i] == '-')) return false;
    if (!dash && !std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  }
  return true;
}

// A clock the test moves: 2026-12-16 21:30:05 UTC, a second on at each reading.
struct TestClock {
  std::int64_t now = 1797456605;
  ProgressStore::Clock Reader() {
    return [this] { return now++; };
  }
};

class ProgressStoreTest : public ::testing::Test {
 protected:
  // A data folder that does not exist yet, a level below the temporary one.
  std::string Folder() const { return dir_.path() + "vozzalini" + platform::kPathSeparator; }
  std::string RecordFile() const { return Folder() + player::kProgressFileName; }
  ProgressStore Open() { return ProgressStore(Folder(), clock_.Reader()); }

  testing_support::TempDir dir_;
  TestClock clock_;
};

TEST_F(ProgressStoreTest, AFreshFolderStartsEmptyAndKeepsWhatIsSaved) {
  ProgressStore first = Open();
  EXPECT_TRUE(first.record().empty());
  EXPECT_EQ(first.TallyText(), "RISOLTI 0");
  EXPECT_EQ(first.TakeStatus(), "");
  first.Opened(7);
  first.Keep(7, {U"C\0S\0"s, {2}});
  ASSERT_TRUE(first.Save());
  ProgressStore second = Open();
  ASSERT_TRUE(second.Find(7));
  EXPECT_EQ(second.Find(7)->boxes, (player::BoxesSnapshot{U"C\0S\0"s, {2}}));
  EXPECT_FALSE(second.Find(8));
  EXPECT_EQ(second.record(), first.record());
  EXPECT_EQ(player::ParseProgress(ReadFile(RecordFile())).record, first.record());
}

// A record opened is looked at before it is read in full: the rebus on screen and the tally
// come straight from the file's text. Whatever the file's form, they are what the whole
// record read gives, and so is everything after.
TEST_F(ProgressStoreTest, WhatAnOpenedRecordTellsIsWhatTheWholeRecordHolds) {
  const std::string a = "00000000000000a1";
  const std::string b = "00000000000000b2";
  const std::string c = "0c00000000000000";
  const std::string a_line = a + " opened=5 updated=6 boxes=CA_A given=1\n";
  const std::string b_line = b + " opened=5 updated=7 solved=8 aids=1 boxes=SOLE number=12\n";
  const std::string c_line = c + " opened=2 updated=3 shown=4 boxes=MARE\n";
  const struct {
    const char* form;
    std::string text;
  } kRecords[] = {
      {"as written", "vozzalini-progress 2\n" + a_line + b_line + c_line + "end 3\n"},
      {"an editor's line endings",
       "vozzalini-progress 2\r\n" + a + " opened=5 boxes=CASA\r\n" + c_line + "end 2\r\n"},
      {"an earlier version", "vozzalini-progress 1\n" + a_line + c_line + "end 2\n"},
      {"out of order", "vozzalini-progress 2\n" + c_line + a_line + b_line + "end 3\n"},
      {"a rebus twice", "vozzalini-progress 2\n" + a_line + a + " opened=4 updated=9 boxes=CASA\n" +
                            b_line + "end 3\n"},
      {"one rebus", "vozzalini-progress 2\n" + b_line + "end 1\n"},
      {"no rebus", "vozzalini-progress 2\nend 0\n"},
  };
  for (const auto& record : kRecords) {
    SCOPED_TRACE(record.form);
    std::filesystem::create_directories(testing_support::FsPath(Folder()));
    WriteFile(RecordFile(), record.text);
    const player::ReadProgress whole = player::ParseProgress(record.text);
    ASSERT_EQ(whole.status, player::ReadProgress::Status::kRead);
    ProgressStore store = Open();
    for (const player::RebusKey key : {0xa1ull, 0xb2ull, 0x0c00000000000000ull, 0xa2ull, 0xcull}) {
      const auto at = whole.record.find(key);
      EXPECT_EQ(store.Find(key), at == whole.record.end()
                                     ? std::nullopt
                                     : std::optional<player::RebusProgress>(at->second))
          << std::hex << key;
    }
    EXPECT_EQ(store.TallyText(), player::TallyText(player::CountTally(whole.record)));
    EXPECT_EQ(store.TakeStatus(), "");
    EXPECT_EQ(store.record(), whole.record);
    store.Keep(0xd4, {U"DADO"s, {}});
    ASSERT_TRUE(store.Save());
    const player::ProgressRecord saved = player::ParseProgress(ReadFile(RecordFile())).record;
    EXPECT_EQ(saved.size(), whole.record.size() + 1);
    for (const auto& [key, rebus] : whole.record) EXPECT_EQ(saved.find(key)->second, rebus);
  }
}

// Another player's save while this one's record still waits in its text: both are kept.
TEST_F(ProgressStoreTest, ARecordStillInItsTextMergesWhatAnotherPlayerSaved) {
  ProgressStore first = Open();
  first.Keep(1, {U"UNO"s, {}});
  first.Solved(2, 0);
  ASSERT_TRUE(first.Save());
  ProgressStore mine = Open();
  ProgressStore theirs = Open();
  theirs.Solved(3, 1);
  ASSERT_TRUE(theirs.Save());
  EXPECT_EQ(mine.TallyText(), "RISOLTI 1");
  mine.Refresh();
  EXPECT_EQ(mine.TallyText(), "RISOLTI 2 (1 CON AIUTI)");
  EXPECT_EQ(mine.Find(1)->boxes.letters, U"UNO");
  mine.Shown(4);
  ASSERT_TRUE(mine.Save());
  EXPECT_EQ(player::ParseProgress(ReadFile(RecordFile())).record.size(), 4u);
}

TEST_F(ProgressStoreTest, ARebusSolvedBeforeOpensWithItsDateAndAids) {
  ProgressStore first = Open();
  first.Opened(7);
  EXPECT_EQ(ProgressStore::OpeningText(*first.Find(7)), "");
  first.Solved(7, 2);
  const std::int64_t solved_at = first.Find(7)->solved;
  first.Solved(7, 0);  // solving it again changes nothing
  ASSERT_TRUE(first.Save());
  const ProgressStore second = Open();
  EXPECT_EQ(ProgressStore::OpeningText(*second.Find(7)),
            player::AlreadySolvedText(platform::LocalTimeOf(solved_at), 2));
  EXPECT_EQ(second.TallyText(), "RISOLTI 1 (1 CON AIUTI)");
}

TEST_F(ProgressStoreTest, ShownThenTypedInCountsAsShown) {
  ProgressStore store = Open();
  store.Opened(7);
  store.Shown(7);
  store.Solved(7, 0);
  ASSERT_TRUE(store.Save());
  const ProgressStore again = Open();
  EXPECT_EQ(again.TallyText(), "RISOLTI 0 · MOSTRATI 1");
  EXPECT_EQ(ProgressStore::OpeningText(*again.Find(7)),
            player::AlreadyShownText(platform::LocalTimeOf(again.Find(7)->shown)));
}

TEST_F(ProgressStoreTest, BoxesTheFileCannotHoldAreNotKept) {
  ProgressStore store = Open();
  store.Keep(7, {U"AB"s, {}});
  store.Keep(7, {U"A B"s, {}});
  store.Keep(7, {U"AB"s, {5}});
  EXPECT_EQ(store.Find(7)->boxes, (player::BoxesSnapshot{U"AB"s, {}}));
  EXPECT_TRUE(store.Save());
}

TEST_F(ProgressStoreTest, ADamagedRecordIsMovedAsideKeptAndReportedOnce) {
  std::filesystem::create_directories(testing_support::FsPath(Folder()));
  const std::string damaged = "vozzalini-progress 2\n00000000000000ff opened=";
  WriteFile(RecordFile(), damaged);
  ProgressStore store = Open();
  EXPECT_TRUE(store.record().empty());
  EXPECT_EQ(store.TakeStatus(), player::kDamagedRecordStatus);
  EXPECT_EQ(store.TakeStatus(), "");
  std::set<std::string> names = NamesIn(Folder());
  names.erase(player::kProgressLockName);
  ASSERT_EQ(names.size(), 1u);
  const std::string aside = *names.begin();
  EXPECT_TRUE(IsDamagedName(aside)) << aside;
  EXPECT_EQ(ReadFile(Folder() + aside), damaged);
  // Play goes on with a fresh record; the one put aside stays.
  store.Solved(9, 0);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(ReadFile(Folder() + aside), damaged);
  EXPECT_EQ(Open().TallyText(), "RISOLTI 1");
  EXPECT_EQ(store.TakeStatus(), "");
}

TEST_F(ProgressStoreTest, ARecordDamagedWhileOpenIsMovedAsideAtTheNextSave) {
  ProgressStore store = Open();
  store.Solved(1, 0);
  ASSERT_TRUE(store.Save());
  WriteFile(RecordFile(), "not a record\n");
  store.Solved(2, 0);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(store.TakeStatus(), player::kDamagedRecordStatus);
  EXPECT_EQ(Open().TallyText(), "RISOLTI 2");
  std::set<std::string> names = NamesIn(Folder());
  EXPECT_EQ(names.size(), 3u);  // the record, its lock and the damaged one
}

TEST_F(ProgressStoreTest, TwoDamagedRecordsAreBothKept) {
  std::filesystem::create_directories(testing_support::FsPath(Folder()));
  for (const char* damaged : {"first\n", "second\n"}) {
    WriteFile(RecordFile(), damaged);
    ProgressStore store = Open();
    EXPECT_EQ(store.TakeStatus(), player::kDamagedRecordStatus);
  }
  std::set<std::string> contents;
  for (const std::string& name : NamesIn(Folder())) {
    if (name != player::kProgressLockName) contents.insert(ReadFile(Folder() + name));
  }
  EXPECT_EQ(contents, (std::set<std::string>{"first\n", "second\n"}));
}

// A file where the data folder should be: nothing can be written inside it, whoever runs the
// test, root included.
TEST_F(ProgressStoreTest, AFolderThatCannotBeWrittenLetsPlayGoOnAndSaysSoOnce) {
  const std::string blocked = dir_.path() + "blocked";
  WriteFile(blocked, "a file");
  ProgressStore store(blocked + platform::kPathSeparator, clock_.Reader());
  EXPECT_EQ(store.TakeStatus(), player::kCannotKeepStatus);
  store.Opened(7);
  store.Keep(7, {U"A\0"s, {}});
  store.Solved(7, 1);
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(store.TakeStatus(), "");
  EXPECT_EQ(store.TallyText(), "RISOLTI 1 (1 CON AIUTI)");
  EXPECT_EQ(ReadFile(blocked), "a file");
}

TEST_F(ProgressStoreTest, NoFolderAtAllKeepsNothingAndSaysSo) {
  ProgressStore store("", clock_.Reader());
  EXPECT_EQ(store.TakeStatus(), player::kCannotKeepStatus);
  store.Solved(7, 0);
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(store.TallyText(), "RISOLTI 1");
}

TEST_F(ProgressStoreTest, ARecordOfALaterVersionIsLeftAlone) {
  std::filesystem::create_directories(testing_support::FsPath(Folder()));
  const std::string later = "vozzalini-progress 3\nwhatever it holds\n";
  WriteFile(RecordFile(), later);
  ProgressStore store = Open();
  EXPECT_EQ(store.TakeStatus(), player::kCannotKeepStatus);
  store.Solved(7, 0);
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(ReadFile(RecordFile()), later);
  EXPECT_EQ(NamesIn(Folder()),
            (std::set<std::string>{player::kProgressFileName, player::kProgressLockName}));
}

// Damaged on opening, then unable to write: the window is told both, in the order they came.
TEST_F(ProgressStoreTest, TwoStatusesBeforeTheWindowTakesOneAreBothKept) {
  std::filesystem::create_directories(testing_support::FsPath(Folder()));
  WriteFile(RecordFile(), "vozzalini-progress 2\n00000000000000ff opened=");
  ProgressStore store = Open();
  // A folder in place of the lock: no lock can be taken, whoever runs the test.
  const auto lock = testing_support::FsPath(Folder() + player::kProgressLockName);
  std::filesystem::remove(lock);
  std::filesystem::create_directory(lock);
  store.Solved(7, 0);
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(store.TakeStatus(), player::kDamagedRecordStatus);
  EXPECT_EQ(store.TakeStatus(), player::kCannotKeepStatus);
  EXPECT_EQ(store.TakeStatus(), "");
}

// A folder where the record should be: something is there that no one can read as a file,
// root included. It is not damaged, so it stays, and nothing is written over it.
TEST_F(ProgressStoreTest, ARecordThatCannotBeReadStaysWhereItIsAndIsSaidSo) {
  const std::string unreadable = RecordFile();
  std::filesystem::create_directories(testing_support::FsPath(unreadable));
  WriteFile(unreadable + platform::kPathSeparator + "inside", "kept");
  ProgressStore store = Open();
  EXPECT_EQ(store.TakeStatus(), player::kCannotReadStatus);
  EXPECT_TRUE(store.record().empty());
  store.Opened(7);
  store.Solved(7, 0);
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(store.TakeStatus(), "");
  EXPECT_EQ(store.TallyText(), "RISOLTI 1");
  EXPECT_EQ(NamesIn(Folder()),
            (std::set<std::string>{player::kProgressFileName, player::kProgressLockName}));
  EXPECT_EQ(ReadFile(unreadable + platform::kPathSeparator + "inside"), "kept");
}

// What Find gave stays what it was when rebuses are added to the record after it.
TEST_F(ProgressStoreTest, AFoundRebusStaysAsFoundWhileOthersAreAdded) {
  ProgressStore store = Open();
  for (const player::RebusKey key : {10, 30, 40}) {
    store.Keep(key, {std::u32string(1, static_cast<char32_t>(U'A' + key / 10)), {}});
  }
  const auto found = store.Find(30);
  ASSERT_TRUE(found);
  for (const player::RebusKey key : {20, 25, 5}) store.Opened(key);
  EXPECT_EQ(found->boxes, (player::BoxesSnapshot{U"D"s, {}}));
}

TEST_F(ProgressStoreTest, TwoStoresOpenAtOnceKeepBothSolves) {
  ProgressStore one = Open();
  ProgressStore two = Open();
  one.Solved(1, 0);
  ASSERT_TRUE(one.Save());
  two.Solved(2, 3);
  ASSERT_TRUE(two.Save());
  EXPECT_EQ(two.TallyText(), "RISOLTI 2 (1 CON AIUTI)");
  ASSERT_TRUE(one.Save());
  EXPECT_EQ(one.record(), two.record());
  EXPECT_EQ(Open().TallyText(), "RISOLTI 2 (1 CON AIUTI)");
}

// Whichever way a save makes its text (the whole record, or the changed lines in the text
// last written), the file is the whole record written out, through changes of this store, of
// another one, and of an editor that wrote the file in its own way.
TEST_F(ProgressStoreTest, EverySaveWritesTheWholeRecord) {
  ProgressStore one = Open();
  ProgressStore two = Open();
  const auto file_holds_record_of = [this](ProgressStore& store) {
    const std::string text = ReadFile(RecordFile());
    EXPECT_EQ(text, player::FormatProgress(store.record()));
    EXPECT_EQ(player::ParseProgress(text).record, store.record());
  };
  for (const player::RebusKey key : {50, 10, 90, 30, 70}) {
    one.Opened(key);
    one.Keep(key, {U"AB\0"s, {1}});
    ASSERT_TRUE(one.Save());
    file_holds_record_of(one);
  }
  one.Solved(30, 1);
  one.Opened(5);
  one.Opened(95);
  ASSERT_TRUE(one.Save());
  file_holds_record_of(one);
  two.Solved(60, 0);
  ASSERT_TRUE(two.Save());
  file_holds_record_of(two);
  one.Shown(90);
  ASSERT_TRUE(one.Save());
  file_holds_record_of(one);
  EXPECT_EQ(one.record().size(), 8u);
  // An editor's save: line endings "\r\n" and a number with a 0 in front.
  std::string edited;
  for (const char c : ReadFile(RecordFile())) edited += c == '\n' ? "\r\n" : std::string(1, c);
  // One character, not a literal: inserting a literal makes GCC 12 warn falsely at -O3.
  edited.insert(edited.find("opened=") + 7, 1, '0');
  WriteFile(RecordFile(), edited);
  ProgressStore three = Open();
  three.Keep(10, {U"ABC"s, {}});
  ASSERT_TRUE(three.Save());
  file_holds_record_of(three);
  EXPECT_EQ(three.record().size(), 8u);
}

// Two players as two processes, each solving its own rebuses and saving after every step;
// without the lock and the merge one would overwrite the other's solves.
TEST_F(ProgressStoreTest, TwoProcessesWritingAtOnceKeepEverySolve) {
  const std::string own = platform::OwnExecutablePath();
  const std::string writer = own.substr(0, own.find_last_of("\\/") + 1) + "progress_writer" +
                             (own.ends_with(".exe") ? ".exe" : "");
  constexpr int kEach = 40;
  {
    testing_support::ChildProcess first(writer, {Folder(), "1000", std::to_string(kEach)});
    testing_support::ChildProcess second(writer, {Folder(), "2000", std::to_string(kEach)});
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_EQ(second.Wait(), 0);
  }
  ProgressStore store = Open();
  EXPECT_EQ(store.TakeStatus(), "");
  const player::Tally tally = player::CountTally(store.record());
  EXPECT_EQ(tally.solved, 2 * kEach);
  for (int i = 0; i < kEach; ++i) {
    for (const player::RebusKey first : {1000, 2000}) {
      const auto rebus = store.Find(first + static_cast<player::RebusKey>(i));
      ASSERT_TRUE(rebus) << first + i;
      EXPECT_EQ(rebus->aids, i % 3);
      EXPECT_EQ(rebus->boxes, (player::BoxesSnapshot{U"AB"s, {}}));
    }
  }
}

}  // namespace
