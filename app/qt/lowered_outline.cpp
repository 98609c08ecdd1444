/*
 * Paints the form's sunken edge as a series of filled bands, sized to the widget at each repaint.
 * Two widgets share it: one draws nothing but the edge, the other is a caption label that adds it.
 */
#include "app/qt/lowered_outline.h"

#include <QPainter>

#include "app/form.h"
#include "app/qt/system_colours.h"

namespace app {
namespace {

void DrawLoweredOutline(QWidget& widget) {
  QPainter painter(&widget);
  for (const Band& band : LoweredOutline({0, 0, widget.width(), widget.height()})) {
    const Rect& r = band.box;
    painter.fillRect(QRect(r.left, r.top, r.width, r.height), ToQColor(band.colour));
  }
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
  // The label paints first, so the bands end up on top of its content.
  QLabel::paintEvent(event);
  DrawLoweredOutline(*this);
}

}  // namespace app
