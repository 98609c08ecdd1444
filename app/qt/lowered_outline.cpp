#include "app/qt/lowered_outline.h"

#include <QPainter>

#include "app/qt/system_colours.h"

namespace app {
namespace {

void DrawLoweredOutline(QWidget& widget) {
  QPainter painter(&widget);
  const QRect r = widget.rect();
  painter.setPen(ToQColor(SystemColour::ButtonShadow));
  painter.drawLine(r.topLeft(), r.topRight());
  painter.drawLine(r.topLeft(), r.bottomLeft());
  painter.setPen(ToQColor(SystemColour::ButtonHighlight));
  painter.drawLine(r.bottomLeft(), r.bottomRight());
  painter.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

Bevel::Bevel(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void Bevel::paintEvent(QPaintEvent*) { DrawLoweredOutline(*this); }

Panel::Panel(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
  setTextFormat(Qt::PlainText);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
}

void Panel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  DrawLoweredOutline(*this);
}

}  // namespace app
