#pragma once

#include <QWidget>

#include <optional>

#include "player/rebus_game.h"
#include "player/work_file.h"

class QLabel;
class QPushButton;

namespace player {

class AnswerBoxes;
class FitLabel;

// Shows one rebus with the boxes of its answer, or why there is nothing to show. The answer
// is typed into the boxes; two helps give one letter or the whole solution.
class PlayerWindow : public QWidget {
 public:
  explicit PlayerWindow(const WorkFile& work_file, QWidget* parent = nullptr);

  void CheckAnswer();
  void RevealLetter();
  void RevealSolution();
  void ToggleFullScreen();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowOutcome();
  // Sizes margins, buttons and messages to the window.
  void FitChrome();

  std::optional<RebusGame> game_;
  QString solution_text_;
  FitLabel* puzzle_;
  AnswerBoxes* boxes_ = nullptr;
  QLabel* result_;
  FitLabel* solution_;
  QWidget* helps_;
  QPushButton* help_;
  QPushButton* show_solution_;
  int chrome_step_ = -1;
};

}  // namespace player
