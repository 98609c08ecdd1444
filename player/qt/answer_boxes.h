#pragma once

#include <QWidget>

#include <functional>

#include "player/diagram_layout.h"
#include "player/rebus_game.h"

namespace player {

// The diagram as rows of letter boxes that take the answer from the keyboard and the mouse.
// Enter asks the window to check; every change is reported so that it can update the rest.
class AnswerBoxes : public QWidget {
 public:
  AnswerBoxes(RebusGame& game, QWidget* parent = nullptr);

  RebusGame& game() { return game_; }
  const RebusGame& game() const { return game_; }
  // Where a box is drawn, in this widget's coordinates.
  QRect BoxRect(int box) const;

  std::function<void()> on_check;
  std::function<void()> on_changed;

  // Repaints and tells assistive technology what the boxes now hold.
  void Refresh();
  // A character as if typed here; false when the game refuses it, so the key goes on.
  bool Type(char32_t c);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Edited();

  RebusGame& game_;
  DiagramLayout layout_;
};

}  // namespace player
