#pragma once

#include <future>
#include <optional>
#include <string>

#include "player/list_panel.h"
#include "player/list_texts.h"
#include "player/number_search.h"
#include "player/progress_store.h"
#include "player/rebus_game.h"
#include "player/rebus_screen.h"
#include "player/remembered_game.h"
#include "rebus/rebus_file.h"

namespace player {

// What the player is doing, whatever window shows it: the rebus on screen, the game of its
// answer and what the user's record remembers of it. A window forwards the user's actions here
// and then draws what the session says, so every front end plays in the same order.
class Session {
 public:
  // Opens the work file, bringing back what the record holds of it. install_dir, ending in
  // the path separator, holds the work file and the data folder it was copied from; empty:
  // none, and the rebus has no number.
  Session(const rebus::RebusFile& work_file, ProgressStore progress, std::string install_dir = {});
  // With the record in the user's data folder.
  static Session ForUser(const rebus::RebusFile& work_file, std::string install_dir);

  Session(Session&&) = default;
  Session& operator=(Session&&) = default;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Another rebus in place of this one, which is closed first.
  void Open(const rebus::RebusFile& work_file);

  // The number of the data folder's file the work file is a copy of, once known. The number
  // the record gives is tried on opening; otherwise FindNumber looks for it.
  std::optional<int> Number() const { return number_; }
  // One short step of the search for the number; true while there is more to look at. The
  // window calls it when idle, after its first frame, until it returns false.
  bool FindNumber();
  bool SearchingNumber() const { return search_.has_value(); }
  // "REBUS 0012", or nothing while the number is unknown; and the window's title.
  std::string NumberText() const;
  std::string Title() const;

  const RebusScreen& screen() const { return screen_; }
  // The game the answer's boxes type into; null when the rebus has nothing to guess.
  RebusGame* game() { return screen_.game ? &*screen_.game : nullptr; }
  bool HasGame() const { return screen_.game.has_value(); }
  // Solved or shown: the solution and its reading are in view, the helps gone.
  bool Finished() const { return screen_.finished(); }
  // AIUTO and MOSTRA SOLUZIONE are offered.
  bool HelpsShown() const { return HasGame() && !Finished(); }
  // The rebus's reading is in view, under its solution.
  bool ReadingShown() const { return Finished() && !screen_.reading.empty(); }
  // The state the sentence under the boxes is coloured by.
  GameState State() const { return screen_.game ? screen_.game->state() : GameState::kPlaying; }

  // The user's actions. Each returns false when it did nothing (no game, the rebus closed, and
  // for the check and the two helps a game over); then the window has nothing to draw again.
  // The boxes changed under the user's typing.
  bool Typed();
  bool Check();
  bool GiveLetter();
  bool ShowSolution();
  // F2: the first press only asks, in the sentence under the boxes; a second one shows the
  // solution.
  bool PressShowKey();
  // Any other key: the question is dropped. False when none was asked.
  bool CancelQuestion();
  bool Asking() const { return asking_; }
  // PROSSIMO: the next rebus after this one's number that is neither solved nor shown, copied
  // over the work file as the launcher copies it and opened in place of this one, its number
  // known at once; true then. With none left, the sentence under the boxes says so. A failed
  // copy raises platform::Failure, and this rebus stays.
  bool OpenNext();
  // The sentence under the boxes says why PROSSIMO failed, until the next action.
  void SayNextFailed(const std::string& failure);
  // PROSSIMO as the window's key or button runs it, where the toolkit calls in: the one place
  // a failed copy is caught, and said. True when another rebus opened, so that the window makes
  // its controls anew; otherwise it only shows the sentence again.
  bool PressNext();
  // The data folder's rebus of that number copied over the work file, as the launcher copies
  // it, and opened in place of this one, its number known at once: PROSSIMO and the list of the
  // user's rebuses hand a rebus over so. A failed copy raises platform::Failure, and this rebus
  // stays.
  void OpenRebus(int number);

  // I MIEI REBUS: a panel over the rebus listing every rebus of the data folder, read on a
  // thread of its own from the first opening. While the panel is open the window takes the rows
  // read so far every kListTakeMilliseconds (ReadList, which never waits for a file), until
  // that returns false, and draws them; the keys and the mouse move the choice.
  const ListPanel& list() const { return list_; }
  bool ListOpen() const { return list_.IsOpen(); }
  // The choice goes to this rebus's row.
  void OpenList();
  void CloseList();
  bool ReadList();
  // The folder's reading, when it starts, waits until this is ready: tests see so what the
  // window does while the rows are still to come.
  void HoldListReading(std::shared_future<void> until) { list_.HoldReading(std::move(until)); }
  void ChooseListRow(std::size_t row);
  void MoveListChoice(int rows);
  // A row as drawn, its state as the record stands; and the counts for each grade under them.
  ListRowCells ListRow(std::size_t row) const;
  std::string ListCounts() const;
  // Enter or a double click on a row: its rebus opened as PROSSIMO opens one, and the panel
  // closed; true then, so that the window makes its controls anew. A row with no rebus to open
  // does nothing. A failed copy closes the panel and is said in the sentence under the boxes,
  // as PROSSIMO says its own; this is the one place it is caught.
  bool PressOpenChosen();

  // The window is in front again: what another player wrote meanwhile is read in, so that the
  // tally is fresh.
  void Refresh();
  // The window goes: what is owed to the record is written, once, however often it is called.
  void Close();

  // The sentence under the boxes.
  std::string ResultText() const;
  // The tally, and on lines of their own what the user must know of the record once said.
  std::string ProgressText();

 private:
  // What the number is looked for with: the work file's bytes against the data folder's.
  void OpenKnowing(const rebus::RebusFile& work_file, std::optional<int> number);
  void StartNumberSearch(std::optional<int> known);
  void SetNumber(int number);

  RebusScreen screen_;
  RememberedGame remembered_;
  std::string install_dir_;
  std::optional<int> number_;
  std::optional<NumberSearch> search_;
  ListPanel list_;
  bool open_ = false;
  bool asking_ = false;
  // What PROSSIMO has to say instead of the game's sentence, until the next action.
  std::string notice_;
};

}  // namespace player
