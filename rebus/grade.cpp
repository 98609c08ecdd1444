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

// Whether a piece of the reading ("DIS OTTO" for DI SOTTO) runs across a break between the
// answer's words: the solver must move the break it sees.
bool HasCesura(const std::string& shown, const std::vector<int>& lengths) {
  std::vector<std::size_t> breaks;
  std::size_t at = 0;
  for (int length : lengths) breaks.push_back(at += static_cast<std::size_t>(length));
  std::size_t begin = 0, letters = 0;
  while (begin < shown.size()) {
    std::size_t end = std::min(shown.find(' ', begin), shown.size());
    const std::size_t piece =
        FoldLetters(std::string_view(shown).substr(begin, end - begin)).size();
    for (std::size_t b : breaks)
      if (b > letters && b < letters + piece) return true;
    letters += piece;
    begin = end + 1;
  }
  return false;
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
  const auto reading = SolutionReading(puzzle, solution);
  if (!reading) return std::nullopt;
  return GradeFactorsOf(*reading, puzzle, solution);
}

GradeFactors GradeFactorsOf(const Reading& reading, std::string_view puzzle,
                            std::string_view solution) {
  GradeFactors factors;
  factors.devices = reading.devices;
  factors.readings = ReadPuzzle(
                         puzzle, WordLengths(solution),
                         [](std::string_view, std::size_t) { return true; }, kMaxSifted)
                         .fitting.size();
  factors.rarity = AnswerRarity(solution);
  factors.cesura = HasCesura(reading.shown, WordLengths(solution));
  factors.second_readings = reading.devices.second_readings;
  // A solver is sure only of letters in place: not of those a "tra" swaps about.
  const std::size_t in_place = reading.plain_letters - reading.moved_plain_letters;
  factors.plain_share = reading.letters.empty() ? 1.0
                                                : static_cast<double>(in_place) /
                                                      static_cast<double>(reading.letters.size());
  const bool many_plain = factors.plain_share > kFewPlainShare;
  // Letters in place narrow the answers a solver weighs, a point off for each whole fifth of
  // the answer beyond half; letters a device must give widen them, a point on for each whole
  // fifth beyond half. In whole numbers, so that 0.6 is no fifth. A word past the common ones
  // is one more thing to sift, never more than one.
  const auto letters = static_cast<long>(std::max<std::size_t>(reading.letters.size(), 1));
  auto fifths_beyond_half = [&](std::size_t part) {
    return static_cast<int>(std::max(0L, (10 * static_cast<long>(part) - 5 * letters)) /
                            (2 * letters));
  };
  const int sure = fifths_beyond_half(in_place) -
                   fifths_beyond_half(reading.letters.size() - reading.plain_letters);
  // A piece read the way a solver tries second makes its first reading fail: FRA where it
  // tried TRA, UN where it tried UNO. Two points each, for two at most.
  factors.points = DevicePoints(factors.devices) + ReadingPoints(factors.readings) +
                   std::min(factors.rarity, 1) + (factors.cesura ? 2 : 0) - sure +
                   2 * std::min(factors.second_readings, 2);
  // Hard takes what hides the answer's shape: a moved break, tra or su.
  const bool hidden_shape =
      factors.cesura || factors.devices.between > 0 || factors.devices.over > 0;
  factors.grade = factors.points <= kMaxFacilePoints ? Grade::kFacile
                  : factors.points >= kMinDifficilePoints && hidden_shape && !many_plain
                      ? Grade::kDifficile
                      : Grade::kMedio;
  return factors;
}

std::optional<Grade> GradeOf(std::string_view puzzle, std::string_view solution) {
  auto factors = GradeFactorsOf(puzzle, solution);
  if (!factors) return std::nullopt;
  return factors->grade;
}

Grade GradeOf(const Reading& reading, std::string_view puzzle, std::string_view solution) {
  return GradeFactorsOf(reading, puzzle, solution).grade;
}

}  // namespace rebus
