#include "player/work_file.h"

#include "platform/whole_file.h"

namespace player {

rebus::RebusFile ReadWorkFile(const std::string& path) {
  using State = platform::BoundedFile::State;
  using rebus::RebusFileProblem;
  const platform::BoundedFile file = platform::ReadFileUpTo(path, rebus::kMaxRebusFileBytes);
  if (file.state == State::kRead) return rebus::ParseRebusFile(file.bytes);
  const RebusFileProblem problem = file.state == State::kMissing    ? RebusFileProblem::kMissing
                                   : file.state == State::kTooLarge ? RebusFileProblem::kTooLarge
                                                                    : RebusFileProblem::kUnreadable;
  return {problem, {}};
}

std::string ProblemMessage(rebus::RebusFileProblem problem) {
  using rebus::RebusFileProblem;
  switch (problem) {
    case rebus::RebusFileProblem::kNone:
      return {};
    case rebus::RebusFileProblem::kMissing:
      return "Nessun rebus da mostrare: il file vozzalino.txt manca.";
    case rebus::RebusFileProblem::kEmpty:
      return "Nessun rebus da mostrare: il file vozzalino.txt è vuoto.";
    // A picture renamed is as unreadable to the user as a file that cannot be opened.
    case rebus::RebusFileProblem::kUnreadable:
    case rebus::RebusFileProblem::kBinary:
      return "Nessun rebus da mostrare: il file vozzalino.txt non si può leggere.";
    case rebus::RebusFileProblem::kTooLarge:
      return "Nessun rebus da mostrare: il file vozzalino.txt è troppo grande per essere un "
             "rebus.";
  }
  return {};
}

}  // namespace player
