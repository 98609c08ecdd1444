/*
 * Checks the text form of the player's progress record in both directions: FormatProgress writes a
 * record, and ParseProgress gives back a status together with the record. One sample record and
 * its exact text serve several of the tests, so a change to either has to be made in both. Other
 * tests change that text, or build one from a head line, entry lines and a closing count, to tell
 * apart texts that are read, come from a newer version or are damaged. The last test checks that
 * IsKeepable refuses boxes that the text could not carry.
 */
#include "player/progress_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;
using player::ReadProgress;
using Status = player::ReadProgress::Status;

player::ProgressRecord Sample() {
  player::ProgressRecord record;
  // A small key, so that the text shows it padded with zeros to 16 digits.
  player::RebusProgress& unfinished = record[0xff];
  unfinished.opened = 1797400000;
  unfinished.updated = 1797400300;
  // Four boxes, the third of them empty: a null character here, "_" in the text. The 1 is a
  // position counted from 0, so the given letter is the A.
  unfinished.boxes = {U"CA\0À"s, {1}};
  player::RebusProgress& solved = record[0x0123456789abcdef];
  solved.opened = 1797300000;
  solved.solved = 1797300500;
  solved.aids = 2;
  return record;
}

// Fields still at zero or empty are left out of a line, and the count after "end" is the number of
// entry lines.
constexpr char kSampleText[] =
    "vozzalini-progress 2\n"
    "00000000000000ff opened=1797400000 updated=1797400300 boxes=CA_À given=1\n"
    "0123456789abcdef opened=1797300000 solved=1797300500 aids=2\n"
    "end 2\n";

TEST(ProgressFile, WritesTheDocumentedForm) {
  EXPECT_EQ(player::FormatProgress(Sample()), kSampleText);
  // An empty record still has its head and its end line, so it cannot be mistaken for a file cut
  // short.
  EXPECT_EQ(player::FormatProgress({}), "vozzalini-progress 2\nend 0\n");
}

TEST(ProgressFile, ReadsBackWhatItWrites) {
  player::ProgressRecord record = Sample();
  // The largest key there is, 16 times the digit f.
  player::RebusProgress& full = record[~0ull];
  // Every field is set, at its edges where it has one: 4096 aids and number 9999 are the greatest
  // accepted, as 4097 and 10000 are damage below. The boxes begin and end with an empty one, both
  // marked as given, and hold a character of four bytes in UTF-8.
  full = {.opened = 1,
          .updated = 2,
          .boxes = {U"\0ÈZ\U0001F600\0"s, {0, 2, 4}},
          .shown = 3,
          .solved = 4,
          .aids = 4096,
          .number = 9999};
  // Indexing alone creates the entry, so its line is a bare key without fields, and that must read
  // back too.
  record[0];  // opened with no moment known
  const ReadProgress read = player::ParseProgress(player::FormatProgress(record));
  EXPECT_EQ(read.status, Status::kRead);
  EXPECT_EQ(read.record, record);
}

// The rebus's number came after the first records: a line with it is read by this program, and
// a record written before it reads as it did.
TEST(ProgressFile, TheNumberIsTheLastFieldAndMayBeMissing) {
  player::ProgressRecord record = Sample();
  record[0xff].number = 12;
  const std::string text = player::FormatProgress(record);
  EXPECT_NE(text.find(" given=1 number=12\n"), std::string::npos) << text;
  EXPECT_EQ(player::ParseProgress(text).record, record);
  // Zero stands for no number, which is what a line without the field gives.
  EXPECT_EQ(player::ParseProgress(kSampleText).record.find(0xff)->second.number, 0);
}

TEST(ProgressFile, WindowsLineEndingsReadTheSame) {
  std::string text;
  for (const char c : std::string(kSampleText)) {
    // Puts a carriage return before each line feed, the closing line's included.
    if (c == '\n') text += '\r';
    text += c;
  }
  const ReadProgress read = player::ParseProgress(text);
  EXPECT_EQ(read.status, Status::kRead);
  EXPECT_EQ(read.record, Sample());
}

TEST(ProgressFile, ARebusListedTwiceIsMerged) {
  const ReadProgress read = player::ParseProgress(
      "vozzalini-progress 2\n"
      "00000000000000ff opened=50 solved=90 aids=1\n"
      "00000000000000ff opened=40 shown=95\n"
      "end 2\n");
  ASSERT_EQ(read.status, Status::kRead);
  ASSERT_EQ(read.record.size(), 1u);
  // The earlier opening wins, 40 over 50; shown comes from the second line, solved and its aids
  // from the first.
  EXPECT_EQ(read.record.at(0xff),
            (player::RebusProgress{
                .opened = 40, .updated = 0, .boxes = {}, .shown = 95, .solved = 90, .aids = 1}));
}

// A record of version 1, before the rebuses' numbers, reads as it did; the next save writes it
// as this version, which a player of version 1 leaves alone rather than take for damage.
TEST(ProgressFile, AnEarlierVersionIsReadAndWrittenAsThisOne) {
  std::string text = kSampleText;
  // The first match is the version in the head line; "end 2" would match as well but comes later.
  text.replace(text.find(" 2\n"), 3, " 1\n");
  const ReadProgress read = player::ParseProgress(text);
  EXPECT_EQ(read.status, Status::kRead);
  EXPECT_EQ(read.record, Sample());
  // The record is complete, but its text differs from what FormatProgress would now write, and
  // this flag is how a caller can tell.
  EXPECT_FALSE(read.as_written);
  EXPECT_EQ(player::FormatProgress(read.record), kSampleText);
}

TEST(ProgressFile, ALaterVersionIsToldApart) {
  // The version is compared as a number, 27 as well as 3, and decides before the rest is looked
  // at: neither text has an end line, yet neither counts as damaged.
  for (const char* text : {"vozzalini-progress 3\n", "vozzalini-progress 27\nanything\n"}) {
    const ReadProgress read = player::ParseProgress(text);
    EXPECT_EQ(read.status, Status::kNewer) << text;
    EXPECT_TRUE(read.record.empty());
  }
}

TEST(ProgressFile, AnythingElseIsDamagedAndReadsAsNothing) {
  const std::string head = "vozzalini-progress 2\n";
  // A sound entry: between the head and "end 1" it makes a valid file, so the cases built on it
  // fail for the fault they add.
  const std::string line = "00000000000000ff opened=5";
  // Together these fix the grammar: one blank between fields, fields in one order and at most
  // once, plain decimal numbers above zero that fit their type, and given positions that rise
  // strictly and lie inside the boxes. At most 4096 boxes are allowed. The s suffix on the last
  // text keeps its null byte and what follows; without it the string would end there and repeat an
  // earlier case.
  const std::string cases[] = {
      "",
      "\n",
      "vozzalini-progress 2",
      "vozzalini-progress 2\n",  // cut short: no end
      "vozzalini-progress 0\nend 0\n",
      "vozzalini-progress x\nend 0\n",
      "VOZZALINI-PROGRESS 2\nend 0\n",
      "vozzalini-progress 2\nend 0",    // no last line ending
      "vozzalini-progress 2\nend 1\n",  // a line missing
      head + line + "\nend 0\n",
      head + line + "\nend 2\n",
      head + line + "\nend 1\ngarbage\n",
      head + "00000000000000FF opened=5\nend 1\n",  // capitals
      head + "0000000000000ff opened=5\nend 1\n",   // 15 digits
      head + "00000000000000fg opened=5\nend 1\n",
      head + line + " \nend 1\n",  // a blank at the end
      head + "00000000000000ff \nend 1\n",
      head + "00000000000000ff  opened=5\nend 1\n",
      head + "00000000000000ff opened=0\nend 1\n",  // zero is never written
      head + "00000000000000ff opened=-5\nend 1\n",
      head + "00000000000000ff opened=+5\nend 1\n",
      head + "00000000000000ff opened=99999999999999999999\nend 1\n",
      head + "00000000000000ff opened=5 opened=6\nend 1\n",
      head + "00000000000000ff solved=5 opened=6\nend 1\n",  // out of order
      head + "00000000000000ff colour=5\nend 1\n",
      head + "00000000000000ff number=10000\nend 1\n",  // past the last rebus file
      head + "00000000000000ff number=12 boxes=AB\nend 1\n",
      head + "00000000000000ff opened\nend 1\n",
      head + "00000000000000ff solved=9 aids=4097\nend 1\n",
      head + "00000000000000ff aids=2\nend 1\n",  // aids without a solve
      head + "00000000000000ff boxes=\nend 1\n",
      head + "00000000000000ff boxes=A b\nend 1\n",
      head + "00000000000000ff boxes=A,B\nend 1\n",
      head + "00000000000000ff boxes=A\x01\nend 1\n",
      head + "00000000000000ff boxes=A\xc3\nend 1\n",         // cut in the middle of a letter
      head + "00000000000000ff boxes=A\xc0\x80\nend 1\n",     // overlong
      head + "00000000000000ff boxes=\xed\xa0\x80\nend 1\n",  // a surrogate
      head + "00000000000000ff boxes=" + std::string(4097, 'A') + "\nend 1\n",
      head + "00000000000000ff given=0\nend 1\n",           // no boxes to give
      head + "00000000000000ff boxes=AB given=2\nend 1\n",  // outside
      head + "00000000000000ff boxes=AB given=1,0\nend 1\n",
      head + "00000000000000ff boxes=AB given=1,1\nend 1\n",
      head + "00000000000000ff boxes=AB given=\nend 1\n",
      head + "00000000000000ff boxes=AB given=0,\nend 1\n",
      head + "00000000000000ff given=0 boxes=AB\nend 1\n",
      "\xef\xbb\xbfvozzalini-progress 2\nend 0\n",
      "vozzalini-progress 2\n\0end 0\n"s,
  };
  for (const std::string& text : cases) {
    const ReadProgress read = player::ParseProgress(text);
    EXPECT_EQ(read.status, Status::kDamaged) << text;
    // One bad line empties the whole record, so a caller is not handed the half that was read
    // before it.
    EXPECT_TRUE(read.record.empty()) << text;
  }
}

// A typed "_" would read back as an empty box, and blanks, commas and control characters in boxes
// are damage to ParseProgress, so such letters have to be refused before they are written.
TEST(ProgressFile, KeepableBoxesAreThoseTheFileHolds) {
  struct Case {
    player::BoxesSnapshot boxes;
    bool keepable;
  };
  // No boxes at all are keepable although "boxes=" is damage, because the field is then left out.
  // For two boxes the positions 0 and 1 are valid, so 2 and -1 fall outside.
  const Case cases[] = {
      {{U""s, {}}, true},
      {{U"A\0È"s, {0, 2}}, true},
      {{U"A_"s, {}}, false},
      {{U"A B"s, {}}, false},
      {{U"A,"s, {}}, false},
      {{U"A\n"s, {}}, false},
      {{U"AB"s, {2}}, false},
      {{U"AB"s, {-1}}, false},
      {{U"AB"s, {1, 0}}, false},
      {{U"AB"s, {1, 1}}, false},
      {{std::u32string(4097, U'A'), {}}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(player::IsKeepable(c.boxes), c.keepable)
        << c.boxes.letters.size() << " boxes, " << c.boxes.given.size() << " given";
  }
}

}  // namespace
