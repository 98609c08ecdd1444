#include "generator/grade_order.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "generator/editor_rules.h"
#include "rebus/spelling.h"

namespace generator {
namespace {

constexpr std::size_t kFamilyGap = 8;
constexpr std::size_t kShortWordGap = 3;
constexpr std::size_t kSignGap = 2;

// What a rebus gives a solver who goes on to its neighbours: its answer's word families and
// shorter content words, the signs and digit groups it draws, and "tra", "su" and "conta" (a
// repeated letter counted) when it is drawn with them.
struct Spoilers {
  std::vector<std::string> families;
  std::vector<std::string> short_words;
  std::vector<std::string> signs;
  std::vector<std::string> shapes;
};

bool Shares(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  return std::any_of(a.begin(), a.end(),
                     [&](const auto& x) { return std::find(b.begin(), b.end(), x) != b.end(); });
}

Spoilers SpoilersOf(std::string_view puzzle, std::string_view solution, const DeviceSet& devices) {
  Spoilers spoilers;
  const auto words = rebus::WordsOf(rebus::FoldLetters(solution), rebus::WordLengths(solution));
  for (const auto& word : ContentWordsOf(words)) {
    const bool long_word = word.size() >= kFamilyLetters;
    auto& kept = long_word ? spoilers.families : spoilers.short_words;
    std::string key = word.substr(0, kFamilyLetters);
    if (std::find(kept.begin(), kept.end(), key) == kept.end()) kept.push_back(std::move(key));
  }
  spoilers.signs = SignsDrawn(puzzle);
  if (devices[static_cast<std::size_t>(rebus::Device::kBetween)]) spoilers.shapes.push_back("tra");
  if (devices[static_cast<std::size_t>(rebus::Device::kOver)]) spoilers.shapes.push_back("su");
  if (devices[static_cast<std::size_t>(rebus::Device::kCount)]) spoilers.shapes.push_back("conta");
  return spoilers;
}

int Clashes(const Spoilers& a, const Spoilers& b, std::size_t apart) {
  int clashes = 0;
  if (apart <= kFamilyGap && Shares(a.families, b.families)) ++clashes;
  if (apart <= kShortWordGap && Shares(a.short_words, b.short_words)) ++clashes;
  if (apart <= kSignGap && Shares(a.signs, b.signs)) ++clashes;
  if (apart == 1 && Shares(a.shapes, b.shapes)) ++clashes;
  return clashes;
}

// Rebuses of a grade weighed at each step.
constexpr std::size_t kLookAhead = 400;

// Each spoiler once, its kind in front: a family and a sign never meet.
std::vector<std::string> SpreadKeys(const Spoilers& spoilers) {
  std::vector<std::string> keys;
  for (const auto& family : spoilers.families) keys.push_back("w" + family);
  for (const auto& word : spoilers.short_words) keys.push_back("w" + word);
  for (const auto& sign : spoilers.signs) keys.push_back("s" + sign);
  for (const auto& shape : spoilers.shapes) keys.push_back("d" + shape);
  return keys;
}

struct Keyed {
  Spoilers spoilers;
  std::vector<std::string> keys;  // SpreadKeys of spoilers
  GeneratedRebus rebus;
};

// How far each spoiler of a grade is from an even spread over it: one worn by c of the n
// rebuses should have been placed c * (p + 1) / n times by place p.
class Spread {
 public:
  explicit Spread(const std::vector<Keyed>& grade) : size_(static_cast<double>(grade.size())) {
    for (const Keyed& k : grade)
      for (const auto& key : k.keys) ++keys_[key].worn;
  }
  // How many placings the rebus's spoilers are behind, all told: the more, the sooner it goes.
  double Behind(const Keyed& rebus, std::size_t at) {
    double behind = 0;
    for (const auto& key : rebus.keys) {
      const Key& k = keys_[key];
      behind += k.worn * (static_cast<double>(at) + 1) / size_ - k.placed;
    }
    return behind;
  }
  void Place(const Keyed& rebus) {
    for (const auto& key : rebus.keys) ++keys_[key].placed;
  }

 private:
  struct Key {
    double worn = 0;
    double placed = 0;
  };
  double size_;
  std::unordered_map<std::string, Key> keys_;
};

// The rebuses of one grade, in the order made, put after those placed: each next one is one
// that clashes least with those just before it, then the one furthest behind an even spread,
// then the first made. A long grade is looked at kLookAhead rebuses at a time, which keeps a
// large folder's order quick to find.
void PlaceGrade(std::vector<Keyed>& left, std::vector<Keyed>& placed) {
  Spread spread(left);
  for (std::size_t at = 0; !left.empty(); ++at) {
    std::size_t best = 0;
    std::pair<int, double> best_key{std::numeric_limits<int>::max(), 0.0};
    for (std::size_t i = 0; i < left.size() && i < kLookAhead; ++i) {
      int clashes = 0;
      for (std::size_t apart = 1; apart <= std::min(kFamilyGap, placed.size()); ++apart)
        clashes += Clashes(left[i].spoilers, placed[placed.size() - apart].spoilers, apart);
      const std::pair<int, double> key{clashes, -spread.Behind(left[i], at)};
      if (key < best_key) {
        best_key = key;
        best = i;
      }
    }
    spread.Place(left[best]);
    placed.push_back(std::move(left[best]));
    left.erase(left.begin() + static_cast<long>(best));
  }
}

}  // namespace

std::optional<rebus::Grade> GradeOf(const GeneratedRebus& rebus) {
  return rebus::GradeOf(rebus.puzzle, rebus.solution);
}

void OrderByGrade(std::vector<GeneratedRebus>& rebuses) {
  // Each rebus is graded once: the reader runs twice for it.
  std::map<int, std::vector<Keyed>> by_grade;
  for (auto& rebus : rebuses) {
    const auto grade = GradeOf(rebus);
    Spoilers spoilers = SpoilersOf(rebus.puzzle, rebus.solution, rebus.devices);
    std::vector<std::string> keys = SpreadKeys(spoilers);
    by_grade[grade ? static_cast<int>(*grade) : 3].push_back(
        {std::move(spoilers), std::move(keys), std::move(rebus)});
  }
  std::vector<Keyed> placed;
  placed.reserve(rebuses.size());
  for (auto& [grade, left] : by_grade) PlaceGrade(left, placed);
  for (std::size_t i = 0; i < placed.size(); ++i) rebuses[i] = std::move(placed[i].rebus);
}

}  // namespace generator
