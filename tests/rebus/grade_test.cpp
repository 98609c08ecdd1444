// The difficulty grade of a rebus from its puzzle and solution alone, and the word rarity
// table built into the library.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "rebus/grade.h"
#include "rebus/word_rarity.h"

namespace {

struct GradeCase {
  const char* puzzle;
  const char* solution;
  rebus::DeviceUses devices;
  std::size_t readings;
  int rarity;
  rebus::Grade grade;
};

TEST(Grade, WeighsDevicesReadingsAndRarity) {
  using enum rebus::Grade;
  const std::vector<GradeCase> cases = {
      // Plain letters: nothing to apply, one reading, common words.
      {"CASA", "CASA", {}, 1, 0, kFacile},
      {"PARA D SO", "PARADISO", {.letter_names = 1}, 1, 0, kFacile},
      {"A × TA", "APERTA", {.signs = 1}, 1, 0, kFacile},
      {"NESS 1", "NESSUNO", {.numbers = 1}, 1, 0, kFacile},
      // A rare word, or a device that hides order or number, weighs as much as a second device.
      {"SBAT T", "SBATTI", {.letter_names = 1}, 1, 2, kFacile},
      {"MI\nRA", "MISURA", {.over = 1}, 1, 1, kFacile},
      // TRA or FRA: two readings to sift.
      {"DA S DA", "STRADA", {.between = 1}, 2, 0, kFacile},
      // Little in place: a count that hides most of the word.
      {"DDD CI", "TREDICI", {.counts = 1}, 1, 1, kMedio},
      // Two kinds at once.
      {"S × O   IN   8 BRE", "SPERO IN OTTOBRE", {.numbers = 1, .signs = 1}, 1, 1, kMedio},
      // Twice tra: four ways with TRA and FRA, and the lines read with SU or after each other.
      {"DA S DA\nNA S NA", "STRADA STRANA", {.between = 2}, 5, 0, kMedio},
      // A sign and tra, with TRA or FRA and the lone D to sift, and ERELAS across two breaks.
      {"× D DA ERELAS DA", "PERDERE LA STRADA", {.signs = 1, .between = 1}, 3, 0, kDifficile},
      // Three devices and a word no one knows, but nothing that hides the answer's shape.
      {"DDD × 1", "TREDIPERUNO", {.numbers = 1, .signs = 1, .counts = 1}, 1, 2, kMedio},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.solution);
    auto factors = rebus::GradeFactorsOf(c.puzzle, c.solution);
    ASSERT_TRUE(factors);
    EXPECT_EQ(factors->devices.numbers, c.devices.numbers);
    EXPECT_EQ(factors->devices.signs, c.devices.signs);
    EXPECT_EQ(factors->devices.between, c.devices.between);
    EXPECT_EQ(factors->devices.over, c.devices.over);
    EXPECT_EQ(factors->devices.counts, c.devices.counts);
    EXPECT_EQ(factors->devices.letter_names, c.devices.letter_names);
    EXPECT_EQ(factors->readings, c.readings);
    EXPECT_EQ(factors->rarity, c.rarity);
    EXPECT_EQ(factors->grade, c.grade);
    EXPECT_EQ(rebus::GradeOf(c.puzzle, c.solution), c.grade);
  }
}

// What a solver is sure of, and a break it must move.
TEST(Grade, WeighsTheCesuraAndThePlainLetters) {
  struct Case {
    const char* puzzle;
    const char* solution;
    bool cesura;
    double plain_share;
    int points;
  };
  const std::vector<Case> cases = {
      {"DIS 8", "DI SOTTO", true, 3.0 / 7, 3},       // DIS runs across DI | SOTTO
      {"PARA D SO", "PARADISO", false, 6.0 / 8, 0},  // so much in place: a point less
      // Only D stands in place: ERELAS and DA are swapped about by "tra".
      {"× D DA ERELAS DA", "PERDERE LA STRADA", true, 1.0 / 15, 7},
      {"DA S DA\nNA S NA", "STRADA STRANA", false, 0, 4},
      {"S × O   IN   8 BRE", "SPERO IN OTTOBRE", false, 7.0 / 14, 4},
      // Little in place, and more than three fifths drawn by devices: two points on; and the
      // count says the letter's name, TRE DI, where a solver tries TRE D first.
      {"DDD × 1", "TREDIPERUNO", false, 0, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.solution);
    auto factors = rebus::GradeFactorsOf(c.puzzle, c.solution);
    ASSERT_TRUE(factors);
    EXPECT_EQ(factors->cesura, c.cesura);
    EXPECT_DOUBLE_EQ(factors->plain_share, c.plain_share);
    EXPECT_EQ(factors->points, c.points);
  }
}

// Where the conventions give two ways to read a piece, the one a solver tries second makes its
// first reading fail: two points each, for two at most.
TEST(Grade, WeighsTheReadingsASolverTriesSecond) {
  struct Case {
    const char* puzzle;
    const char* solution;
    int second_readings;
  };
  const std::vector<Case> cases = {
      {"NESS 1", "NESSUNO", 0},              // 1 as UNO
      {"T 1 NEL", "TUNNEL", 1},              // 1 as UN
      {"DA S DA", "STRADA", 0},              // TRA
      {"= NC RLA NC A", "FARLA FRANCA", 1},  // FRA
      {"MI\nRA", "MISURA", 0},               // stacked, with SU
      // Lines that follow where they could stack are no second reading: the help reads a
      // puzzle line by line.
      {"DA S DA\nNA S NA", "STRADA STRANA", 0},
      {"DDD CI", "TREDICI", 1},      // TRE DI, the letter by its name
      {"½ NOTTE", "MEZZANOTTE", 1},  // MEZZA
      {"T 1 NEL   = NC RLA NC A", "TUNNEL FARLA FRANCA", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.solution);
    const auto factors = rebus::GradeFactorsOf(c.puzzle, c.solution);
    ASSERT_TRUE(factors);
    EXPECT_EQ(factors->second_readings, c.second_readings);
  }
  // One drawing read with FRA weighs two points more than read with TRA; both answers are words
  // no one knows, so that nothing else tells them apart.
  const auto with_tra = rebus::GradeFactorsOf("QX S QX", "STRAQX");
  const auto with_fra = rebus::GradeFactorsOf("QX S QX", "SFRAQX");
  ASSERT_TRUE(with_tra && with_fra);
  EXPECT_EQ(with_fra->points - with_tra->points, 2);
}

TEST(Grade, GradesOnlyARebusThatReadsAsItsSolutionOneWay) {
  struct Unreadable {
    const char* what;
    const char* puzzle;
    const char* solution;
  };
  const std::vector<Unreadable> cases = {
      {"another answer", "AC", "XY"},
      {"a sign outside the conventions", "A ? B", "AB"},
      {"a number outside the conventions", "42", "QUARANTADUE"},
      {"no solution", "AC", ""},
      {"a diagram line left in the puzzle", "PARA D SO\n(8)", "PARADISO"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(rebus::GradeFactorsOf(c.puzzle, c.solution)) << c.what;
    EXPECT_FALSE(rebus::GradeOf(c.puzzle, c.solution)) << c.what;
  }
}

TEST(Grade, SaysItsWordInItalian) {
  EXPECT_EQ(rebus::GradeWord(rebus::Grade::kFacile), "FACILE");
  EXPECT_EQ(rebus::GradeWord(rebus::Grade::kMedio), "MEDIO");
  EXPECT_EQ(rebus::GradeWord(rebus::Grade::kDifficile), "DIFFICILE");
}

TEST(WordRarity, BandsWordsByTheirRank) {
  const std::vector<std::pair<const char*, int>> cases = {
      {"NON", 0}, {"CASA", 0}, {"STRADA", 0}, {"MISURA", 1}, {"SBATTI", 2}, {"XYZZY", 2}, {"", 2},
  };
  for (const auto& [word, rarity] : cases) EXPECT_EQ(rebus::WordRarity(word), rarity) << word;
}

}  // namespace
