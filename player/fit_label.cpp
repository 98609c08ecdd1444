/*
 * A label that picks its own font size by bisection, measuring the wrapped text against a slightly
 * reduced contents area. Both a new text and a resize lead to Fit, which asks Fits about each size
 * tried and sets the font once at the end.
 */
#include "player/fit_label.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <QSizePolicy>

#include <algorithm>

namespace player {
namespace {

constexpr int kMinPixelSize = 10;
// A single short line would otherwise swell to the full height of the label.
constexpr double kMaxHeightShare = 0.45;
constexpr double kFillShare = 0.94;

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

// A text set through setText alone would keep the old font size until the next resize.
void FitLabel::SetFittedText(const QString& text) {
  setText(text);
  Fit();
}

void FitLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Fit();
}

bool FitLabel::Fits(const QFont& font, const QRect& area) const {
  const QRect needed =
      QFontMetrics(font).boundingRect(area, Qt::TextWordWrap | Qt::AlignCenter, text());
  return needed.width() <= area.width() && needed.height() <= area.height();
}

void FitLabel::Fit() {
  const QRect contents = contentsRect();
  const QRect area(0, 0, static_cast<int>(contents.width() * kFillShare),
                   static_cast<int>(contents.height() * kFillShare));
  if (area.isEmpty() || text().isEmpty()) return;

  QFont font = this->font();
  int low = kMinPixelSize;
  // Contents 400 pixels high give an area of 376 and a limit of 169. In a very low label the limit
  // is raised to the minimum, which is then used without measuring.
  int high = std::max(low, static_cast<int>(area.height() * kMaxHeightShare));
  while (low < high) {
    // Rounded up, or low would stay put once high is just one above it.
    const int middle = (low + high + 1) / 2;
    font.setPixelSize(middle);
    if (Fits(font, area)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  font.setPixelSize(low);
  if (font != this->font()) setFont(font);
}

}  // namespace player
