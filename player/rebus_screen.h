#pragma once

#include <string>

#include "player/work_file.h"

namespace player {

// What the player's window shows, whatever draws it: the rebus, or why there is none, and the
// solution once asked for.
struct RebusScreen {
  // The puzzle, or the sentence that says why there is nothing to show.
  std::string text;
  bool is_message = false;
  std::string solution;
  bool can_reveal = false;
  bool solution_shown = false;
};

inline RebusScreen ScreenFor(const WorkFile& work_file) {
  RebusScreen screen;
  screen.is_message = work_file.problem != WorkFileProblem::kNone;
  if (screen.is_message) {
    screen.text = ProblemMessage(work_file.problem);
    return screen;
  }
  screen.text = work_file.rebus.puzzle;
  screen.solution = work_file.rebus.solution;
  screen.can_reveal = work_file.rebus.has_solution && !work_file.rebus.solution.empty();
  return screen;
}

// Shows the solution; false when there was none to show or it was already shown.
inline bool RevealSolution(RebusScreen& screen) {
  if (!screen.can_reveal || screen.solution_shown) return false;
  screen.solution_shown = true;
  return true;
}

}  // namespace player
