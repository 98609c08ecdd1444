// The drawer's line breaks: a "sotto" pair is drawn with its lower line first in the answer and
// second on the page, and reads back so.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "generator/drawer.h"
#include "rebus/reader.h"
#include "rebus/spelling.h"

namespace {

using generator::ItemKind;

struct Answer {
  std::string letters;
  std::vector<int> lengths;
};

// Every drawing the drawer makes of the answer over many orders, as text, of those that hold a
// break of the kind.
std::vector<std::string> DrawingsWith(const Answer& answer, ItemKind kind) {
  std::vector<std::string> found;
  const generator::WordSet worn;
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    generator::Random random(seed);
    generator::Drawer drawer(answer.letters, answer.lengths, seed % 2 == 0, random, worn);
    const auto items = drawer.Draw();
    if (!items || std::none_of(items->begin(), items->end(),
                               [&](const generator::Item& item) { return item.kind == kind; }))
      continue;
    const std::string text = generator::PuzzleText(*items, drawer);
    if (std::find(found.begin(), found.end(), text) == found.end()) found.push_back(text);
  }
  return found;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n')
      lines.emplace_back();
    else
      lines.back().push_back(c);
  }
  return lines;
}

TEST(Drawer, SottoPairPutsTheLineBeforeItUnderTheLineAfterItAndReadsBack) {
  const std::vector<Answer> answers = {
      {"OTTOSOTTODIECI", {4, 5, 5}},
      {"TRESOTTOCENTO", {3, 5, 5}},
  };
  for (const Answer& answer : answers) {
    SCOPED_TRACE(answer.letters);
    const std::vector<std::string> drawings = DrawingsWith(answer, ItemKind::kLineUnder);
    ASSERT_FALSE(drawings.empty());
    const std::vector<std::string> words = rebus::WordsOf(answer.letters, answer.lengths);
    // Only the answer's own words: whatever reads back is a way the conventions give.
    const rebus::WordCheck own = [&](std::string_view word, std::size_t index) {
      return word == words[index];
    };
    for (const std::string& drawing : drawings) {
      SCOPED_TRACE(drawing);
      EXPECT_EQ(Lines(drawing).size(), 2u);
      const rebus::Readings readings = rebus::ReadPuzzle(drawing, answer.lengths, own);
      ASSERT_EQ(readings.fitting.size(), 1u);
      EXPECT_EQ(readings.fitting[0].letters, answer.letters);
      // The first word is drawn on the lower line and read first, under the upper one.
      EXPECT_NE(readings.fitting[0].shown.find("SOTTO"), std::string::npos);
    }
  }
}

TEST(Drawer, NoSottoPairWithoutALineBeforeIt) {
  // SOTTO at the start has no line to go under anything.
  EXPECT_TRUE(DrawingsWith({"SOTTOTERRA", {5, 5}}, ItemKind::kLineUnder).empty());
}

}  // namespace
