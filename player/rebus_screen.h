#pragma once

#include <optional>
#include <string>

#include "player/rebus_game.h"
#include "rebus/grade.h"
#include "rebus/rebus_file.h"

namespace player {

// What the player's window shows, whatever draws it: the rebus and the game of its answer, or
// why there is nothing to show.
struct RebusScreen {
  // The puzzle, without its diagram line, or the sentence that says why there is nothing.
  std::string text;
  bool is_message = false;
  // Shown once the game is finished.
  std::string solution;
  // How the puzzle reads as its solution, "S TRA DA · S TRA NA", shown with it; empty when the
  // conventions give no single way, or the puzzle is too long to be read as a rebus.
  std::string reading;
  // How hard the rebus is, shown from the start; none when it is not readable (the conventions
  // do not read the puzzle as its solution in exactly one way), has no solution, or the file
  // has a problem.
  std::optional<rebus::Grade> grade;
  // None when the rebus has no solution to guess: the puzzle is then all there is.
  std::optional<RebusGame> game;

  // Solved or shown: the solution is in view and the helps are gone.
  bool finished() const { return game && game->finished(); }
};

RebusScreen ScreenFor(const rebus::RebusFile& work_file);

// The word the window shows for the grade, "FACILE", "MEDIO" or "DIFFICILE"; empty when the
// screen has no grade, and then the window shows nothing in its place.
std::string GradeCaption(const RebusScreen& screen);

}  // namespace player
