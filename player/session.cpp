#include "player/session.h"

#include <utility>

#include "player/progress_texts.h"

namespace player {

Session::Session(const rebus::RebusFile& work_file, ProgressStore progress)
    : remembered_(std::move(progress)) {
  Open(work_file);
}

Session Session::ForUser(const rebus::RebusFile& work_file) {
  return Session(work_file, ProgressStore::ForUser());
}

void Session::Open(const rebus::RebusFile& work_file) {
  Close();
  asking_ = false;
  screen_ = ScreenFor(work_file);
  remembered_.Open(work_file, screen_);
  open_ = true;
}

bool Session::Typed() {
  if (!open_ || !screen_.game) return false;
  asking_ = false;
  remembered_.Typed(*screen_.game);
  return true;
}

bool Session::Check() {
  if (!open_ || !HelpsShown()) return false;
  asking_ = false;
  screen_.game->Check();
  remembered_.Checked(*screen_.game);
  return true;
}

bool Session::GiveLetter() {
  if (!open_ || !HelpsShown()) return false;
  asking_ = false;
  screen_.game->RevealOne();
  remembered_.Checked(*screen_.game);
  return true;
}

bool Session::ShowSolution() {
  if (!open_ || !HelpsShown()) return false;
  asking_ = false;
  screen_.game->RevealAll();
  remembered_.Shown();
  return true;
}

bool Session::PressShowKey() {
  if (!open_ || !HelpsShown()) return false;
  if (asking_) return ShowSolution();
  asking_ = true;
  return true;
}

bool Session::CancelQuestion() { return std::exchange(asking_, false); }

void Session::Refresh() { remembered_.Refresh(); }

void Session::Close() {
  if (!std::exchange(open_, false)) return;
  remembered_.Closed(game());
}

std::string Session::ResultText() const {
  if (asking_) return kShowQuestion;
  return screen_.game ? remembered_.ResultText(*screen_.game) : std::string();
}

std::string Session::ProgressText() { return remembered_.ProgressText(); }

}  // namespace player
