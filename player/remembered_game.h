#pragma once

#include <optional>
#include <string>

#include "player/progress_record.h"
#include "player/progress_store.h"
#include "player/rebus_game.h"
#include "player/rebus_screen.h"
#include "rebus/rebus_file.h"

namespace player {

// What the player remembers of the rebus on its screen, in the user's progress record: the
// few steps every front end takes at the same moments. A screen without a game remembers
// nothing of itself but still shows the tally.
class RememberedGame {
 public:
  explicit RememberedGame(ProgressStore store);

  // Brings back what the record holds of the rebus: a solve, with its boxes filled, a showing,
  // with the solution in them as given, or the boxes left unfinished, the cursor at the first
  // empty one. Nothing is written for the opening itself.
  void Open(const rebus::RebusFile& work_file, RebusScreen& screen);
  // The boxes changed: kept in memory, written at the next check, help or close.
  void Typed(const RebusGame& game);
  // After a check or a letter given: kept, the solve counted, and written.
  void Checked(const RebusGame& game);
  // The solution shown in full: counted so, and written; the boxes it filled are not kept.
  void Shown();
  // The window closes: the boxes kept and written, unless nothing changed since the last write.
  void Closed(const RebusGame* game);
  // What another player wrote meanwhile, read in for the tally.
  void Refresh();
  // The rebus's number in the data folder: the one the record last knew, and the one found now,
  // kept in the record with the rebus's next write.
  std::optional<int> RememberedNumber() const;
  // The rebus on screen, when it has a game; and whether the record holds a rebus solved or
  // shown.
  std::optional<RebusKey> key() const { return key_; }
  bool Done(RebusKey key) const;
  void Found(int number);
  // The record as it stands, for what is shown of other rebuses.
  const ProgressStore& store() const { return store_; }

  // The sentence under the boxes: what the game says, or when the rebus was solved before,
  // "GIÀ RISOLTO IL ..." or "SOLUZIONE MOSTRATA IL ...".
  std::string ResultText(const RebusGame& game) const;
  // The tally, and on lines of their own what the user must know of the record once said.
  std::string ProgressText();

 private:
  void Save();
  // The record's account of the rebus brought back into its game.
  void Restore(const RebusProgress& kept, RebusScreen& screen);

  ProgressStore store_;
  std::optional<RebusKey> key_;
  std::string opening_text_;
  // Every status the store gave, kept on screen once said.
  std::string statuses_;
  // The boxes as the record last took them, or as opened.
  BoxesSnapshot last_kept_;
  bool unsaved_ = false;
  std::optional<int> number_;
};

}  // namespace player
