#pragma once

#include <QLabel>
#include <QWidget>

namespace app {

// A bevel: the form's lowered outline over an unpainted inside, beneath the controls it
// frames and transparent to the mouse.
class Bevel : public QWidget {
 public:
  explicit Bevel(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A panel: a one-line centred caption on the window's colour, in the form's lowered outline.
class Panel : public QLabel {
 public:
  explicit Panel(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace app
