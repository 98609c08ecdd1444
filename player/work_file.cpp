#include "player/work_file.h"

namespace player {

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
