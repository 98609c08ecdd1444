#include "player/qt/fit_label.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QResizeEvent>
#include <QSizePolicy>

#include <algorithm>

#include "player/shown_text.h"

namespace player {
namespace {

constexpr int kMinPixelSize = 10;
// A single short line would otherwise swell to the full height of the label.
constexpr double kMaxHeightShare = 0.45;
constexpr double kFillShare = 0.94;

QTextOption Option(QTextOption::WrapMode wrap) {
  QTextOption option(Qt::AlignCenter);
  option.setWrapMode(wrap);
  return option;
}

}  // namespace

FitLabel::FitLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignCenter);
  setWordWrap(true);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  QFont font = this->font();
  font.setFamilies({"Liberation Sans", "DejaVu Sans", "Arial", "Helvetica"});
  font.setStyleHint(QFont::SansSerif);
  font.setBold(true);
  setFont(font);
}

void FitLabel::SetFittedText(const QString& text) {
  // Cut roughly first, so a megabyte is not converted only to be thrown away.
  const qsizetype rough = static_cast<qsizetype>(kMaxShownCharacters) * 4;
  const QString head = text.size() > rough ? text.left(rough) : text;
  setText(QString::fromStdString(ShortenForShow(head.toStdString())));
  Fit();
}

void FitLabel::SetMaxPixelSize(int pixels) {
  max_pixel_size_ = pixels;
  Fit();
}

void FitLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Fit();
}

void FitLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(foregroundRole()));
  painter.drawText(QRectF(contentsRect()), text(), Option(wrap_));
}

bool FitLabel::Fits(const QFont& font, const QRect& area, QTextOption::WrapMode wrap) const {
  // A painter on a scrap image measures with the same wrapping the label paints with.
  QImage scrap(1, 1, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&scrap);
  painter.setFont(font);
  const QRectF needed = painter.boundingRect(QRectF(area), text(), Option(wrap));
  return needed.width() <= area.width() && needed.height() <= area.height();
}

int FitLabel::LargestFitting(const QRect& area, QTextOption::WrapMode wrap) const {
  QFont font = this->font();
  int low = kMinPixelSize;
  int high = std::max(low, static_cast<int>(area.height() * kMaxHeightShare));
  if (max_pixel_size_ > 0) high = std::clamp(max_pixel_size_, low, high);
  while (low < high) {
    const int middle = (low + high + 1) / 2;
    font.setPixelSize(middle);
    if (Fits(font, area, wrap)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

void FitLabel::Fit() {
  const QRect contents = contentsRect();
  const QRect area(0, 0, static_cast<int>(contents.width() * kFillShare),
                   static_cast<int>(contents.height() * kFillShare));
  if (area.isEmpty() || text().isEmpty()) return;

  QFont font = this->font();
  wrap_ = QTextOption::WordWrap;
  int pixels = LargestFitting(area, wrap_);
  font.setPixelSize(pixels);
  if (pixels == kMinPixelSize && !Fits(font, area, wrap_)) {
    wrap_ = QTextOption::WrapAtWordBoundaryOrAnywhere;
    pixels = LargestFitting(area, wrap_);
    font.setPixelSize(pixels);
  }
  if (font != this->font()) setFont(font);
  update();
}

}  // namespace player
