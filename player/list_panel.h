#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "player/rebus_list.h"

namespace player {

// I MIEI REBUS whatever window shows it: whether the panel is open, the data folder's list read
// in steps while it is, and the row chosen in it. The list is read once for the window and kept
// when the panel closes; the rows' states come from the record each time they are drawn.
class ListPanel {
 public:
  // install_dir as the session's; empty: no folder, and the list stays empty.
  explicit ListPanel(std::string install_dir);

  bool IsOpen() const { return open_; }
  // The choice goes to the row of the rebus on screen (current), once that row is read.
  void Open(std::optional<int> current);
  void Close();

  // One step of the reading, while the panel is open; true while there is more to read.
  bool Read(RebusList::Clock::duration budget = kListStepBudget);
  bool Reading() const { return !list_.Done(); }
  const RebusList& list() const { return list_; }

  // The chosen row, none while nothing is read yet.
  std::optional<std::size_t> Chosen() const { return chosen_; }
  void Choose(std::size_t row);
  // Up (negative) or down, stopping at the first and last rows.
  void MoveChoice(int rows);
  // The number of the chosen row, when it holds a rebus to open.
  std::optional<int> ChosenRebus() const;

 private:
  void ChooseWaited();

  RebusList list_;
  bool open_ = false;
  std::optional<std::size_t> chosen_;
  // The number the choice goes to once its row is read.
  std::optional<int> waited_;
};

}  // namespace player
