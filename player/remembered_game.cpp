#include "player/remembered_game.h"

#include <utility>

namespace player {

RememberedGame::RememberedGame(ProgressStore store) : store_(std::move(store)) {}

void RememberedGame::Open(const rebus::RebusFile& work_file, RebusScreen& screen) {
  // Nothing of the rebus open before carries over.
  key_.reset();
  opening_text_.clear();
  unsaved_ = false;
  number_.reset();
  if (!screen.game) return;
  // Only looked up: a rebus opened and closed untouched leaves the record as it was.
  key_ = KeyOfRebus(work_file.rebus.puzzle, work_file.rebus.solution);
  const std::optional<RebusProgress> kept = store_.Find(*key_);
  if (kept) Restore(*kept, screen);
  last_kept_ = screen.game->Snapshot();
}

void RememberedGame::Restore(const RebusProgress& kept, RebusScreen& screen) {
  switch (OutcomeOf(kept)) {
    case Outcome::kSolved:
      screen.game->RestoreSolved(kept.boxes.given, kept.aids);
      break;
    case Outcome::kShown:
      // Shown as it was then: over the boxes as they were left before the showing.
      screen.game->Restore(kept.boxes);
      screen.game->RevealAll();
      break;
    case Outcome::kUnfinished:
      screen.game->Restore(kept.boxes);
      return;
  }
  opening_text_ = ProgressStore::OpeningText(kept);
}

void RememberedGame::Typed(const RebusGame& game) {
  // A game that is over keeps the boxes it ended with; the shown solution is never kept. A
  // move of the cursor alone changes nothing to keep.
  if (!key_ || game.finished()) return;
  BoxesSnapshot boxes = game.Snapshot();
  if (boxes == last_kept_) return;
  store_.Keep(*key_, boxes);
  last_kept_ = std::move(boxes);
  unsaved_ = true;
}

void RememberedGame::Checked(const RebusGame& game) {
  if (!key_) return;
  if (game.state() != GameState::kShown) {
    last_kept_ = game.Snapshot();
    store_.Keep(*key_, last_kept_);
  }
  if (game.state() == GameState::kSolved) store_.Solved(*key_, game.GivenLetters());
  Save();
}

void RememberedGame::Shown() {
  if (!key_) return;
  store_.Shown(*key_);
  Save();
}

void RememberedGame::Closed(const RebusGame* game) {
  if (!key_ || game == nullptr || !unsaved_) return;
  if (!game->finished()) store_.Keep(*key_, game->Snapshot());
  Save();
}

void RememberedGame::Refresh() { store_.Refresh(); }

std::optional<int> RememberedGame::RememberedNumber() const {
  const std::optional<RebusProgress> kept = key_ ? store_.Find(*key_) : std::nullopt;
  if (!kept || kept->number == 0) return std::nullopt;
  return kept->number;
}

bool RememberedGame::Done(RebusKey key) const {
  const std::optional<RebusProgress> kept = store_.Find(key);
  return kept && OutcomeOf(*kept) != Outcome::kUnfinished;
}

void RememberedGame::Found(int number) {
  number_ = number;
  if (key_) store_.Found(*key_, number);
}

void RememberedGame::Save() {
  // A rebus first played since its number was found holds it only now.
  if (key_ && number_) store_.Found(*key_, *number_);
  store_.Save();
  unsaved_ = false;
}

std::string RememberedGame::ResultText(const RebusGame& game) const {
  if (!opening_text_.empty() && game.finished()) return opening_text_;
  return game.Message();
}

std::string RememberedGame::ProgressText() {
  for (std::string status = store_.TakeStatus(); !status.empty(); status = store_.TakeStatus()) {
    statuses_ += "\n" + status;
  }
  return store_.TallyText() + statuses_;
}

}  // namespace player
