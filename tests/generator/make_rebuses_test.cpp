// The generator judged by the reader: the shipped pack reads back to its solutions, one way
// each, under the fairness rules; the same seed makes the same pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>

#include "generator/genera/rebus_folder.h"
#include "generator/make_rebuses.h"
#include "generator/word_data.h"
#include "rebus/conventions.h"
#include "rebus/reader.h"

namespace {

class Generator : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(std::filesystem::exists(generator::kSystemDictionary))
        << generator::kSystemDictionary << " is missing: scripts/install-deps installs witalian";
    dictionary_ =
        new generator::Dictionary(generator::LoadDictionary(generator::kSystemDictionary));
    lists_ = new generator::WordLists(generator::LoadWordLists(VOZZALINI_WORD_LISTS));
  }
  static void TearDownTestSuite() {
    delete dictionary_;
    delete lists_;
  }
  static generator::Dictionary* dictionary_;
  static generator::WordLists* lists_;
};
generator::Dictionary* Generator::dictionary_ = nullptr;
generator::WordLists* Generator::lists_ = nullptr;

// The groups of a puzzle line, apart by blanks.
std::vector<std::string> Groups(const std::string& line) {
  std::vector<std::string> groups;
  std::string group;
  for (char c : line + " ") {
    if (c == ' ') {
      if (!group.empty()) groups.push_back(group);
      group.clear();
    } else {
      group += c;
    }
  }
  return groups;
}

bool AllLetters(const std::string& group) {
  return std::all_of(group.begin(), group.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

TEST_F(Generator, ThePackReadsBackToItsSolutionsOneWayEach) {
  const std::filesystem::path folder = VOZZALINI_PACK;
  const auto scan = genera::ScanFolder(folder);
  ASSERT_GE(scan.numbers.size(), 125u);
  EXPECT_TRUE(scan.gaps.empty());
  EXPECT_TRUE(scan.strays.empty());
  std::set<std::string> solutions;
  const generator::WordSet common(
      lists_->common.begin(),
      lists_->common.begin() + std::min<std::size_t>(20000, lists_->common.size()));
  for (int number : scan.numbers) {
    const std::string name = rebus::RebusFileName(number);
    const auto file = genera::ReadFolderRebus(folder / name);
    ASSERT_EQ(file.problem, rebus::RebusFileProblem::kNone) << name;
    const auto lengths = rebus::WordLengths(file.solution);
    const std::string letters = rebus::FoldLetters(file.solution);
    auto readings = rebus::ReadPuzzle(
        file.puzzle, lengths,
        [&](std::string_view word, std::size_t) { return dictionary_->Has(word); }, 2);
    ASSERT_TRUE(readings.complete) << name;
    ASSERT_EQ(readings.fitting.size(), 1u) << name << "\n" << file.puzzle;
    EXPECT_EQ(readings.fitting[0].letters, letters) << name;
    const std::string reading = readings.fitting[0].shown;
    EXPECT_TRUE(solutions.insert(rebus::SplitLetters(letters, lengths)).second)
        << name << ": " << file.solution << " is in the pack twice";
    if (number <= 15) continue;  // the fairness rules bind the generated ones
    EXPECT_FALSE(file.diagram_line.empty()) << name;
    std::set<std::string> words;
    for (std::size_t at = 0; int length : lengths) {
      words.insert(letters.substr(at, static_cast<std::size_t>(length)));
      at += static_cast<std::size_t>(length);
    }
    std::size_t begin = 0;
    while (begin <= file.puzzle.size()) {
      std::size_t end = std::min(file.puzzle.find('\n', begin), file.puzzle.size());
      const std::string line = file.puzzle.substr(begin, end - begin);
      const auto groups = Groups(line);
      // Each line shows a device: a digit or sign, a lone named letter, a repeated letter, a
      // Y X Y triple, or a line read over or under another.
      bool device = reading.find(" SU ") != std::string::npos ||
                    reading.find(" SOPRA ") != std::string::npos ||
                    reading.find(" SOTTO ") != std::string::npos;
      for (std::size_t g = 0; g < groups.size(); ++g) {
        const auto& group = groups[g];
        device = device || !AllLetters(group) ||
                 (group.size() == 1 && rebus::LetterNameOf(group[0]).size() > 1) ||
                 (group.size() > 1 && group.find_first_not_of(group[0]) == std::string::npos) ||
                 (g + 2 < groups.size() && groups[g + 2] == group);
      }
      EXPECT_TRUE(device) << name << ": a line without a device: " << line;
      for (std::size_t g = 0; g < groups.size(); ++g) {
        const auto& group = groups[g];
        if (!AllLetters(group)) continue;
        const bool repeated =
            group.size() > 1 &&
            std::all_of(group.begin(), group.end(), [&](char c) { return c == group[0]; });
        if (repeated) continue;  // a count
        EXPECT_LE(group.size(), 6u) << name << ": " << line;
        EXPECT_FALSE(words.count(group)) << name << ": " << group << " gives a word away";
      }
      begin = end + 1;
    }
    const std::string solution = file.solution;
    for (std::size_t at = 0, word_start = 0; at <= solution.size(); ++at) {
      if (at < solution.size() && solution[at] != ' ') continue;
      std::string word = solution.substr(word_start, at - word_start);
      std::string lower;
      for (std::size_t i = 0; i < word.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(word[i]);
        if (c == 0xC3 && i + 1 < word.size()) {
          lower += word[i];
          lower += static_cast<char>(static_cast<unsigned char>(word[++i]) + 0x20);
        } else {
          lower += static_cast<char>(std::tolower(c));
        }
      }
      const bool function_word =
          std::find(generator::FunctionWords().begin(), generator::FunctionWords().end(), lower) !=
          generator::FunctionWords().end();
      EXPECT_TRUE(function_word || common.count(lower)) << name << ": " << lower << " is rare";
      EXPECT_FALSE(lists_->offensive.count(rebus::FoldLetters(lower))) << name;
      EXPECT_TRUE(dictionary_->lower_words.count(rebus::FoldLetters(lower)))
          << name << ": " << lower;
      word_start = at + 1;
    }
  }
}

TEST_F(Generator, TheSameSeedMakesTheSameRebuses) {
  const generator::WordSet used = {"STRADA STRANA"};
  auto texts = [&](std::uint64_t seed) {
    std::string all;
    for (const auto& r : generator::MakeRebuses(60, seed, *lists_, *dictionary_, used))
      all += generator::RebusFileText(r);
    return all;
  };
  const std::string first = texts(7);
  EXPECT_EQ(first, texts(7));
  EXPECT_NE(first, texts(8));
  EXPECT_EQ(first.find("STRADA STRANA"), std::string::npos);
}

// An answer that is a run of words of one already there, or holds one, is most of it.
TEST_F(Generator, NoAnswerIsARunOfWordsOfAnother) {
  const auto first = generator::MakeRebuses(60, 7, *lists_, *dictionary_, {});
  // Of two words and of three or more, with no accent: as the folder's answers are kept.
  std::string two, longer;
  for (const auto& rebus : first) {
    const std::string& s = rebus.solution;
    if (!std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || (c >= 'A' && c <= 'Z'); }))
      continue;
    (std::count(s.begin(), s.end(), ' ') == 1 ? two : longer) = s;
  }
  ASSERT_FALSE(two.empty());
  ASSERT_FALSE(longer.empty());
  const struct {
    generator::WordSet used;
    std::string kept_out;
  } cases[] = {{{"ECCO " + two + " ORA"}, two},  // inside one already there
               // Holding one already there: its first two words.
               {{longer.substr(0, longer.find(' ', longer.find(' ') + 1))}, longer}};
  for (const auto& c : cases) {
    const auto again = generator::MakeRebuses(60, 7, *lists_, *dictionary_, c.used);
    for (const auto& rebus : again) EXPECT_NE(rebus.solution, c.kept_out) << *c.used.begin();
  }
}

// An answer a dictionary marks in one of its senses is never drawn, however well it would draw.
TEST_F(Generator, NoAnswerADictionaryMarksIsDrawn) {
  const auto first = generator::MakeRebuses(20, 5, *lists_, *dictionary_, {});
  ASSERT_EQ(first.size(), 20u);
  generator::WordLists marked = *lists_;
  std::set<std::string> refused;
  for (const auto& rebus : first) {
    marked.marked.push_back(rebus.solution);  // as a dictionary writes it, in another case
    refused.insert(rebus.solution);
  }
  const auto again = generator::MakeRebuses(20, 5, marked, *dictionary_, {});
  EXPECT_EQ(again.size(), 20u);
  for (const auto& rebus : again) EXPECT_FALSE(refused.count(rebus.solution)) << rebus.solution;
}

TEST_F(Generator, SaysWhatEachConventionGaveAndWhatTheReaderThrewOut) {
  generator::Figures figures;
  auto made = generator::MakeRebuses(60, 3, *lists_, *dictionary_, {}, &figures);
  ASSERT_EQ(made.size(), 60u);
  // Every candidate was made, found no drawing, or had its every drawing thrown out.
  EXPECT_GE(figures.candidates, made.size() + figures.undrawable);
  for (std::size_t d = 0; d < figures.by_device.size(); ++d)
    EXPECT_GT(figures.by_device[d], 0u) << rebus::kDeviceNames[d] << " gave nothing";
  for (const auto& rebus : made) {
    EXPECT_EQ(rebus::ReadingOfSolution(rebus.puzzle, rebus.solution).empty(), false)
        << rebus.puzzle;
  }
}

}  // namespace
