#include "player/remembered_game.h"

#include <utility>

namespace player {

RememberedGame::RememberedGame(ProgressStore store) : store_(std::move(store)) {}

void RememberedGame::Open(const rebus::RebusFile& work_file, RebusScreen& screen) {
  // Nothing of the rebus open before carries over.
  key_.reset();
  opening_text_.clear();
  if (!screen.game) return;
  key_ = KeyOfRebus(work_file.rebus.puzzle, work_file.rebus.solution);
  store_.Opened(*key_);
  unsaved_ = true;
  const std::optional<RebusProgress> kept = store_.Find(*key_);
  if (!kept) return;
  if (OutcomeOf(*kept) == Outcome::kSolved) {
    screen.game->RestoreSolved(kept->boxes.given, kept->aids);
    opening_text_ = ProgressStore::OpeningText(*kept);
    return;
  }
  // A rebus shown before comes back as it was left before the showing.
  screen.game->Restore(kept->boxes);
}

void RememberedGame::Typed(const RebusGame& game) {
  // A game that is over keeps the boxes it ended with; the shown solution is never kept.
  if (!key_ || game.finished()) return;
  store_.Keep(*key_, game.Snapshot());
  unsaved_ = true;
}

void RememberedGame::Checked(const RebusGame& game) {
  if (!key_) return;
  if (game.state() != GameState::kShown) store_.Keep(*key_, game.Snapshot());
  if (game.state() == GameState::kSolved) store_.Solved(*key_, game.GivenLetters());
  Save();
}

void RememberedGame::Shown() {
  if (!key_) return;
  store_.Shown(*key_);
  Save();
}

void RememberedGame::Closed(const RebusGame* game) {
  if (!key_ || game == nullptr) return;
  if (!game->finished()) store_.Keep(*key_, game->Snapshot());
  if (!unsaved_) return;
  Save();
}

void RememberedGame::Save() {
  store_.Save();
  unsaved_ = false;
}

std::string RememberedGame::ResultText(const RebusGame& game) const {
  if (!opening_text_.empty() && game.state() == GameState::kSolved) return opening_text_;
  return game.Message();
}

std::string RememberedGame::ProgressText() {
  for (std::string status = store_.TakeStatus(); !status.empty(); status = store_.TakeStatus()) {
    statuses_ += "\n" + status;
  }
  return store_.TallyText() + statuses_;
}

}  // namespace player
