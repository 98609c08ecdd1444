#pragma once

#include <optional>
#include <vector>

#include "generator/generated_rebus.h"
#include "rebus/grade.h"

// The grade of a made rebus, as the players will show it, and the order a pack climbs in.
namespace generator {

// None when the reader does not read the puzzle as its solution in exactly one way.
std::optional<rebus::Grade> GradeOf(const GeneratedRebus& rebus);

// FACILE first, then MEDIO, then DIFFICILE, each in the order made; ungraded ones last.
void OrderByGrade(std::vector<GeneratedRebus>& rebuses);

}  // namespace generator
