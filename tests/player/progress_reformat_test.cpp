// A record written again after a few changes: only the changed rebuses' lines are made again,
// and the result is byte for byte what writing the whole record makes.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "player/progress_file.h"

namespace {

using namespace std::string_literals;

// Draws a rebus whose optional parts come and go independently, so that lines of many shapes turn
// up: opened only, with boxes, solved without boxes, or all of these.
player::RebusProgress Drawn(std::mt19937_64& draw) {
  player::RebusProgress rebus;
  rebus.opened = 1797000000 + static_cast<std::int64_t>(draw() % 1000);
  if (draw() % 2 == 0) {
    rebus.updated = rebus.opened + 5;
    // The first answer mixes an empty box with a letter outside ASCII, the second is all empty
    // boxes. Both have a box 1, so the given index below fits either.
    rebus.boxes.letters = draw() % 2 == 0 ? U"C\0SÀ"s : U"\0\0"s;
    if (draw() % 2 == 0) rebus.boxes.given = {1};
  }
  if (draw() % 3 == 0) {
    rebus.solved = rebus.opened + 9;
    rebus.aids = static_cast<int>(draw() % 3);
  }
  return rebus;
}

// Keys spread out so that new ones fall before, between and after the old.
player::ProgressRecord DrawnRecord(std::mt19937_64& draw, int rebuses) {
  player::ProgressRecord record;
  // Keys are multiples of 16 up to 15984. A key drawn twice overwrites its rebus, so the record
  // may hold fewer than asked for.
  for (int i = 0; i < rebuses; ++i) record[draw() % 1000 * 16] = Drawn(draw);
  return record;
}

TEST(ReformatProgress, MakesWhatWritingTheWholeRecordMakes) {
  // A fixed seed draws the same records at each run, so a failure can be repeated.
  std::mt19937_64 draw(11);
  for (int round = 0; round < 300; ++round) {
    const player::ProgressRecord before = DrawnRecord(draw, static_cast<int>(draw() % 40));
    const std::string written = player::FormatProgress(before);
    player::ProgressRecord after = before;
    std::vector<player::RebusKey> changed;
    // From none to four changes; none must give back the text as it was.
    const int changes = static_cast<int>(draw() % 5);
    for (int i = 0; i < changes; ++i) {
      // A rebus there already, or a new one.
      const player::RebusKey key = draw() % 2 == 0 && !before.empty()
                                       ? std::next(before.begin(), draw() % before.size())->first
                                       : draw() % 17000;
      // Replaces a rebus or adds one, and nothing is ever removed. New keys are drawn below 17000,
      // so some fall after the last old one.
      after[key] = Drawn(draw);
      changed.push_back(key);
    }
    // The same key may have been drawn twice, and in no order; the list is passed on ascending,
    // with each key once.
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    ASSERT_EQ(player::ReformatProgress(written, after, changed), player::FormatProgress(after))
        << written;
  }
}

TEST(ReformatProgress, AnUnchangedRecordIsWrittenAsBefore) {
  std::mt19937_64 draw(5);
  const player::ProgressRecord record = DrawnRecord(draw, 30);
  const std::string written = player::FormatProgress(record);
  EXPECT_EQ(player::ReformatProgress(written, record, {}), written);
  // The other extreme from the empty list above: every line is made again from an unchanged rebus,
  // and the text must still come out the same.
  const std::vector<player::RebusKey> all_keys = [&record] {
    std::vector<player::RebusKey> keys;
    for (const auto& [key, rebus] : record) keys.push_back(key);
    return keys;
  }();
  EXPECT_EQ(player::ReformatProgress(written, record, all_keys), written);
}

// Only a text exactly as FormatProgress makes it can be changed line by line.
TEST(ParseProgress, TellsATextWrittenAsThisProgramWritesIt) {
  const std::string head = "vozzalini-progress 2\n";
  struct Case {
    std::string text;
    bool as_written;
  };
  // Each of these texts can be read; the rows marked false differ from the written form only in
  // line endings, zeros in front, version, order of keys or a repeated key.
  const Case cases[] = {
      {head + "end 0\n", true},
      {head + "00000000000000ff opened=5 boxes=A_ given=0,1\n0000000000000100 opened=7\nend 2\n",
       true},
      {head + "00000000000000ff opened=5\r\nend 1\n", false},
      {"vozzalini-progress 2\r\nend 0\n", false},
      {"vozzalini-progress 01\nend 0\n", false},
      {"vozzalini-progress 1\nend 0\n", false},  // an older version: written anew
      {head + "end 00\n", false},
      {head + "00000000000000ff opened=05\nend 1\n", false},
      {head + "00000000000000ff solved=5 aids=01\nend 1\n", false},
      {head + "00000000000000ff boxes=AB given=01\nend 1\n", false},
      {head + "0000000000000100 opened=7\n00000000000000ff opened=5\nend 2\n", false},
      {head + "00000000000000ff opened=5\n00000000000000ff opened=5\nend 2\n", false},
  };
  for (const Case& c : cases) {
    const player::ReadProgress read = player::ParseProgress(c.text);
    // A form of its own is no damage: the text must still be read, and only as_written tells the
    // difference.
    ASSERT_EQ(read.status, player::ReadProgress::Status::kRead) << c.text;
    EXPECT_EQ(read.as_written, c.as_written) << c.text;
    if (read.as_written) {
      // This is what as_written promises: the record written out gives the very same bytes, so
      // unchanged lines can be kept from the text.
      EXPECT_EQ(player::FormatProgress(read.record), c.text);
    }
  }
}

}  // namespace
