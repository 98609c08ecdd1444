#include <QLabel>
#include <QShowEvent>
#include <QString>
#include <QTimer>

#include "player/qt/player_window.h"

// The rebus's number in the Qt player: looked for while the window is idle, then shown.
namespace player {

void PlayerWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (session_.SearchingNumber()) search_timer_->start();
}

bool PlayerWindow::SearchingNumber() const { return search_timer_->isActive(); }

void PlayerWindow::SearchNumber() {
  if (session_.FindNumber()) return;
  search_timer_->stop();
  ShowNumber();
}

void PlayerWindow::ShowNumber() {
  const QString text = QString::fromStdString(session_.NumberText());
  number_->setText(text);
  number_->setAccessibleName(text);
  number_->setVisible(!text.isEmpty());
  setWindowTitle(QString::fromStdString(session_.Title()));
  PlaceGrade();
}

}  // namespace player
