#include <QAbstractItemModel>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "player/list_look.h"
#include "player/qt/answer_boxes.h"
#include "player/qt/help_buttons.h"
#include "player/qt/player_window.h"
#include "player/qt/reading_help_panel.h"
#include "player/qt/rebus_list_panel.h"
#include "player/qt/styles.h"

// The panels the Qt player shows in the rebus's place: COME SI LEGGE (F3) and I MIEI REBUS (F5),
// one at a time, each closed by its key, its CHIUDI or Escape.
namespace player {

void PlayerWindow::CreatePanels() {
  // The rebus's page, or a panel in its place; in this order for assistive tools.
  reading_panel_ = new ReadingHelpPanel(this);
  reading_panel_->hide();
  // The list's panel is made when first asked for: a table the first frame has no use for.
  list_timer_ = new QTimer(this);
  list_timer_->setInterval(look::kListTakeMilliseconds);
  connect(list_timer_, &QTimer::timeout, this, &PlayerWindow::ReadList);
  auto* pages = new QVBoxLayout(this);
  pages->setContentsMargins(0, 0, 0, 0);
  pages->addWidget(game_page_);
  pages->addWidget(reading_panel_);
}

void PlayerWindow::MakeListPanel() {
  if (list_panel_ != nullptr) return;
  list_panel_ = new RebusListPanel(session_, this);
  list_panel_->hide();
  layout()->addWidget(list_panel_);
  list_panel_->on_close = [this] { CloseList(); };
  list_panel_->on_open = [this] { OpenChosen(); };
  // Fitted as FitChrome fits the rest, at the window's scale now.
  const double scale = look::ChromeScale(width(), height());
  for (QPushButton* button : list_panel_->findChildren<QPushButton*>()) {
    button->setStyleSheet(ButtonStyle(scale));
    KeyOf(button)->setStyleSheet(KeyStyle(scale));
  }
  list_panel_->Fit(scale, look::ChromePixels(look::kMarginX, scale),
                   look::ChromePixels(look::kMarginY, scale),
                   look::ChromePixels(look::kSpacing, scale));
}

void PlayerWindow::WirePanels() {
  connect(helps_->reading_help(), &QPushButton::clicked, this, &PlayerWindow::ToggleReadingHelp);
  connect(helps_->list(), &QPushButton::clicked, this, &PlayerWindow::ToggleList);
  reading_panel_->on_close = [this] { CloseReadingHelp(); };
  connect(new QShortcut(QKeySequence(QString::fromLatin1(kReadingHelpKeyName)), this),
          &QShortcut::activated, this, &PlayerWindow::ToggleReadingHelp);
  connect(new QShortcut(QKeySequence(QString::fromLatin1(kListKeyName)), this),
          &QShortcut::activated, this, &PlayerWindow::ToggleList);
}

bool PlayerWindow::ReadingHelpOpen() const { return !reading_panel_->isHidden(); }

bool PlayerWindow::ListOpen() const { return list_panel_ != nullptr && !list_panel_->isHidden(); }

bool PlayerWindow::ReadingList() const { return list_timer_->isActive(); }

int PlayerWindow::ListedRows() const {
  return list_panel_ == nullptr ? 0 : list_panel_->rows()->model()->rowCount();
}

void PlayerWindow::ShowPanel(QWidget* panel, QWidget* focus) {
  if (!PanelOpen()) focus_before_help_ = QApplication::focusWidget();
  // From one panel to the other: the list stops reading until it opens again.
  if (panel != list_panel_ && ListOpen()) {
    list_timer_->stop();
    session_.CloseList();
  }
  // The keyboard moves before the page goes, so that it never lands anywhere else.
  panel->show();
  focus->setFocus(Qt::ShortcutFocusReason);
  for (QWidget* page :
       {game_page_, static_cast<QWidget*>(reading_panel_), static_cast<QWidget*>(list_panel_)}) {
    if (page != panel && page != nullptr) page->hide();
  }
}

void PlayerWindow::ShowGamePage() {
  game_page_->show();
  reading_panel_->hide();
  if (list_panel_ != nullptr) list_panel_->hide();
  if (focus_before_help_ != nullptr && focus_before_help_->isVisible()) {
    focus_before_help_->setFocus(Qt::OtherFocusReason);
  } else if (boxes_ != nullptr) {
    boxes_->setFocus(Qt::OtherFocusReason);
  }
  focus_before_help_ = nullptr;
}

void PlayerWindow::ToggleReadingHelp() {
  if (ReadingHelpOpen()) {
    CloseReadingHelp();
    return;
  }
  ShowPanel(reading_panel_, reading_panel_->text());
}

void PlayerWindow::CloseReadingHelp() {
  if (ReadingHelpOpen()) ShowGamePage();
}

void PlayerWindow::ToggleList() {
  if (ListOpen()) {
    CloseList();
    return;
  }
  MakeListPanel();
  session_.OpenList();
  list_panel_->Restate();
  ShowPanel(list_panel_, list_panel_->rows());
  if (session_.list().Reading()) list_timer_->start();
}

void PlayerWindow::CloseList() {
  if (!ListOpen()) return;
  list_timer_->stop();
  session_.CloseList();
  ShowGamePage();
}

void PlayerWindow::ReadList() {
  const bool more = session_.ReadList();
  list_panel_->ShowRead();
  if (!more) list_timer_->stop();
}

void PlayerWindow::OpenChosen() {
  if (session_.PressOpenChosen()) {
    Rebuild();
    return;
  }
  // A failed copy closed the list, and is said under the boxes.
  if (!session_.ListOpen()) {
    CloseList();
    ShowOutcome();
  }
}

}  // namespace player
