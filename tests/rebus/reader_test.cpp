// The reader against the conventions: small puzzles with every word accepted or a few words
// known, and the hand-written samples with the full dictionary.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "generator/genera/rebus_folder.h"
#include "generator/word_data.h"
#include "rebus/reader.h"

namespace {

// With every word accepted, only the conventions and the word lengths limit the readings.
const rebus::WordCheck kAnyWord = [](std::string_view, std::size_t) { return true; };

// A set, so the order of the readings does not matter, and two ways to the same letters count
// once.
std::set<std::string> LettersOf(const rebus::Readings& readings) {
  std::set<std::string> letters;
  for (const auto& reading : readings.fitting) letters.insert(reading.letters);
  return letters;
}

struct ReadingCase {
  const char* what;
  const char* puzzle;
  // Letters in each word of the solution, in order. The readings must fill their sum exactly.
  std::vector<int> lengths;
  std::set<std::string> expected;  // every reading, with every word accepted
};

TEST(Reader, ListsEveryReadingTheConventionsAllow) {
  // The lengths choose between the conventions. NESS 1 has 7 letters with UNO and 6 with UN. MI
  // over RA has 4 read in sequence, 6 with SU and 9 with SOPRA or SOTTO. Q A S has 3 as drawn and
  // 7 as CU, A, ESSE; nothing between is tried, since lone letters are named all together or not
  // at all. An empty set means that no reading fits, or that a sign or number has no convention.
  const std::vector<ReadingCase> cases = {
      {"letters as written", "AC", {2}, {"AC"}},
      {"one is UNO or UN", "NESS 1", {7}, {"NESSUNO"}},
      {"one is UN when shorter", "NESS 1", {6}, {"NESSUN"}},
      {"digit groups are whole numbers", "6 100", {8}, {"SEICENTO"}},
      {"signs", "A × TA   +   −   .", {6, 3, 4, 5}, {"APERTAPIUMENOPUNTO"}},
      {"a sign stuck to letters", "IN.", {7}, {"INPUNTO"}},
      {"equals is FA, as a sum is said", "= MI GLIA", {8}, {"FAMIGLIA"}},
      {"tra or fra", "DA S DA", {6}, {"STRADA", "SFRADA"}},
      {"tra or as drawn", "ABC D ABC", {7}, {"ABCDABC", "DTRAABC", "DFRAABC"}},
      {"stacked lines: su", "MI\nRA", {6}, {"MISURA"}},
      {"a fraction bar is su", "MI/RA", {6}, {"MISURA"}},
      {"stacked lines: sopra or sotto", "MI\nRA", {9}, {"MISOPRARA", "RASOTTOMI"}},
      {"lines that follow", "MI\nRA", {4}, {"MIRA"}},
      {"an ordinal, feminine", "1ª VERA", {9}, {"PRIMAVERA"}},
      {"an ordinal, masculine, either mark", "2° 2º", {14}, {"SECONDOSECONDO"}},
      {"an ordinal's mark after letters", "A°", {6}, {}},
      {"an ordinal's mark alone", "° 1", {3}, {}},
      {"an ordinal the table lacks", "11°", {11}, {}},
      {"the teens", "15 NA", {10}, {"QUINDICINA"}},
      {"tens and hundreds", "40 500", {19}, {"QUARANTACINQUECENTO"}},
      {"less", "< NNE", {9}, {"MINORENNE"}},
      {"more", "> NZA", {11}, {"MAGGIORENZA"}},
      {"division and difference", "÷ RE   ≠", {8, 7}, {"DIVISOREDIVERSO"}},
      {"a half is MEZZO or MEZZA", "½ NOTTE", {10}, {"MEZZONOTTE", "MEZZANOTTE"}},
      {"a repeated letter counts", "DDD CI", {7}, {"TREDICI"}},
      {"or with the letter as drawn", "DDD CI", {6}, {"TREDCI"}},
      {"or stands as drawn", "DDD CI", {5}, {"DDDCI"}},
      {"lone letters by name", "Q ORE", {5}, {"CUORE"}},
      {"all lone letters or none", "Q   A   S", {3}, {"QAS"}},
      {"named together", "Q   A   S", {7}, {"CUAESSE"}},
      {"accents do not count", "SÉ PIÙ", {5}, {"SEPIU"}},
      {"blank lines are nothing", "\n\nAC\n\n", {2}, {"AC"}},
      {"no reading of that length", "AC", {3}, {}},
      {"a sign the table lacks", "A ? B", {2}, {}},
      {"a number the table lacks", "42", {2}, {}},
  };
  for (const auto& c : cases) {
    auto readings = rebus::ReadPuzzle(c.puzzle, c.lengths, kAnyWord, 16);
    // The limit of 16 is well above the largest expected set, so a complete search is due in every
    // case, also where nothing can be read.
    EXPECT_TRUE(readings.complete) << c.what;
    EXPECT_EQ(LettersOf(readings), c.expected) << c.what;
  }
}

TEST(Reader, ChecksEachWordOfTheDiagramInItsPlace) {
  // SFRADA is no word; STRADA STRANA splits at 6.
  const std::set<std::string> known = {"STRADA", "STRANA"};
  auto readings = rebus::ReadPuzzle(
      "DA S DA\nNA S NA", {6, 6},
      [&](std::string_view word, std::size_t) { return known.count(std::string(word)) > 0; });
  // By length alone SFRADA would fit as well as STRADA; the word check is what leaves a single
  // reading.
  ASSERT_EQ(readings.fitting.size(), 1u);
  EXPECT_EQ(readings.fitting[0].letters, "STRADASTRANA");
  // Blanks part the pieces within a line, and the dot marks where the next line follows.
  EXPECT_EQ(readings.fitting[0].shown, "S TRA DA · S TRA NA");
  std::vector<std::size_t> places;
  // The result is not used: the check records the index it gets for each word. AC and CENTO must
  // come once each, as words 0 and 1.
  rebus::ReadPuzzle("AC 100", {2, 5}, [&](std::string_view, std::size_t index) {
    places.push_back(index);
    return true;
  });
  EXPECT_EQ(places, (std::vector<std::size_t>{0, 1}));
}

TEST(Reader, StopsOnATangleAndSaysSo) {
  // Each 1 doubles the readings; with every word accepted the search gives up, and says so.
  std::string puzzle;
  // Sixty ones as UNO or UN reach 150 letters with thirty of each, in far more orders than the
  // limit of 1000.
  for (int i = 0; i < 60; ++i) puzzle += "1 ";
  auto readings = rebus::ReadPuzzle(puzzle, {150}, kAnyWord, 1000);
  EXPECT_FALSE(readings.complete);
  // A limit of 1 is no obstacle when there is just one reading: NESSUNO, split as NESSUN and O.
  // Nothing was dropped, so the search is complete.
  auto few = rebus::ReadPuzzle("NESS 1", {6, 1}, kAnyWord, 1);
  EXPECT_TRUE(few.complete);
  // Here there are two, STRADA and SFRADA. One is kept, and the flag must tell that the list was
  // cut.
  auto capped = rebus::ReadPuzzle("DA S DA", {6}, kAnyWord, 1);
  EXPECT_EQ(capped.fitting.size(), 1u);
  EXPECT_FALSE(capped.complete);
}

TEST(Reader, ReadsALongLineOfTriplesThrough) {
  // A B A B ...: every third group may start a "tra", so the ways to read the line multiply;
  // the one that reads as the solution is still found.
  std::string puzzle, rest;
  // The first three groups, A B A, are to be read as B TRA A; the 23 after them stand as drawn and
  // make up the rest of the solution.
  for (int i = 0; i < 26; ++i) {
    puzzle += i % 2 ? "B " : "A ";
    if (i >= 3) rest += i % 2 ? "B" : "A";
  }
  EXPECT_FALSE(rebus::ReadingOfSolution(puzzle, "BTRAA" + rest).empty());
}

TEST(Reader, ShowsTheReadingOfASolutionOnlyWhenThereIsOne) {
  EXPECT_EQ(rebus::ReadingOfSolution("DA S DA\nNA S NA", "STRADA STRANA"), "S TRA DA · S TRA NA");
  // The same arrangement gives SU twice, once for each pair of stacked lines, and the second one
  // falls inside the word MISURA.
  EXPECT_EQ(rebus::ReadingOfSolution("ABITO\nMI\nRA", "ABITO SU MISURA"), "ABITO SU MI SU RA");
  EXPECT_EQ(rebus::ReadingOfSolution("RA\nMI", "MI SOTTO RA"), "MI SOTTO RA");
  EXPECT_EQ(rebus::ReadingOfSolution("NESS 1   È   × FETTO", "NESSUNO È PERFETTO"),
            "NESS UNO È PER FETTO");
  EXPECT_EQ(rebus::ReadingOfSolution("OGN 1   × SÉ", "OGNUNO PER SÉ"), "OGN UNO PER SÉ");
  // The pieces are shown in their own spelling, so PIÙ keeps the accent that the solution lacks.
  EXPECT_EQ(rebus::ReadingOfSolution("+ TTOSTO", "PIUTTOSTO"), "PIÙ TTOSTO");
  // An empty string means no reading: the letters differ, the brackets have no convention, or
  // there is no solution to read.
  EXPECT_EQ(rebus::ReadingOfSolution("AC", "QUALCOSA"), "");
  EXPECT_EQ(rebus::ReadingOfSolution("A (B) C", "ABC"), "");
  EXPECT_EQ(rebus::ReadingOfSolution("AC", ""), "");
}

TEST(Reader, FoldsLettersAndSplitsByTheDiagram) {
  EXPECT_EQ(rebus::FoldLetters("Più è l'àncora!"), "PIUELANCORA");
  // Apostrophe and hyphen divide words here, so L'ACQUA counts as 1 and 5, where a diagram keeps
  // them in one word.
  EXPECT_EQ(rebus::WordLengths("L'ACQUA CHETA, dopo-scuola"), (std::vector<int>{1, 5, 5, 4, 6}));
  EXPECT_EQ(rebus::SplitLetters("STRADASTRANA", {6, 6}), "STRADA STRANA");
}

// Every hand-written rebus reads to its solution, and to nothing else, with the full
// dictionary.
TEST(Reader, ReadsEveryHandWrittenSampleToItsSolutionAlone) {
  // Checked first, so that a missing dictionary is reported as such and not as samples that cannot
  // be read.
  ASSERT_TRUE(std::filesystem::exists(generator::kSystemDictionary))
      << generator::kSystemDictionary << " is missing: scripts/install-deps installs witalian";
  const generator::Dictionary dictionary = generator::LoadDictionary(generator::kSystemDictionary);
  int samples = 0;
  for (const auto& entry : std::filesystem::directory_iterator(VOZZALINI_SAMPLES)) {
    ++samples;
    const auto file = genera::ReadFolderRebus(entry.path());
    ASSERT_EQ(file.problem, rebus::RebusFileProblem::kNone) << entry.path();
    // The lengths are counted on the solution itself, so the test does not depend on a diagram in
    // the file.
    const auto lengths = rebus::WordLengths(file.solution);
    auto readings =
        rebus::ReadPuzzle(file.puzzle, lengths,
                          [&](std::string_view word, std::size_t) { return dictionary.Has(word); });
    EXPECT_TRUE(readings.complete) << entry.path();
    // More than one fitting reading is a failure too: a sample must have one answer. The assertion
    // also guards the index below.
    ASSERT_EQ(readings.fitting.size(), 1u) << entry.path();
    EXPECT_EQ(readings.fitting[0].letters, rebus::FoldLetters(file.solution)) << entry.path();
    EXPECT_FALSE(rebus::ReadingOfSolution(file.puzzle, file.solution).empty()) << entry.path();
  }
  // The exact count keeps the test from passing on an empty folder. It has to change when a sample
  // is added or removed.
  EXPECT_EQ(samples, 15);
}

}  // namespace
