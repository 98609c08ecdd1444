#pragma once

#include <cstddef>
#include <future>
#include <optional>
#include <string>

#include <memory>
#include <vector>

#include "player/list_reader.h"
#include "player/rebus_list.h"

namespace player {

// I MIEI REBUS whatever window shows it: whether the panel is open, the data folder's list, and
// the row chosen in it. The folder is read on a thread of its own (ListReader) from the first
// opening, once for the window; the window's thread takes the rows read so far in short steps
// while the panel is open. The rows' states come from the record each time they are drawn.
class ListPanel {
 public:
  // install_dir as the session's; empty: no folder, and the list stays empty.
  explicit ListPanel(std::string install_dir);

  bool IsOpen() const { return open_; }
  // The choice goes to the row of the rebus on screen (current), once that row is read.
  void Open(std::optional<int> current);
  // The reading, when it starts, waits until this is ready.
  void HoldReading(std::shared_future<void> until) { hold_ = std::move(until); }
  void Close();

  // The rows read since the last step added, while the panel is open; true while there is more
  // to read. Never waits for a file.
  bool Read();
  bool Reading() const { return !done_; }
  // The rows taken so far, in the order of their numbers from 0001.
  const std::vector<ListedRebus>& rows() const { return rows_; }
  std::optional<std::size_t> RowOf(int number) const;

  // The chosen row, none while nothing is read yet.
  std::optional<std::size_t> Chosen() const { return chosen_; }
  void Choose(std::size_t row);
  // Up (negative) or down, stopping at the first and last rows.
  void MoveChoice(int rows);
  // The number of the chosen row, when it holds a rebus to open.
  std::optional<int> ChosenRebus() const;

 private:
  void ChooseWaited();

  std::string install_dir_;
  std::shared_future<void> hold_;
  std::unique_ptr<ListReader> reader_;
  std::vector<ListedRebus> rows_;
  bool done_ = false;
  bool open_ = false;
  std::optional<std::size_t> chosen_;
  // The number the choice goes to once its row is read.
  std::optional<int> waited_;
};

}  // namespace player
