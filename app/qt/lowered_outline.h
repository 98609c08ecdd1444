#pragma once

#include <QLabel>
#include <QWidget>

namespace app {

// A bevel: an unpainted inside, with the form's lowered outline when it has one, beneath the
// controls it frames and transparent to the mouse.
class Bevel : public QWidget {
 public:
  Bevel(QWidget* parent, bool outlined);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool outlined_;
};

// A panel: a one-line centred caption on the window's colour, in the form's lowered outline
// when it has one.
class Panel : public QLabel {
 public:
  Panel(QWidget* parent, bool outlined);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool outlined_;
};

}  // namespace app
