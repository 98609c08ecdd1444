#pragma once

#include <optional>
#include <string>

#include "player/rebus_game.h"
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
  // None when the rebus has no solution to guess: the puzzle is then all there is.
  std::optional<RebusGame> game;

  // Solved or shown: the solution is in view and the helps are gone.
  bool finished() const { return game && game->finished(); }
};

RebusScreen ScreenFor(const rebus::RebusFile& work_file);

}  // namespace player
