#include "generator/grade_order.h"

#include <algorithm>
#include <utility>

namespace generator {

std::optional<rebus::Grade> GradeOf(const GeneratedRebus& rebus) {
  return rebus::GradeOf(rebus.puzzle, rebus.solution);
}

void OrderByGrade(std::vector<GeneratedRebus>& rebuses) {
  // Each rebus is graded once: the reader runs twice for it.
  std::vector<std::pair<int, GeneratedRebus>> keyed;
  keyed.reserve(rebuses.size());
  for (auto& rebus : rebuses) {
    auto grade = GradeOf(rebus);
    keyed.emplace_back(grade ? static_cast<int>(*grade) : 3, std::move(rebus));
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i) rebuses[i] = std::move(keyed[i].second);
}

}  // namespace generator
