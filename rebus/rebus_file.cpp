/*
 * Turns a rebus file's bytes into puzzle and solution: text check and decoding come first, and a
 * blank puzzle is flagged after parsing.
 */
#include "rebus/rebus_file.h"

#include <optional>
#include <string>

namespace rebus {

RebusFile ParseRebusFile(std::string_view bytes) {
  RebusFile result;
  const std::optional<std::string> text = DecodeText(bytes);
  if (!text) {
    result.problem = RebusFileProblem::kBinary;
    return result;
  }
  result.rebus = ParseRebus(*text);
  if (result.rebus.puzzle.empty()) result.problem = RebusFileProblem::kEmpty;
  return result;
}

}  // namespace rebus
