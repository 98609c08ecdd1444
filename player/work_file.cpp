/*
 * Reads the work file and puts its failures into words. Only a file read whole reaches the parser;
 * any other state becomes a problem beside an empty rebus. ProblemMessage then gives the sentence
 * for a problem, whether it was found here or by the parser.
 */
#include "player/work_file.h"

#include "platform/whole_file.h"

namespace player {

rebus::RebusFile ReadWorkFile(const std::string& path) {
  using State = platform::BoundedFile::State;
  using rebus::RebusFileProblem;
  const platform::BoundedFile file = platform::ReadFileUpTo(path, rebus::kMaxRebusFileBytes);
  if (file.state == State::kRead) return rebus::ParseRebusFile(file.bytes);
  // Any state but missing and too large ends as kUnreadable, one added later included.
  const RebusFileProblem problem = file.state == State::kMissing    ? RebusFileProblem::kMissing
                                   : file.state == State::kTooLarge ? RebusFileProblem::kTooLarge
                                                                    : RebusFileProblem::kUnreadable;
  return {problem, {}};
}

std::string ProblemMessage(rebus::RebusFileProblem problem) {
  using rebus::RebusFileProblem;
  const std::string file = std::string("Nessun rebus da mostrare: il file ") + kWorkFileName;
  // No default case, so that a compiler can warn of a problem left without a sentence.
  switch (problem) {
    case RebusFileProblem::kNone:
      return {};
    case RebusFileProblem::kMissing:
      return file + " manca.";
    case RebusFileProblem::kEmpty:
      return file + " è vuoto.";
    // A picture renamed is as unreadable to the user as a file that cannot be opened.
    case RebusFileProblem::kUnreadable:
    case RebusFileProblem::kBinary:
      return file + " non si può leggere.";
    case RebusFileProblem::kTooLarge:
      return file + " è troppo grande per essere un rebus.";
  }
  return {};
}

}  // namespace player
