#include "player/list_panel.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace player {

ListPanel::ListPanel(std::string install_dir)
    : install_dir_(std::move(install_dir)), done_(install_dir_.empty()) {}

void ListPanel::Open(std::optional<int> current) {
  open_ = true;
  if (!done_ && !reader_) reader_ = std::make_unique<ListReader>(install_dir_, hold_);
  waited_ = current;
  if (!waited_ && !chosen_ && !rows_.empty()) chosen_ = 0;
  ChooseWaited();
}

void ListPanel::Close() {
  open_ = false;
  waited_.reset();
}

bool ListPanel::Read() {
  if (!open_ || done_) return !done_;
  std::vector<ListedRebus> fresh = reader_->Take(done_);
  rows_.insert(rows_.end(), std::make_move_iterator(fresh.begin()),
               std::make_move_iterator(fresh.end()));
  // The thread has ended: nothing is left to wait for.
  if (done_) reader_.reset();
  ChooseWaited();
  return !done_;
}

std::optional<std::size_t> ListPanel::RowOf(int number) const {
  if (number < 1 || static_cast<std::size_t>(number) > rows_.size()) return std::nullopt;
  return static_cast<std::size_t>(number - 1);
}

void ListPanel::ChooseWaited() {
  if (waited_) {
    if (const std::optional<std::size_t> row = RowOf(*waited_)) {
      chosen_ = row;
      waited_.reset();
    } else if (done_) {
      // Its row is not in the folder: the choice starts at the top.
      waited_.reset();
    }
  }
  // The choice never jumps under the user's hand: the first row is taken only while no other
  // is awaited.
  if (!waited_ && !chosen_ && !rows_.empty()) chosen_ = 0;
}

void ListPanel::Choose(std::size_t row) {
  if (row >= rows_.size()) return;
  chosen_ = row;
  waited_.reset();
}

void ListPanel::MoveChoice(int rows) {
  const auto count = static_cast<long>(rows_.size());
  if (count == 0) return;
  if (!chosen_) {
    Choose(0);
    return;
  }
  Choose(static_cast<std::size_t>(std::clamp(static_cast<long>(*chosen_) + rows, 0L, count - 1)));
}

std::optional<int> ListPanel::ChosenRebus() const {
  if (!chosen_) return std::nullopt;
  const ListedRebus& row = rows_[*chosen_];
  if (row.kind != ListedRebus::Kind::kRebus) return std::nullopt;
  return row.number;
}

}  // namespace player
