/*
 * Finds the next rebus to open by walking the numbered files in up to two passes, the second only
 * when the first finds nothing. Look judges one file: to take, to pass, or the end of the folder.
 */
#include "player/next_rebus.h"

#include "platform/whole_file.h"
#include "player/work_file.h"
#include "rebus/installation_names.h"
#include "store/installation.h"

namespace player {
namespace {

enum class Candidate { kTake, kPass, kEnd };

Candidate Look(const std::string& install_dir, int number,
               const std::function<bool(RebusKey)>& done) {
  const std::optional<std::string> path = store::RebusFilePathFromNumber(install_dir, number);
  // The folder's files are numbered from 0001 without a gap: the first missing ends them.
  if (!path || !platform::SizeOfFile(*path)) return Candidate::kEnd;
  const rebus::RebusFile file = ReadWorkFile(*path);
  // Tested before the key is made, so done is asked only about a readable rebus with a solution.
  if (file.problem != rebus::RebusFileProblem::kNone || file.rebus.solution.empty()) {
    return Candidate::kPass;
  }
  return done(KeyOfRebus(file.rebus.puzzle, file.rebus.solution)) ? Candidate::kPass
                                                                  : Candidate::kTake;
}

}  // namespace

std::optional<int> NextRebusNumber(const std::string& install_dir, int after,
                                   const std::function<bool(RebusKey)>& done) {
  const auto first_from = [&](int from, int before) -> std::optional<int> {
    for (int number = from; number < before; ++number) {
      switch (Look(install_dir, number, done)) {
        case Candidate::kTake:
          return number;
        case Candidate::kPass:
          break;
        case Candidate::kEnd:
          // Ends the whole pass, not just the switch.
          return std::nullopt;
      }
    }
    return std::nullopt;
  };
  if (const std::optional<int> later = first_from(after + 1, rebus::kLastRebusNumber + 1)) {
    return later;
  }
  // With after 5 and eight files, the first pass looks at 6, 7 and 8 and ends at the missing 9;
  // this one looks at 1 to 4.
  return first_from(1, after);
}

}  // namespace player
