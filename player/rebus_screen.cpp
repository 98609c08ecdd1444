#include "player/rebus_screen.h"

#include <utility>

#include "player/work_file.h"
#include "rebus/reader.h"

namespace player {

RebusScreen ScreenFor(const rebus::RebusFile& work_file) {
  RebusScreen screen;
  screen.is_message = work_file.problem != rebus::RebusFileProblem::kNone;
  if (screen.is_message) {
    screen.text = ProblemMessage(work_file.problem);
    return screen;
  }
  Play play = PreparePlay(work_file.rebus);
  screen.text = std::move(play.puzzle);
  screen.game = std::move(play.game);
  screen.solution = work_file.rebus.solution;
  // The reader bounds its own search, so any puzzle may be asked; its one reading is read
  // once, and graded as it is.
  if (!screen.game) return screen;
  if (const auto reading = rebus::SolutionReading(screen.text, screen.solution)) {
    screen.reading = reading->shown;
    screen.grade = rebus::GradeOf(*reading, screen.text, screen.solution);
  }
  return screen;
}

std::string GradeCaption(const RebusScreen& screen) {
  return screen.grade ? std::string(rebus::GradeWord(*screen.grade)) : std::string();
}

}  // namespace player
