#include "player/list_panel.h"

#include <algorithm>
#include <utility>

namespace player {

ListPanel::ListPanel(std::string install_dir) : list_(std::move(install_dir)) {}

void ListPanel::Open(std::optional<int> current) {
  open_ = true;
  waited_ = current;
  if (!waited_ && !chosen_ && !list_.rows().empty()) chosen_ = 0;
  ChooseWaited();
}

void ListPanel::Close() {
  open_ = false;
  waited_.reset();
}

bool ListPanel::Read(RebusList::Clock::duration budget) {
  if (!open_ || list_.Done()) return !list_.Done();
  list_.Step(budget);
  ChooseWaited();
  return !list_.Done();
}

void ListPanel::ChooseWaited() {
  if (waited_) {
    if (const std::optional<std::size_t> row = list_.RowOf(*waited_)) {
      chosen_ = row;
      waited_.reset();
    } else if (list_.Done()) {
      // Its row is not in the folder: the choice starts at the top.
      waited_.reset();
    }
  }
  // The choice never jumps under the user's hand: the first row is taken only while no other
  // is awaited.
  if (!waited_ && !chosen_ && !list_.rows().empty()) chosen_ = 0;
}

void ListPanel::Choose(std::size_t row) {
  if (row >= list_.rows().size()) return;
  chosen_ = row;
  waited_.reset();
}

void ListPanel::MoveChoice(int rows) {
  const auto count = static_cast<long>(list_.rows().size());
  if (count == 0) return;
  if (!chosen_) {
    Choose(0);
    return;
  }
  Choose(static_cast<std::size_t>(std::clamp(static_cast<long>(*chosen_) + rows, 0L, count - 1)));
}

std::optional<int> ListPanel::ChosenRebus() const {
  if (!chosen_) return std::nullopt;
  const ListedRebus& row = list_.rows()[*chosen_];
  if (row.kind != ListedRebus::Kind::kRebus) return std::nullopt;
  return row.number;
}

}  // namespace player
