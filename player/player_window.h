#pragma once

#include <QWidget>

#include "player/work_file.h"

class QPushButton;

namespace player {

class FitLabel;

// Shows one rebus, its solution hidden until asked for, or why there is nothing to show.
class PlayerWindow : public QWidget {
 public:
  explicit PlayerWindow(const WorkFile& work_file, QWidget* parent = nullptr);

  void RevealSolution();
  void ToggleFullScreen();

 private:
  FitLabel* puzzle_;
  FitLabel* solution_;
  QPushButton* show_solution_;
};

}  // namespace player
