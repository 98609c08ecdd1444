/*
 * Passes a rebus's puzzle, word lengths and solution to the file writer, leaving out its devices.
 */
#include "generator/generated_rebus.h"

#include "rebus/rebus_file_writer.h"

namespace generator {

std::string RebusFileText(const GeneratedRebus& rebus) {
  return rebus::RebusFileText(rebus.puzzle, rebus.word_lengths, rebus.solution);
}

}  // namespace generator
