#include "generator/grade_order.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <utility>

#include "generator/editor_rules.h"
#include "rebus/spelling.h"

namespace generator {
namespace {

bool Shares(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  return std::any_of(a.begin(), a.end(),
                     [&](const auto& x) { return std::find(b.begin(), b.end(), x) != b.end(); });
}

// Rebuses of a grade weighed at each step, in the order made.
constexpr std::size_t kLookAhead = 400;

struct Keyed {
  int grade = 0;
  Spoilers spoilers;
  GeneratedRebus rebus;
};

}  // namespace

Spoilers SpoilersOf(std::string_view puzzle, std::string_view solution, const DeviceSet& devices) {
  Spoilers spoilers;
  const auto words = rebus::WordsOf(rebus::FoldLetters(solution), rebus::WordLengths(solution));
  for (const auto& word : ContentWordsOf(words)) {
    std::string family = word.substr(0, kFamilyLetters);
    if (std::find(spoilers.families.begin(), spoilers.families.end(), family) ==
        spoilers.families.end())
      spoilers.families.push_back(std::move(family));
  }
  for (auto& sign : SignsDrawn(puzzle)) spoilers.devices.push_back("=" + sign);
  if (devices[static_cast<std::size_t>(rebus::Device::kBetween)]) spoilers.devices.push_back("tra");
  if (devices[static_cast<std::size_t>(rebus::Device::kOver)]) spoilers.devices.push_back("su");
  return spoilers;
}

int Clashes(const Spoilers& a, const Spoilers& b, std::size_t apart) {
  int clashes = 0;
  if (apart <= kFamilyGap && Shares(a.families, b.families)) ++clashes;
  if (apart == 1 && Shares(a.devices, b.devices)) ++clashes;
  return clashes;
}

std::optional<rebus::Grade> GradeOf(const GeneratedRebus& rebus) {
  return rebus::GradeOf(rebus.puzzle, rebus.solution);
}

void OrderByGrade(std::vector<GeneratedRebus>& rebuses) {
  // Each rebus is graded once: the reader runs twice for it.
  std::vector<Keyed> left;
  left.reserve(rebuses.size());
  for (auto& rebus : rebuses) {
    const auto grade = GradeOf(rebus);
    Spoilers spoilers = SpoilersOf(rebus.puzzle, rebus.solution, rebus.devices);
    left.push_back({grade ? static_cast<int>(*grade) : 3, std::move(spoilers), std::move(rebus)});
  }
  std::stable_sort(left.begin(), left.end(),
                   [](const Keyed& a, const Keyed& b) { return a.grade < b.grade; });

  // How many rebuses left of the grade under way wear each spoiler: the commonest go first,
  // so that they are spread over the grade rather than crowded at its end.
  std::unordered_map<std::string, int> wearing;
  auto count_grade = [&] {
    wearing.clear();
    for (const Keyed& k : left) {
      if (k.grade != left.front().grade) break;
      for (const auto& key : k.spoilers.families) ++wearing[key];
      for (const auto& key : k.spoilers.devices) ++wearing[key];
    }
  };
  auto pressure = [&](const Spoilers& spoilers) {
    int sum = 0;
    for (const auto& key : spoilers.families) sum += wearing[key];
    for (const auto& key : spoilers.devices) sum += wearing[key];
    return sum;
  };

  std::vector<Keyed> placed;
  placed.reserve(left.size());
  count_grade();
  while (!left.empty()) {
    // The grade climbs: only the lowest grade left may come next. A long grade is looked at
    // kLookAhead rebuses at a time, which keeps a large folder's order quick to find.
    std::size_t best = 0;
    std::pair<int, int> best_key{std::numeric_limits<int>::max(), 0};
    for (std::size_t i = 0;
         i < left.size() && i < kLookAhead && left[i].grade == left.front().grade; ++i) {
      int clashes = 0;
      for (std::size_t apart = 1; apart <= std::min(kFamilyGap, placed.size()); ++apart)
        clashes += Clashes(left[i].spoilers, placed[placed.size() - apart].spoilers, apart);
      const std::pair<int, int> key{clashes, -pressure(left[i].spoilers)};
      if (key < best_key) {
        best_key = key;
        best = i;
      }
    }
    for (const auto& key : left[best].spoilers.families) --wearing[key];
    for (const auto& key : left[best].spoilers.devices) --wearing[key];
    const int grade = left[best].grade;
    placed.push_back(std::move(left[best]));
    left.erase(left.begin() + static_cast<long>(best));
    if (!left.empty() && left.front().grade != grade) count_grade();
  }
  for (std::size_t i = 0; i < placed.size(); ++i) rebuses[i] = std::move(placed[i].rebus);
}

}  // namespace generator
