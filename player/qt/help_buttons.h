#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QLayout;
class QPushButton;

namespace player {

// A button with its key written beside it, as a key cap would read, added to a row; the key
// cap is named after the button.
QPushButton* AddHelpButton(QHBoxLayout* row, QWidget* parent, const char* caption, const char* key,
                           const char* name, const char* accessible_name, const char* description);
// The key cap that goes with a button.
QLabel* KeyOf(const QPushButton* button);

// The buttons under the rebus: AIUTO and MOSTRA SOLUZIONE while the game goes on, the help on
// reading and PROSSIMO always; those that do not fit on one row go to a second.
class HelpButtons : public QWidget {
 public:
  explicit HelpButtons(QWidget* parent);

  QPushButton* help() const { return help_; }
  QPushButton* show_solution() const { return show_solution_; }
  QPushButton* reading_help() const { return reading_help_; }
  QPushButton* next() const { return next_; }

  // F1 and F2 with their buttons.
  void ShowGameHelps(bool shown);
  // One row or two, as room pixels across allow.
  void Wrap(int room);
  // Gaps between the buttons and between the rows, at the window's scale.
  void FitSpacing(double scale);

 private:
  QHBoxLayout* first_row_;
  QHBoxLayout* second_row_;
  QPushButton* help_;
  QPushButton* show_solution_;
  QPushButton* reading_help_;
  QPushButton* next_;
};

}  // namespace player
