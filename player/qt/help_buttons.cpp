/*
 * Builds buttons paired with key caps and arranges the pairs in rows. A cap is tied to its button
 * by object name, which is how KeyOf finds it. HelpButtons makes its pairs once; Wrap then
 * rebuilds the row layouts around them, while the widgets stay the same. ShowGameHelps and
 * FitSpacing do not break the rows anew, so Wrap has to follow them for the rows to suit what is
 * shown and the new gaps.
 */
#include "player/qt/help_buttons.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <cstddef>
#include <utility>
#include <vector>

#include "player/list_look.h"
#include "player/player_look.h"
#include "player/rebus_game.h"
#include "player/window_layout.h"

namespace player {

QPushButton* AddHelpButton(QHBoxLayout* row, QWidget* parent, const char* caption, const char* key,
                           const char* name, const char* accessible_name, const char* description) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setCursor(Qt::PointingHandCursor);
  // Clicks leave the keyboard in the boxes; Tab still reaches the button.
  button->setFocusPolicy(Qt::TabFocus);
  // Enter presses the button that has the keyboard, as Space does.
  button->setAutoDefault(true);
  button->setAccessibleName(QString::fromUtf8(accessible_name));
  button->setAccessibleDescription(QString::fromUtf8(description) + QStringLiteral(" (tasto ") +
                                   QString::fromLatin1(key) + QStringLiteral(")"));
  auto* key_label = new QLabel(QString::fromLatin1(key), parent);
  // A button named "Help" gets the cap "HelpKey". KeyOf relies on this, so names must differ
  // within one parent.
  key_label->setObjectName(QString::fromLatin1(name) + QStringLiteral("Key"));
  auto* pair = new QHBoxLayout;
  pair->setSpacing(look::kKeyGap);
  pair->addWidget(button);
  pair->addWidget(key_label);
  row->addLayout(pair);
  return button;
}

QHBoxLayout* CloseRow(QWidget* panel, const char* name, std::function<void()> close) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  QPushButton* button = AddHelpButton(row, panel, look::kCloseCaption, kCloseKeyName, name,
                                      look::kCloseName, look::kCloseDescription);
  row->addStretch();
  // close is copied here because the Escape connection below moves it away; the two must stay in
  // this order. With the panel as context, both connections end with it.
  QObject::connect(button, &QPushButton::clicked, panel, close);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), panel);
  // Active while the keyboard is in the panel or a widget inside it, so Escape elsewhere in the
  // window is left alone.
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(escape, &QShortcut::activated, panel, std::move(close));
  return row;
}

QLabel* KeyOf(const QPushButton* button) {
  // Works while the button is still under the parent it was made with; if no label has the name,
  // the result is null.
  return button->parentWidget()->findChild<QLabel*>(button->objectName() + QStringLiteral("Key"));
}

HelpButtons::HelpButtons(QWidget* parent) : QWidget(parent), rows_(new QVBoxLayout(this)) {
  rows_->setContentsMargins(0, 0, 0, 0);
  // Made on a row of their own, then laid out on the rows they fit in; made in this order, they
  // are reached with Tab in it.
  QHBoxLayout made;
  help_ = AddHelpButton(&made, this, look::kHelpCaption, kHelpKeyName, "Help", look::kHelpName,
                        look::kHelpDescription);
  show_solution_ =
      AddHelpButton(&made, this, look::kShowSolutionCaption, kShowKeyName, "ShowSolution",
                    look::kShowSolutionName, look::kShowSolutionDescription);
  reading_help_ =
      AddHelpButton(&made, this, look::kReadingHelpCaption, kReadingHelpKeyName, "ReadingHelp",
                    look::kReadingHelpName, look::kReadingHelpDescription);
  next_ = AddHelpButton(&made, this, look::kNextCaption, kNextKeyName, "Next", look::kNextName,
                        look::kNextDescription);
  list_ = AddHelpButton(&made, this, look::kListCaption, kListKeyName, "List", look::kListName,
                        look::kListDescription);
  while (made.count() > 0) {
    QLayout* pair = made.takeAt(0)->layout();
    // A pair without a parent can be added to another layout, and is not destroyed with the local
    // row when the constructor ends.
    pair->setParent(nullptr);
    pairs_.push_back(pair);
  }
  // No width limit yet: this first call just gives the pairs a place until the real room is known.
  Wrap(QWIDGETSIZE_MAX);
}

void HelpButtons::ShowGameHelps(bool shown) {
  for (QPushButton* button : {help_, show_solution_}) {
    button->setVisible(shown);
    KeyOf(button)->setVisible(shown);
  }
}

void HelpButtons::Wrap(int room) {
  // In the order in which the constructor filled pairs_, since one index serves both.
  const QPushButton* buttons[] = {help_, show_solution_, reading_help_, next_, list_};
  std::vector<int> widths;
  std::vector<QLayout*> shown;
  std::size_t game_helps = 0;
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    // Asks whether the button was hidden, not whether it is visible: before the window is shown no
    // button is visible, yet they must be laid out.
    if (buttons[i]->isHidden()) continue;
    if (buttons[i] == help_ || buttons[i] == show_solution_) ++game_helps;
    // Two widths go in for each shown pair, button then cap. With all five shown that makes ten
    // widths and groups of 2 and 3; without the game helps, six widths and groups of 0 and 3.
    widths.push_back(buttons[i]->sizeHint().width());
    widths.push_back(KeyOf(buttons[i])->sizeHint().width());
    shown.push_back(pairs_[i]);
  }
  const std::size_t groups[] = {game_helps, shown.size() - game_helps};
  const std::vector<std::size_t> rows =
      HelpRowPairs(widths, groups, {look::kKeyGap, spacing_}, room);
  // The rows made anew, each centred between two stretches; the pairs only move between them.
  for (QLayout* pair : pairs_) {
    // Pairs must leave their rows before the rows are deleted below, since a layout deletes the
    // layouts still inside it. A pair's parent is a row made by an earlier Wrap, which is why the
    // cast holds.
    if (pair->parent() != nullptr) static_cast<QLayout*>(pair->parent())->removeItem(pair);
    pair->setParent(nullptr);
  }
  while (QLayoutItem* row = rows_->takeAt(0)) delete row;
  // Runs on across the rows: counts of 2 and 3 take shown[0] and shown[1], then shown[2] to
  // shown[4]. The counts must not add up to more than the pairs shown.
  std::size_t next = 0;
  for (const std::size_t pairs : rows) {
    auto* row = new QHBoxLayout;
    row->setSpacing(spacing_);
    row->addStretch();
    for (std::size_t i = 0; i < pairs; ++i) row->addLayout(shown[next++]);
    row->addStretch();
    rows_->addLayout(row);
  }
  // Hidden pairs are kept in a row of their own that shows nothing.
  auto* hidden = new QHBoxLayout;
  for (QLayout* pair : pairs_) {
    // Pairs placed above have a parent by now, so a null one marks those left over. Kept here,
    // they still have an owner and can be taken out by the next Wrap.
    if (pair->parent() == nullptr) hidden->addLayout(pair);
  }
  rows_->addLayout(hidden);
}

void HelpButtons::FitSpacing(double scale) {
  // Stored as well as applied, because Wrap gives it to the rows it makes and counts it when
  // deciding how many pairs fit.
  spacing_ = look::ChromePixels(look::kHelpSpacing, scale);
  for (int i = 0; i < rows_->count(); ++i) {
    if (QLayout* row = rows_->itemAt(i)->layout()) row->setSpacing(spacing_);
  }
  rows_->setSpacing(look::ChromePixels(look::kHelpRowGap, scale, look::kMinHelpRowGap));
}

}  // namespace player
