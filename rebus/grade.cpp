#include "rebus/grade.h"

#include <algorithm>
#include <string>
#include <vector>

#include "rebus/spelling.h"
#include "rebus/word_rarity.h"

namespace rebus {
namespace {

// The devices a solver must see: tra, su and counts hide the order or the number of what is
// drawn, and weigh more than a digit, a sign or a letter's name; mixing kinds weighs more.
int DevicePoints(const DeviceUses& devices) {
  int points = 0;
  if (devices.letter_names > 0) points += 1;
  if (devices.numbers > 0) points += 1;
  if (devices.signs > 0) points += 1;
  if (devices.between > 0) points += 2;
  if (devices.over > 0) points += 2;
  if (devices.counts > 0) points += 2;
  if (devices.Kinds() >= 2) points += 1;
  return points;
}

// Each doubling of the readings to sift.
int ReadingPoints(std::size_t readings) {
  int points = 0;
  for (std::size_t n = readings; n >= 2 && points < 3; n /= 2) ++points;
  return points;
}

int AnswerRarity(std::string_view solution) {
  int rarity = 0;
  for (const std::string& word : WordsOf(FoldLetters(solution), WordLengths(solution)))
    if (word.size() >= 3) rarity = std::max(rarity, WordRarity(word));
  return rarity;
}

}  // namespace

std::string_view GradeWord(Grade grade) {
  switch (grade) {
    case Grade::kFacile:
      return "FACILE";
    case Grade::kMedio:
      return "MEDIO";
    case Grade::kDifficile:
      return "DIFFICILE";
  }
  return {};
}

std::optional<GradeFactors> GradeFactorsOf(std::string_view puzzle, std::string_view solution) {
  auto reading = SolutionReading(puzzle, solution);
  if (!reading) return std::nullopt;
  GradeFactors factors;
  factors.devices = reading->devices;
  factors.readings = ReadPuzzle(
                         puzzle, WordLengths(solution),
                         [](std::string_view, std::size_t) { return true; }, kMaxSifted)
                         .fitting.size();
  factors.rarity = AnswerRarity(solution);
  factors.points = DevicePoints(factors.devices) + ReadingPoints(factors.readings) + factors.rarity;
  factors.grade = factors.points <= kMaxFacilePoints      ? Grade::kFacile
                  : factors.points >= kMinDifficilePoints ? Grade::kDifficile
                                                          : Grade::kMedio;
  return factors;
}

std::optional<Grade> GradeOf(std::string_view puzzle, std::string_view solution) {
  auto factors = GradeFactorsOf(puzzle, solution);
  if (!factors) return std::nullopt;
  return factors->grade;
}

}  // namespace rebus
