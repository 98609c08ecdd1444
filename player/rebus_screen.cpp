#include "player/rebus_screen.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "generator/reader.h"

namespace player {
namespace {

// Rebuses are drawn in a few short lines. Reading tries every arrangement of the lines and
// groups, so a longer text would hold the window up for seconds, or run out of stack.
constexpr std::size_t kMaxReadPuzzleBytes = 256;
constexpr std::ptrdiff_t kMaxReadPuzzleLines = 6;

bool Readable(const std::string& puzzle) {
  return puzzle.size() <= kMaxReadPuzzleBytes &&
         std::count(puzzle.begin(), puzzle.end(), '\n') < kMaxReadPuzzleLines;
}

}  // namespace

RebusScreen ScreenFor(const WorkFile& work_file) {
  RebusScreen screen;
  screen.is_message = work_file.problem != WorkFileProblem::kNone;
  if (screen.is_message) {
    screen.text = ProblemMessage(work_file.problem);
    return screen;
  }
  Play play = PreparePlay(work_file.rebus);
  screen.text = std::move(play.puzzle);
  screen.game = std::move(play.game);
  screen.solution = work_file.rebus.solution;
  if (screen.game && Readable(screen.text)) {
    screen.reading = rebus::ReadingOfSolution(screen.text, screen.solution);
  }
  return screen;
}

}  // namespace player
