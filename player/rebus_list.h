#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "player/progress_record.h"
#include "player/progress_store.h"
#include "rebus/grade.h"

namespace player {

// One numbered file of the data folder, as the list of the user's rebuses knows it.
struct ListedRebus {
  enum class Kind {
    kRebus,       // a rebus to solve
    kUnreadable,  // the file cannot be read, or is no rebus file
    kNoRebus,     // a rebus file with nothing to guess
  };
  int number = 0;
  Kind kind = Kind::kRebus;
  // Only for a rebus the conventions read as its solution in one way.
  std::optional<rebus::Grade> grade;
  RebusKey key = 0;
};

// Where a rebus stands in the user's record.
enum class ListedState { kNew, kBegun, kShown, kSolved };
ListedState StateOf(const ListedRebus& rebus, const ProgressStore& record);

// How long a step reads before it stops: most rebuses take a few microseconds to read and
// grade, but the reader may sift one for tens of milliseconds, so steps run on a thread of
// their own (ListReader), which hands its rows over after each.
inline constexpr std::chrono::milliseconds kListStepBudget{10};

// The files of the data folder in install_dir (ending in the path separator), read in short
// steps in the order of their numbers, up to the first number with no file.
class RebusList {
 public:
  using Clock = std::chrono::steady_clock;

  explicit RebusList(std::string install_dir);

  // Reads files until budget has gone by, one at least; false once there is nothing more.
  bool Step(Clock::duration budget = kListStepBudget);
  bool Done() const { return done_; }
  const std::vector<ListedRebus>& rows() const { return rows_; }

 private:
  std::string install_dir_;
  std::vector<ListedRebus> rows_;
  bool done_ = false;
};

// Solved of all, for each grade in its order; rebuses without a grade are not counted.
struct GradeCount {
  rebus::Grade grade = rebus::Grade::kFacile;
  int solved = 0;
  int all = 0;
  bool operator==(const GradeCount&) const = default;
};
std::vector<GradeCount> CountByGrade(const std::vector<ListedRebus>& rows,
                                     const ProgressStore& record);

}  // namespace player
