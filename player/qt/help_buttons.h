#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QHBoxLayout;
class QLabel;
class QLayout;
class QVBoxLayout;
class QPushButton;

namespace player {

// A button with its key written beside it, as a key cap would read, added to a row; the key
// cap is named after the button.
QPushButton* AddHelpButton(QHBoxLayout* row, QWidget* parent, const char* caption, const char* key,
                           const char* name, const char* accessible_name, const char* description);
// A panel's CHIUDI with its key cap, centred in a row, and the panel's own Escape: both call
// close. Escape belongs to the panel while it is open, and means nothing to it elsewhere.
QHBoxLayout* CloseRow(QWidget* panel, const char* name, std::function<void()> close);
// The key cap that goes with a button.
QLabel* KeyOf(const QPushButton* button);

// The buttons under the rebus: AIUTO and MOSTRA SOLUZIONE while the game goes on, on a row of
// their own; the help on reading, PROSSIMO and I MIEI REBUS always, on a second
// (HelpRowPairs).
class HelpButtons : public QWidget {
 public:
  explicit HelpButtons(QWidget* parent);

  QPushButton* help() const { return help_; }
  QPushButton* show_solution() const { return show_solution_; }
  QPushButton* reading_help() const { return reading_help_; }
  QPushButton* next() const { return next_; }
  QPushButton* list() const { return list_; }

  // F1 and F2 with their buttons.
  void ShowGameHelps(bool shown);
  // The rows, as room pixels across allow.
  void Wrap(int room);
  // Gaps between the buttons and between the rows, at the window's scale.
  void FitSpacing(double scale);

 private:
  QVBoxLayout* rows_;
  // Each button's pair of button and key cap, in the order of the buttons.
  std::vector<QLayout*> pairs_;
  int spacing_ = 0;
  QPushButton* help_;
  QPushButton* show_solution_;
  QPushButton* reading_help_;
  QPushButton* next_;
  QPushButton* list_;
};

}  // namespace player
