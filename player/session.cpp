/*
 * Carries the user's actions to the game on screen, the progress record and the list panel, and
 * gives back the texts to draw. Opening a rebus closes the old one, builds the screen, lets the
 * record restore its boxes and then settles the number: from the caller, from the record, or by a
 * search that FindNumber advances step by step. The game's own sentence gives way to notice_ and
 * asking_, which the next action on the game clears.
 */
#include "player/session.h"

#include <utility>

#include "platform/failure.h"
#include "platform/whole_file.h"
#include "player/next_rebus.h"
#include "player/player_look.h"
#include "player/progress_texts.h"
#include "player/work_file.h"
#include "store/installation.h"
#include "store/launch.h"

namespace player {

// list_ is built from the member because the parameter has been moved from by then; this needs
// install_dir_ to stay declared before list_.
Session::Session(const rebus::RebusFile& work_file, ProgressStore progress, std::string install_dir)
    : remembered_(std::move(progress)), install_dir_(std::move(install_dir)), list_(install_dir_) {
  Open(work_file);
}

Session Session::ForUser(const rebus::RebusFile& work_file, std::string install_dir) {
  return Session(work_file, ProgressStore::ForUser(), std::move(install_dir));
}

void Session::Open(const rebus::RebusFile& work_file) { OpenKnowing(work_file, std::nullopt); }

void Session::OpenKnowing(const rebus::RebusFile& work_file, std::optional<int> number) {
  // Has to run while screen_ still holds the old game, whose boxes may be owed to the record. On
  // construction open_ is false, so it does nothing.
  Close();
  asking_ = false;
  notice_.clear();
  screen_ = ScreenFor(work_file);
  // Sets the record's key and restores the boxes into screen_'s game, so it comes after ScreenFor
  // and before the number search, which asks the record for the number under that key.
  remembered_.Open(work_file, screen_);
  open_ = true;
  StartNumberSearch(number);
}

bool Session::OpenNext() {
  asking_ = false;
  notice_.clear();
  const std::optional<RebusKey> current = remembered_.key();
  // The rebus on screen counts as done even when unfinished, so a file with the same key is not
  // offered as the next one.
  const auto done = [this, current](RebusKey key) {
    return key == current || remembered_.Done(key);
  };
  const std::optional<int> next = install_dir_.empty()
                                      ? std::nullopt
                                      : NextRebusNumber(install_dir_, number_.value_or(0), done);
  if (!next) {
    notice_ = kNothingLeftText;
    return false;
  }
  OpenRebus(*next);
  return true;
}

void Session::OpenRebus(int number) {
  const std::string work = store::WorkFilePath(install_dir_);
  const std::optional<std::string> from = store::RebusFilePathFromNumber(install_dir_, number);
  if (install_dir_.empty() || !from) throw platform::Failure("No such rebus");
  // The copy comes before anything of the session changes: if it throws, the screen, the game and
  // the number are still those of the present rebus.
  store::CopyFileStreamed(*from, work);
  OpenKnowing(ReadWorkFile(work), number);
}

void Session::SayNextFailed(const std::string& failure) { notice_ = kNextFailedLead + failure; }

// Catches platform::Failure alone; any other exception passes through to the caller.
bool Session::PressNext() {
  try {
    return OpenNext();
  } catch (const platform::Failure& failure) {
    SayNextFailed(failure.what());
    return false;
  }
}

void Session::OpenList() {
  asking_ = false;
  list_.Open(number_);
}

void Session::CloseList() { list_.Close(); }

bool Session::ReadList() { return list_.Read(); }

void Session::ChooseListRow(std::size_t row) { list_.Choose(row); }

void Session::MoveListChoice(int rows) { list_.MoveChoice(rows); }

ListRowCells Session::ListRow(std::size_t row) const {
  // at() throws std::out_of_range for a row not read yet, rather than reading past the end.
  return RowCells(list_.rows().at(row), remembered_.store());
}

std::string Session::ListCounts() const {
  return CountsText(CountByGrade(list_.rows(), remembered_.store()), list_.Reading());
}

bool Session::PressOpenChosen() {
  const std::optional<int> chosen = list_.ChosenRebus();
  if (!chosen) return false;
  // Closed before the attempt, so that a failure's notice is not left behind the panel.
  list_.Close();
  try {
    OpenRebus(*chosen);
    return true;
  } catch (const platform::Failure& failure) {
    notice_ = OpenFailedLead(*chosen) + failure.what();
    return false;
  }
}

// Ends in one of three ways: the number set, search_ ready for FindNumber, or neither, when there
// is no folder, no game or the work file could not be read.
void Session::StartNumberSearch(std::optional<int> known) {
  number_.reset();
  search_.reset();
  if (install_dir_.empty() || !screen_.game) return;
  if (known) {
    SetNumber(*known);
    return;
  }
  platform::BoundedFile work =
      platform::ReadFileUpTo(store::WorkFilePath(install_dir_), rebus::kMaxRebusFileBytes);
  if (work.state != platform::BoundedFile::State::kRead) return;
  NumberSearch search(install_dir_, std::move(work.bytes));
  // The number it was last found under is one file to compare: no search at all.
  const std::optional<int> remembered = remembered_.RememberedNumber();
  if (remembered && search.Matches(*remembered)) {
    SetNumber(*remembered);
    return;
  }
  search_ = std::move(search);
}

bool Session::FindNumber() {
  if (!search_) return false;
  const bool more = search_->Step();
  // Taken before search_ is dropped, and whatever Step returned, since the last step may be the
  // one that finds the number.
  if (search_->found()) SetNumber(*search_->found());
  if (!more) search_.reset();
  return more;
}

// Must follow remembered_.Open, which forgets the number it held.
void Session::SetNumber(int number) {
  number_ = number;
  remembered_.Found(number);
}

std::string Session::NumberText() const {
  return number_ ? look::NumberCaption(*number_) : std::string();
}

std::string Session::Title() const {
  return number_ ? look::WindowTitle(*number_) : std::string(look::kWindowTitle);
}

// Unlike the check and the helps, this goes on when the game is over; the record then keeps
// nothing, but the question and the notice are still cleared.
bool Session::Typed() {
  if (!open_ || !screen_.game) return false;
  asking_ = false;
  notice_.clear();
  remembered_.Typed(*screen_.game);
  return true;
}

bool Session::Check() {
  if (!open_ || !HelpsShown()) return false;
  asking_ = false;
  notice_.clear();
  screen_.game->Check();
  remembered_.Checked(*screen_.game);
  return true;
}

bool Session::GiveLetter() {
  if (!open_ || !HelpsShown()) return false;
  asking_ = false;
  notice_.clear();
  screen_.game->RevealOne();
  // Goes the way of a check, so that if the letter has brought the game to kSolved, the solve is
  // recorded and written at once.
  remembered_.Checked(*screen_.game);
  return true;
}

bool Session::ShowSolution() {
  if (!open_ || !HelpsShown()) return false;
  asking_ = false;
  notice_.clear();
  screen_.game->RevealAll();
  remembered_.Shown();
  return true;
}

// The two presses need not be adjacent in time, but an action between them starts over: F2, a
// typed letter and F2 again only asks a second time.
bool Session::PressShowKey() {
  if (!open_ || !HelpsShown()) return false;
  if (asking_) return ShowSolution();
  asking_ = true;
  return true;
}

bool Session::CancelQuestion() { return std::exchange(asking_, false); }

void Session::Refresh() { remembered_.Refresh(); }

void Session::Close() {
  // Clearing open_ first makes a second call do nothing. game() may be null here, which Closed
  // accepts.
  if (!std::exchange(open_, false)) return;
  remembered_.Closed(game());
}

std::string Session::ResultText() const {
  if (!notice_.empty()) return notice_;
  if (asking_) return kShowQuestion;
  return screen_.game ? remembered_.ResultText(*screen_.game) : std::string();
}

std::string Session::ProgressText() { return remembered_.ProgressText(); }

}  // namespace player
