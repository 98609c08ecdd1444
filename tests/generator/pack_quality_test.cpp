// The shipped pack judged from its files alone, as a puzzle editor would: set phrases, several
// devices where the solution needs them, few plain letters, no word given away, no word
// worn out. The devices are those of the one reading the reader finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "generator/genera/rebus_folder.h"
#include "rebus/conventions.h"
#include "rebus/reader.h"
#include "rebus/spelling.h"

namespace {

struct PackRebus {
  std::string name;
  std::string puzzle;
  std::vector<std::string> words;  // folded
  rebus::Reading reading;
};

std::vector<std::string> Words(const std::string& solution) {
  const std::string letters = rebus::FoldLetters(solution);
  std::vector<std::string> words;
  std::size_t at = 0;
  for (int length : rebus::WordLengths(solution)) {
    words.push_back(letters.substr(at, static_cast<std::size_t>(length)));
    at += static_cast<std::size_t>(length);
  }
  return words;
}

// Every rebus of a folder, each with its one reading.
std::vector<PackRebus> ReadPack(const std::filesystem::path& folder, int after) {
  std::vector<PackRebus> pack;
  for (int number : genera::ScanFolder(folder).numbers) {
    if (number <= after) continue;
    const std::string name = rebus::RebusFileName(number);
    const auto file = genera::ReadFolderRebus(folder / name);
    EXPECT_EQ(file.problem, rebus::RebusFileProblem::kNone) << name;
    auto reading = rebus::SolutionReading(file.puzzle, file.solution);
    EXPECT_TRUE(reading) << name << " has not exactly one reading";
    if (!reading) continue;
    pack.push_back({name, file.puzzle, Words(file.solution), std::move(*reading)});
  }
  return pack;
}

int LastNumber(const std::filesystem::path& folder) {
  const auto numbers = genera::ScanFolder(folder).numbers;
  return numbers.empty() ? 0 : numbers.back();
}

// The runs of letters of a puzzle, apart by blanks, digits and signs: MI/RA holds MI and RA.
std::vector<std::string> LetterGroups(const std::string& puzzle) {
  std::vector<std::string> groups;
  std::string group;
  for (char c : puzzle + " ") {
    if (c >= 'A' && c <= 'Z') {
      group += c;
      continue;
    }
    if (!group.empty()) groups.push_back(group);
    group.clear();
  }
  return groups;
}

class Pack : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const int hand_written = LastNumber(VOZZALINI_SAMPLES);
    all_ = new std::vector<PackRebus>(ReadPack(VOZZALINI_PACK, 0));
    generated_ = new std::vector<PackRebus>(ReadPack(VOZZALINI_PACK, hand_written));
  }
  static void TearDownTestSuite() {
    delete all_;
    delete generated_;
  }
  static double ShareOf(bool (*test)(const PackRebus&)) {
    const auto n = std::count_if(generated_->begin(), generated_->end(), test);
    return static_cast<double>(n) / static_cast<double>(generated_->size());
  }
  static std::vector<PackRebus>* all_;
  static std::vector<PackRebus>* generated_;
};
std::vector<PackRebus>* Pack::all_ = nullptr;
std::vector<PackRebus>* Pack::generated_ = nullptr;

// The test reads what the build made: a pack of nothing would pass every share below.
TEST_F(Pack, HoldsTheBuildsCount) {
  EXPECT_EQ(generated_->size(), static_cast<std::size_t>(VOZZALINI_PACK_SIZE));
}

TEST_F(Pack, MostAnswersAreSetPhrases) {
  EXPECT_GE(ShareOf([](const PackRebus& r) { return r.words.size() >= 2; }), 0.60);
}

TEST_F(Pack, MostUseTwoKindsOfDevice) {
  EXPECT_GE(ShareOf([](const PackRebus& r) { return r.reading.devices.Kinds() >= 2; }), 0.60);
}

TEST_F(Pack, FewAreLetterNamesAlone) {
  EXPECT_LE(ShareOf([](const PackRebus& r) {
              return r.reading.devices.Bits() == rebus::BitOf(rebus::Device::kLetterName);
            }),
            0.10);
}

TEST_F(Pack, TheTypicalRebusShowsAtMostHalfItsLettersPlainly) {
  std::vector<double> shares;
  for (const auto& r : *generated_)
    shares.push_back(static_cast<double>(r.reading.plain_letters) /
                     static_cast<double>(r.reading.letters.size()));
  ASSERT_FALSE(shares.empty());
  std::sort(shares.begin(), shares.end());
  const std::size_t n = shares.size();
  const double median = n % 2 ? shares[n / 2] : (shares[n / 2 - 1] + shares[n / 2]) / 2;
  EXPECT_LE(median, 0.55);
}

TEST_F(Pack, NoPlainGroupGivesAWordAway) {
  for (const auto& r : *generated_)
    for (const auto& group : LetterGroups(r.puzzle)) {
      if (group.size() < 3 || group.find_first_not_of(group[0]) == std::string::npos) continue;
      EXPECT_EQ(std::count(r.words.begin(), r.words.end(), group), 0)
          << r.name << ": " << group << " stands for itself";
    }
}

TEST_F(Pack, NoLongWordFillsMoreThanOnePercent) {
  std::map<std::string, std::size_t> uses;
  for (const auto& r : *all_) {
    std::set<std::string> words;
    for (const auto& word : r.words)
      if (word.size() >= 4) words.insert(word);
    for (const auto& word : words) ++uses[word];
  }
  // One use of a word is the least a pack under a hundred rebuses can give it.
  const std::size_t most = std::max<std::size_t>(1, all_->size() / 100);
  for (const auto& [word, count] : uses)
    EXPECT_LE(count, most) << word << " answers " << count << " rebuses";
}

TEST_F(Pack, CountsDevicesOnlyWhereTheSolutionNeedsThem) {
  // A lone letter inside Y X Y reads as drawn: it is tra, not a name; lines that simply
  // follow one another are not su.
  auto tra = rebus::SolutionReading("DA S DA", "STRADA");
  ASSERT_TRUE(tra);
  EXPECT_EQ(tra->devices.Bits(), rebus::BitOf(rebus::Device::kBetween));
  EXPECT_EQ(tra->plain_letters, 3u);
  auto lines = rebus::SolutionReading("NESS 1\nA × TO", "NESSUNO APERTO");
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines->devices.Bits(),
            rebus::BitOf(rebus::Device::kNumber) | rebus::BitOf(rebus::Device::kSign));
  auto bar = rebus::SolutionReading("RI/LTA T", "RISULTATI");
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->devices.Bits(),
            rebus::BitOf(rebus::Device::kOver) | rebus::BitOf(rebus::Device::kLetterName));
  auto named = rebus::SolutionReading("Q ORE   D   1000", "CUORE DI MILLE");
  ASSERT_TRUE(named);
  EXPECT_EQ(named->devices.Bits(),
            rebus::BitOf(rebus::Device::kLetterName) | rebus::BitOf(rebus::Device::kNumber));
}

}  // namespace
