// The shipped pack judged from its files alone, as a puzzle editor would: set phrases, several
// devices where the solution needs them, few plain letters, no word given away, no word
// worn out. The devices are those of the one reading the reader finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "generator/editor_rules.h"
#include "generator/genera/rebus_folder.h"
#include "generator/word_data.h"
#include "rebus/conventions.h"
#include "rebus/link_words.h"
#include "rebus/reader.h"
#include "rebus/spelling.h"

namespace {

struct PackRebus {
  std::string name;
  std::string puzzle;
  std::vector<std::string> words;  // folded
  rebus::Reading reading;
  std::vector<std::string> lines;  // blanks trimmed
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

std::vector<std::string> Lines(const std::string& puzzle) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : puzzle + "\n") {
    if (c != '\n') {
      line += c;
      continue;
    }
    const auto begin = line.find_first_not_of(' ');
    if (begin != std::string::npos)
      lines.push_back(line.substr(begin, line.find_last_not_of(' ') + 1 - begin));
    line.clear();
  }
  return lines;
}

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
    pack.push_back(
        {name, file.puzzle, Words(file.solution), std::move(*reading), Lines(file.puzzle)});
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
      // Nor hides one in a longer group: LAVITA for PER LA VITA.
      for (const auto& word : r.words)
        EXPECT_FALSE(rebus::IsContentWord(word) && group.find(word) != std::string::npos)
            << r.name << ": " << group << " holds " << word;
    }
}

TEST_F(Pack, NoAnswerIsVulgarAsAPhrase) {
  const auto lists = generator::LoadWordLists(VOZZALINI_SOURCE "/generator/data");
  ASSERT_TRUE(generator::HoldsPhrase({"FARSI", "UNA", "SEGA"}, lists.vulgar_phrases));
  for (const auto& r : *all_)
    EXPECT_FALSE(generator::HoldsPhrase(r.words, lists.vulgar_phrases)) << r.name;
}

// SETTIMO CIELO beside ESSERE AL SETTIMO CIELO: whoever solved one holds most of the other.
TEST_F(Pack, NoAnswerIsARunOfWordsOfAnother) {
  auto joined = [](const std::vector<std::string>& words, std::size_t first, std::size_t count) {
    std::string run;
    for (std::size_t at = first; at < first + count; ++at)
      run += (run.empty() ? "" : " ") + words[at];
    return run;
  };
  std::map<std::string, std::string> answers;  // words joined by blanks -> file
  for (const auto& r : *all_) answers[joined(r.words, 0, r.words.size())] = r.name;
  for (const auto& r : *all_)
    for (std::size_t count = 2; count < r.words.size(); ++count)
      for (std::size_t first = 0; first + count <= r.words.size(); ++first) {
        const auto found = answers.find(joined(r.words, first, count));
        EXPECT_TRUE(found == answers.end())
            << r.name << " holds " << found->first << " of " << found->second;
      }
}

// A dictionary that marks one sense of an answer vulgar, offensive or contemptuous keeps it
// out of the pack, whatever its other senses.
TEST_F(Pack, NoAnswerIsOneADictionaryMarks) {
  const auto lists = generator::LoadWordLists(VOZZALINI_SOURCE "/generator/data");
  std::set<std::string> marked;
  for (const auto& answer : lists.marked) marked.insert(rebus::FoldLetters(answer));
  ASSERT_TRUE(marked.count(rebus::FoldLetters("rompere le palle")));
  for (const auto& r : *all_) EXPECT_FALSE(marked.count(r.reading.letters)) << r.name;
}

// The documentation's examples are drawn from answers the pack leaves alone.
TEST_F(Pack, KeepsTheExamplesAnswersOut) {
  const auto lists = generator::LoadWordLists(VOZZALINI_SOURCE "/generator/data");
  ASSERT_FALSE(lists.examples.empty());
  std::set<std::string> answers;
  for (const auto& r : *all_) answers.insert(r.reading.letters);
  for (const auto& example : lists.examples)
    EXPECT_FALSE(answers.count(rebus::FoldLetters(example))) << example;
}

// PERSONA, PERSONALE, PERSONAGGIO: one family, however the word ends.
TEST_F(Pack, NoFamilyFillsMoreThanOnePercent) {
  std::map<std::string, std::size_t> uses;
  for (const auto& r : *generated_) {
    std::set<std::string> stems;
    for (const auto& word : r.words)
      if (word.size() >= 5) stems.insert(word.substr(0, 5));
    for (const auto& stem : stems) ++uses[stem];
  }
  const std::size_t most = std::max<std::size_t>(1, generated_->size() / 100);
  for (const auto& [stem, count] : uses)
    EXPECT_LE(count, most) << stem << "... answers " << count << " rebuses";
}

// FAVORE and PER FAVORE, PIÙ AVANTI and PIÙ IN AVANTI: whoever solved one has the other.
TEST_F(Pack, NoTwoAnswersOfTheSameContentWords) {
  std::map<std::string, std::string> first;
  for (const auto& r : *all_) {
    std::vector<std::string> content;
    for (const auto& word : r.words)
      if (rebus::IsContentWord(word)) content.push_back(word);
    std::sort(content.begin(), content.end());
    std::string key;
    for (const auto& word : content) key += word + " ";
    const auto [at, fresh] = first.emplace(key, r.name);
    EXPECT_TRUE(fresh) << r.name << " answers with the words of " << at->second << ": " << key;
  }
}

// The puzzle's characters, each whole in UTF-8.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t size = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
    out.push_back(text.substr(at, size));
    at += size;
  }
  return out;
}

// Each sign, and each group of digits with its ordinal's mark, as drawn: all but letters.
std::set<std::string> Signs(const std::string& puzzle) {
  std::set<std::string> signs;
  std::string digits;
  for (const auto& c : Characters(puzzle + " ")) {
    const bool digit = c.size() == 1 && c[0] >= '0' && c[0] <= '9';
    const bool mark = c == "\u00b0" || c == "\u00aa" || c == "\u00ba";
    if (digit || (mark && !digits.empty())) {
      digits += c;
      continue;
    }
    if (!digits.empty()) signs.insert(digits);
    digits.clear();
    // Accented capitals share their lead byte with two signs.
    const bool letter =
        (c.size() == 1 && ((c[0] >= 'A' && c[0] <= 'Z') || c[0] == ' ' || c[0] == '\n')) ||
        (c[0] == '\xc3' && c != "\u00d7" && c != "\u00f7");
    if (!letter) signs.insert(c);
  }
  return signs;
}

TEST_F(Pack, NoSignStandsInMoreThanAFifth) {
  std::map<std::string, std::size_t> uses;
  for (const auto& r : *generated_)
    for (const auto& sign : Signs(r.puzzle)) ++uses[sign];
  ASSERT_FALSE(uses.empty());
  for (const auto& [sign, count] : uses)
    EXPECT_LE(count * 5, generated_->size()) << sign << " stands in " << count << " rebuses";
}

// Whoever goes on by number meets no rebus given away by the ones just before: PERIODO DI
// PERMESSO then PRIMO PERIODO; nor one sign every other rebus, nor tra after tra.
TEST_F(Pack, NeighboursGiveEachOtherNothing) {
  // Content words of five letters or more by their first five, shorter ones whole.
  auto families = [](const PackRebus& r, bool long_words) {
    std::set<std::string> stems;
    for (const auto& word : r.words)
      if (rebus::IsContentWord(word) && (word.size() >= 5) == long_words)
        stems.insert(word.substr(0, 5));
    return stems;
  };
  auto shapes = [](const PackRebus& r) {
    std::set<std::string> drawn;
    if (r.reading.devices.between > 0) drawn.insert("tra");
    if (r.reading.devices.over > 0) drawn.insert("su");
    if (r.reading.devices.counts > 0) drawn.insert("conta");
    return drawn;
  };
  auto meet = [](const std::set<std::string>& a, const std::set<std::string>& b) {
    return std::any_of(a.begin(), a.end(), [&](const auto& x) { return b.count(x) > 0; });
  };
  const auto& pack = *generated_;
  ASSERT_GT(pack.size(), 8u);
  for (std::size_t i = 1; i < pack.size(); ++i)
    for (std::size_t apart = 1; apart <= 8 && apart <= i; ++apart) {
      const PackRebus& before = pack[i - apart];
      EXPECT_FALSE(meet(families(before, true), families(pack[i], true)))
          << before.name << " and " << pack[i].name << " share a word's family";
      if (apart <= 3) {
        EXPECT_FALSE(meet(families(before, false), families(pack[i], false)))
            << before.name << " and " << pack[i].name << " share a short word";
      }
      if (apart <= 2) {
        EXPECT_FALSE(meet(Signs(before.puzzle), Signs(pack[i].puzzle)))
            << before.name << " and " << pack[i].name << " share a sign";
      }
      if (apart == 1) {
        EXPECT_FALSE(meet(shapes(before), shapes(pack[i])))
            << before.name << " and " << pack[i].name << " share tra, su or a count";
      }
    }
}

TEST_F(Pack, NoLineIsALineOfAnotherRebus) {
  std::map<std::string, std::string> seen;
  for (const auto& r : *all_)
    for (const auto& line : std::set<std::string>(r.lines.begin(), r.lines.end())) {
      auto [at, fresh] = seen.emplace(line, r.name);
      EXPECT_TRUE(fresh) << r.name << " and " << at->second << " share the line " << line;
    }
}

// The help's examples come from answers kept out of the folder, samples included.
TEST_F(Pack, TheHelpShowsNoRebusOfTheFolder) {
  std::set<std::string> lines, letters;
  for (const auto& r : *all_) {
    lines.insert(r.lines.begin(), r.lines.end());
    letters.insert(r.reading.letters);
  }
  for (const auto& row : rebus::HelpRows()) {
    EXPECT_FALSE(letters.count(rebus::FoldLetters(row.example_reading))) << row.name;
    for (const auto& line : Lines(row.example)) EXPECT_FALSE(lines.count(line)) << row.name;
  }
}

TEST_F(Pack, TheDocumentsWriteOutNoGeneratedRebus) {
  std::vector<std::filesystem::path> documents = {VOZZALINI_SOURCE "/README.md"};
  for (const auto& entry : std::filesystem::directory_iterator(VOZZALINI_SOURCE "/docs"))
    if (entry.path().extension() == ".md") documents.push_back(entry.path());
  for (const auto& document : documents) {
    const std::string text = FileText(document);
    ASSERT_FALSE(text.empty()) << document;
    for (const auto& r : *generated_)
      for (const auto& line : r.lines) {
        if (line.size() < 4) continue;  // a lone `D` or `2` is a convention, not a rebus
        EXPECT_EQ(text.find("`" + line + "`"), std::string::npos)
            << document.filename() << " shows " << r.name << ": " << line;
      }
  }
}

// Every number written just before "rebus", or before one of the words a count of them
// takes ("300 more rebuses"), with the words as written. By hand: std::regex draws false
// warnings from GCC 12 in the sanitizers' build.
std::vector<std::pair<std::string, std::size_t>> CountsOfRebuses(const std::string& text) {
  static const std::set<std::string> kQualifiers = {"more", "new", "generated", "hand-written"};
  std::vector<std::pair<std::string, std::size_t>> counts;
  for (std::size_t at = text.find("rebus"); at != std::string::npos;
       at = text.find("rebus", at + 1)) {
    std::size_t begin = at;
    if (begin == 0 || text[begin - 1] != ' ') continue;
    --begin;
    std::size_t word = begin;
    while (word > 0 &&
           (std::islower(static_cast<unsigned char>(text[word - 1])) || text[word - 1] == '-'))
      --word;
    if (word > 0 && text[word - 1] == ' ' && kQualifiers.count(text.substr(word, begin - word)))
      begin = word - 1;
    std::size_t first = begin;
    while (first > 0 &&
           (std::isdigit(static_cast<unsigned char>(text[first - 1])) || text[first - 1] == ','))
      --first;
    while (first < begin && text[first] == ',') ++first;
    if (first == begin) continue;
    std::string digits = text.substr(first, begin - first);
    std::erase(digits, ',');
    counts.emplace_back(text.substr(first, at + 5 - first), std::stoul(digits));
  }
  return counts;
}

// Every "N rebuses" of the README and the format's page is the pack, the hand-written ones,
// the two together, or a command's example.
TEST_F(Pack, TheDocumentsCountThePackAsBuilt) {
  const std::size_t hand_written = all_->size() - generated_->size();
  const std::set<std::size_t> counts = {hand_written, generated_->size(), all_->size(), 50};
  for (const char* name : {"/README.md", "/docs/rebus-format.md"}) {
    const std::string text = FileText(std::string(VOZZALINI_SOURCE) + name);
    const auto counted = CountsOfRebuses(text);
    for (const auto& [written, number] : counted)
      EXPECT_TRUE(counts.count(number)) << name << ": " << written;
    const std::size_t seen = counted.size();
    EXPECT_GT(seen, 0u) << name;
    const std::string last = rebus::RebusFileName(static_cast<int>(all_->size()));
    EXPECT_NE(text.find(std::to_string(generated_->size()) + " "), std::string::npos) << name;
    if (std::string(name) == "/README.md") {
      EXPECT_NE(text.find(last), std::string::npos) << last;
    }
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
