#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>

#include "player/rebus_game.h"
#include "rebus/rebus_file.h"

class QHBoxLayout;
class QLabel;
class QLayout;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

namespace player {

class AnswerBoxes;
class FitLabel;

// Shows one rebus with the boxes of its answer, or why there is nothing to show. The answer
// is typed into the boxes; two helps give one letter or the whole solution, and a third, in
// every state, opens a panel over the rebus that says how rebuses are read.
class PlayerWindow : public QWidget {
 public:
  explicit PlayerWindow(const rebus::RebusFile& work_file, QWidget* parent = nullptr);

  void CheckAnswer();
  void RevealLetter();
  void RevealSolution();
  void ToggleFullScreen();
  // Opens the panel on reading, or closes it and gives the keyboard back where it was.
  void ToggleReadingHelp();
  void CloseReadingHelp();
  bool ReadingHelpOpen() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // The game's buttons: letters typed on them go to the boxes, and Enter checks the answer
  // unless the user went to the button on purpose.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowOutcome();
  // F1 and F2 with their buttons, while the game goes on.
  void ShowGameHelps(bool shown);
  QWidget* BuildReadingHelp();
  // The help on reading goes to a second row when one row is too wide for the window.
  void WrapHelps();
  // Sizes margins, buttons and messages to the window.
  void FitChrome();

  std::optional<RebusGame> game_;
  QString solution_text_;
  // How the rebus reads as its solution, shown with it.
  QString reading_of_solution_;
  FitLabel* puzzle_;
  AnswerBoxes* boxes_ = nullptr;
  QLabel* result_;
  FitLabel* solution_;
  QLabel* reading_;
  QWidget* helps_;
  QPushButton* help_;
  QPushButton* show_solution_;
  QPushButton* reading_help_;
  QHBoxLayout* help_row_ = nullptr;
  QHBoxLayout* second_help_row_ = nullptr;
  QLayout* reading_help_pair_ = nullptr;
  // The rebus's page and the panel on reading, one at a time.
  QWidget* game_page_;
  QVBoxLayout* column_;
  QWidget* reading_panel_ = nullptr;
  QLabel* reading_title_ = nullptr;
  QTextEdit* reading_text_ = nullptr;
  QPointer<QWidget> focus_before_help_;
  // The button the user last took the keyboard to with Tab, Shift+Tab or a click: Enter
  // presses it. On any other button the keyboard got to by itself, Enter checks the answer.
  QPointer<QPushButton> chosen_button_;
  int chrome_step_ = -1;
};

}  // namespace player
