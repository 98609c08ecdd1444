#include "player/qt/help_buttons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstddef>
#include <vector>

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
  key_label->setObjectName(QString::fromLatin1(name) + QStringLiteral("Key"));
  auto* pair = new QHBoxLayout;
  pair->setSpacing(look::kKeyGap);
  pair->addWidget(button);
  pair->addWidget(key_label);
  row->addLayout(pair);
  return button;
}

QLabel* KeyOf(const QPushButton* button) {
  return button->parentWidget()->findChild<QLabel*>(button->objectName() + QStringLiteral("Key"));
}

HelpButtons::HelpButtons(QWidget* parent)
    : QWidget(parent), first_row_(new QHBoxLayout), second_row_(new QHBoxLayout) {
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->addLayout(first_row_);
  rows->addLayout(second_row_);
  // Each row centred between two stretches.
  first_row_->addStretch();
  help_ = AddHelpButton(first_row_, this, look::kHelpCaption, kHelpKeyName, "Help", look::kHelpName,
                        look::kHelpDescription);
  show_solution_ =
      AddHelpButton(first_row_, this, look::kShowSolutionCaption, kShowKeyName, "ShowSolution",
                    look::kShowSolutionName, look::kShowSolutionDescription);
  reading_help_ =
      AddHelpButton(first_row_, this, look::kReadingHelpCaption, kReadingHelpKeyName, "ReadingHelp",
                    look::kReadingHelpName, look::kReadingHelpDescription);
  next_ = AddHelpButton(first_row_, this, look::kNextCaption, kNextKeyName, "Next", look::kNextName,
                        look::kNextDescription);
  first_row_->addStretch();
  second_row_->addStretch();
  second_row_->addStretch();
}

void HelpButtons::ShowGameHelps(bool shown) {
  for (QPushButton* button : {help_, show_solution_}) {
    button->setVisible(shown);
    KeyOf(button)->setVisible(shown);
  }
}

void HelpButtons::Wrap(int room) {
  std::vector<int> widths;
  std::vector<QLayout*> pairs;
  // Each pair is the layout holding the button; the first row holds every pair at first.
  for (QPushButton* button : {help_, show_solution_, reading_help_, next_}) {
    for (QHBoxLayout* row : {first_row_, second_row_}) {
      for (int i = 0; i < row->count(); ++i) {
        QLayout* pair = row->itemAt(i)->layout();
        if (pair != nullptr && pair->indexOf(button) >= 0) pairs.push_back(pair);
      }
    }
    if (button->isHidden()) continue;
    widths.push_back(button->sizeHint().width());
    widths.push_back(KeyOf(button)->sizeHint().width());
  }
  // The hidden pairs go first: the visible ones after the first row's share go second.
  const std::size_t hidden = pairs.size() - widths.size() / 2;
  const std::size_t first =
      hidden + PairsOnFirstRow(widths, {look::kKeyGap, first_row_->spacing()}, room);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    QHBoxLayout* to = i < first ? first_row_ : second_row_;
    if (to->indexOf(pairs[i]) >= 0) continue;
    QHBoxLayout* from = to == first_row_ ? second_row_ : first_row_;
    from->removeItem(pairs[i]);
    pairs[i]->setParent(nullptr);
    // Between the stretches that centre the row, after the pairs before it.
    to->insertLayout(to->count() - 1, pairs[i]);
  }
}

void HelpButtons::FitSpacing(double scale) {
  for (QHBoxLayout* row : {first_row_, second_row_}) {
    row->setSpacing(look::ChromePixels(look::kHelpSpacing, scale));
  }
  layout()->setSpacing(look::ChromePixels(look::kHelpRowGap, scale, look::kMinHelpRowGap));
}

}  // namespace player
