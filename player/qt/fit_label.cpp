#include "player/qt/fit_label.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QResizeEvent>
#include <QSizePolicy>

#include <algorithm>
#include <cmath>

#include "player/shown_text.h"

namespace player {
namespace {

constexpr int kMinPixelSize = 10;
// Only for text that cannot fit otherwise, such as a word of thousands of letters: small print
// beats print cut off.
constexpr int kLastResortPixelSize = 5;
// A single short line would otherwise swell to the full height of the label.
constexpr double kMaxHeightShare = 0.45;
constexpr double kFillShare = 0.94;
constexpr int kReferencePixelSize = 100;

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
  MeasureWords();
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

void FitLabel::MeasureWords() {
  QFont reference = font();
  reference.setPixelSize(kReferencePixelSize);
  const QFontMetricsF metrics(reference);
  space_width_ = metrics.horizontalAdvance(QLatin1Char(' '));
  line_height_ = metrics.lineSpacing();
  word_widths_.clear();
  for (const QString& line : text().split(QLatin1Char('\n'))) {
    std::vector<double>& words = word_widths_.emplace_back();
    // Empty parts stand for the extra blanks between words, which take room too.
    for (const QString& word : line.split(QLatin1Char(' '))) {
      words.push_back(word.isEmpty() ? 0 : metrics.horizontalAdvance(word));
    }
  }
}

bool FitLabel::RoughlyFits(int pixels, const QRect& area, QTextOption::WrapMode wrap) const {
  const double scale = static_cast<double>(kReferencePixelSize) / pixels;
  const double width = area.width() * scale;
  const double height = area.height() * scale;
  double lines = 0;
  for (const std::vector<double>& words : word_widths_) {
    double x = -1;  // nothing on the line yet
    lines += 1;
    for (const double word : words) {
      if (x >= 0 && x + space_width_ + word <= width) {
        x += space_width_ + word;
        continue;
      }
      if (x >= 0) lines += 1;
      if (word <= width) {
        x = word;
      } else if (wrap == QTextOption::WordWrap) {
        return false;
      } else {
        const double rows = std::ceil(word / width);
        lines += rows - 1;
        x = word - (rows - 1) * width;
      }
    }
    if (lines * line_height_ > height) return false;
  }
  return true;
}

int FitLabel::LargestFitting(const QRect& area, QTextOption::WrapMode wrap, int smallest) const {
  int low = smallest;
  int high = std::max(low, static_cast<int>(area.height() * kMaxHeightShare));
  if (max_pixel_size_ > 0) high = std::clamp(max_pixel_size_, low, high);
  while (low < high) {
    const int middle = (low + high + 1) / 2;
    if (RoughlyFits(middle, area, wrap)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  // The arithmetic ignores kerning and hinting; the real layout has the last word, a step
  // smaller at a time.
  QFont font = this->font();
  font.setPixelSize(low);
  while (low > smallest && !Fits(font, area, wrap)) {
    low = std::max(smallest, low - std::max(1, low / 25));
    font.setPixelSize(low);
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
  int pixels = LargestFitting(area, wrap_, kMinPixelSize);
  font.setPixelSize(pixels);
  if (pixels == kMinPixelSize && !Fits(font, area, wrap_)) {
    wrap_ = QTextOption::WrapAtWordBoundaryOrAnywhere;
    pixels = LargestFitting(area, wrap_, kLastResortPixelSize);
    font.setPixelSize(pixels);
  }
  if (font != this->font()) setFont(font);
  update();
}

}  // namespace player
