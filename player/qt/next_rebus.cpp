#include <QApplication>
#include <QLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

#include "player/qt/answer_boxes.h"
#include "player/qt/player_window.h"

// PROSSIMO in the Qt player: the next rebus opened in this window, its parts made anew.
namespace player {

void PlayerWindow::NextRebus() {
  if (session_.PressNext()) {
    Rebuild();
  } else {
    ShowOutcome();
  }
}

void PlayerWindow::Rebuild() {
  qApp->removeEventFilter(key_watcher_);
  search_timer_->stop();
  list_timer_->stop();
  // The old parts go once the event that called here is over, since a button of them may be in
  // it; out of the window at once, so that nothing finds them there.
  // A copy: each part taken out changes the window's list of children.
  const QObjectList parts = children();
  for (QObject* old : parts) {
    if (auto* part = qobject_cast<QWidget*>(old)) {
      part->hide();
      part->setParent(nullptr);
    } else if (auto* key = qobject_cast<QShortcut*>(old)) {
      key->setEnabled(false);
      key->setParent(nullptr);
    } else if (old != key_watcher_ && old != search_timer_ && old != list_timer_) {
      continue;
    }
    old->deleteLater();
  }
  delete layout();
  key_watcher_ = nullptr;
  search_timer_ = nullptr;
  list_timer_ = nullptr;
  reading_panel_ = nullptr;
  list_panel_ = nullptr;
  grade_ = nullptr;
  boxes_ = nullptr;
  chosen_button_ = nullptr;
  focus_before_help_ = nullptr;
  chrome_step_ = -1;
  Build();
  game_page_->show();
  WrapHelps();
  // Only a shown widget takes the keyboard.
  if (boxes_ != nullptr) boxes_->setFocus();
}

}  // namespace player
