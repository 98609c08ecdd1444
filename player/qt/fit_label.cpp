/*
 * Fits a text to the label by choosing a font size and row breaks, and paints the rows itself
 * instead of leaving it to QLabel. A new text is shortened, its tabs expanded and its distinct
 * characters listed by Measure; Fit then tries sizes through SetAt and keeps the chosen rows in
 * set_, which paintEvent and ShownLines read. A new text needs Measure before Fit, while a new
 * size, kind or limit needs Fit alone.
 */
#include "player/qt/fit_label.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QResizeEvent>
#include <QSizePolicy>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "player/player_look.h"
#include "player/qt/faces.h"
#include "player/shown_text.h"

namespace player {
namespace {

// The view borrows the string's storage, so the string must outlive it unchanged. A temporary will
// do as an argument within a single expression, as in SetFittedText.
std::u16string_view Units(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QString Mark() { return QString::fromUtf8(look::kContinuationMark); }

}  // namespace

FitLabel::FitLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignCenter);
  setWordWrap(true);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  setFont(TextFont(font()));
}

void FitLabel::SetFittedText(const QString& text) {
  // Cut roughly first, so a megabyte is not converted only to be thrown away.
  const qsizetype rough = static_cast<qsizetype>(kMaxShownCharacters) * 4;
  const QString head = text.size() > rough ? text.left(rough) : text;
  setText(QString::fromStdString(ShortenForShow(head.toStdString())));
  // Made from the label's own text, so the two differ just by the expanded tabs. Row positions in
  // set_ refer to this string and are out of date until Fit has run.
  shown_ = QString::fromStdU16String(ExpandTabs(Units(this->text())));
  Measure();
  Fit();
}

void FitLabel::SetMaxPixelSize(int pixels) {
  // Zero or less means no limit beyond the label's height.
  max_pixel_size_ = pixels;
  Fit();
}

void FitLabel::SetKind(TextKind kind) {
  kind_ = kind;
  Fit();
}

QStringList FitLabel::ShownLines() const {
  QStringList lines;
  for (const TextRow& row : set_.rows) {
    lines << shown_.mid(static_cast<qsizetype>(row.begin),
                        static_cast<qsizetype>(row.end - row.begin)) +
                 (row.marked ? Mark() : QString());
  }
  return lines;
}

void FitLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Fit();
}

void FitLabel::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(foregroundRole()));
  const QFontMetricsF metrics(font());
  const QRectF area(contentsRect());
  const QStringList lines = ShownLines();
  const double line_height = metrics.lineSpacing();
  // The block of rows is centred as a whole: three rows of 20 in an area 100 high start 20 below
  // its top.
  double top = area.top() + (area.height() - line_height * lines.size()) / 2;
  const QRect visible = event->rect();
  for (qsizetype i = 0; i < lines.size(); ++i, top += line_height) {
    // Rows outside the exposed part are skipped; the loop header still moves top on, so later rows
    // keep their places.
    if (top > visible.bottom() || top + line_height < visible.top()) continue;
    const double left = area.center().x() - set_.rows[static_cast<std::size_t>(i)].width / 2;
    // Drawing at a point places the baseline there, hence the ascent added to the top of the row.
    painter.drawText(QPointF(left, top + metrics.ascent()), lines[i]);
  }
}

void FitLabel::Measure() {
  character_of_unit_.assign(static_cast<std::size_t>(shown_.size()), -1);
  characters_.clear();
  QHash<QString, int> seen;
  // For "abba" the list becomes "a", "b" and the units 0, 1, 1, 0.
  for (qsizetype i = 0; i < shown_.size(); ++i) {
    if (shown_[i] == QLatin1Char('\n')) continue;
    // A character beyond the first plane is measured whole, on its first half.
    const qsizetype length =
        shown_[i].isHighSurrogate() && i + 1 < shown_.size() && shown_[i + 1].isLowSurrogate() ? 2
                                                                                               : 1;
    const QString character = shown_.mid(i, length);
    auto found = seen.find(character);
    if (found == seen.end()) {
      found = seen.insert(character, static_cast<int>(characters_.size()));
      characters_ << character;
    }
    character_of_unit_[static_cast<std::size_t>(i)] = found.value();
    // Steps over the second half of a pair, which keeps its -1 and so adds no width of its own.
    i += length - 1;
  }
}

SetRows FitLabel::SetAt(int pixels, Breaking breaking, double width, double height,
                        bool cut) const {
  QFont font = this->font();
  font.setPixelSize(pixels);
  const QFontMetricsF metrics(font);
  std::vector<double> widths;
  widths.reserve(static_cast<std::size_t>(characters_.size()));
  for (const QString& character : characters_)
    widths.push_back(metrics.horizontalAdvance(character));
  // Where each unit starts, from the start of the text.
  std::vector<double> start(character_of_unit_.size() + 1, 0);
  // Running sums make the width of a stretch one subtraction: characters 5, 7 and 5 wide give 0,
  // 5, 12, 17, so the last two take 17 - 5 = 12. Characters are measured alone, so kerning between
  // neighbours is not counted.
  for (std::size_t i = 0; i < character_of_unit_.size(); ++i) {
    const int character = character_of_unit_[i];
    start[i + 1] = start[i] + (character < 0 ? 0 : widths[static_cast<std::size_t>(character)]);
  }
  RowRoom room;
  room.width = width;
  // One row even where none fits, so that the last resort shows something.
  const double line_height = metrics.lineSpacing();
  // With rows 30 high, a height of 100 allows 3, and a height of 20 still allows 1.
  room.max_rows = static_cast<std::size_t>(std::max(1.0, std::floor(height / line_height)));
  room.breaking = breaking;
  room.mark_width = MarksBreaks(kind_) ? metrics.horizontalAdvance(Mark()) : 0;
  // The inner function copies begin but refers to start, a local, so it must not be kept after
  // this call.
  const auto advance_of = [&](std::size_t begin, std::size_t) {
    return [&start, begin](std::size_t units) { return start[begin + units] - start[begin]; };
  };
  if (cut) return SetCutText(Units(shown_), room, metrics.horizontalAdvance(Mark()), advance_of);
  SetRows set = SetText(Units(shown_), room, advance_of);
  // The row limit alone does not prove a fit: the one row always allowed may be taller than the
  // area, and a row may be wider than it.
  if (set.width > width || static_cast<double>(set.rows.size()) * line_height > height) {
    set.complete = false;
  }
  return set;
}

void FitLabel::Fit() {
  const QRect contents = contentsRect();
  const double width = contents.width() * look::kFillShare;
  const double height = contents.height() * look::kFillShare;
  // With no room or no text the old rows are dropped, so nothing is painted and ShownLines is
  // empty.
  if (width < 1 || height < 1 || shown_.isEmpty()) {
    set_ = {};
    update();
    return;
  }
  int largest = std::max(look::kMinPixelSize, static_cast<int>(height * look::kMaxHeightShare));
  // The line above keeps largest from falling below the minimum, as clamp needs its bounds in
  // order.
  if (max_pixel_size_ > 0) largest = std::clamp(max_pixel_size_, look::kMinPixelSize, largest);
  const TextFit fit = ChooseFit(kind_, largest, [&](int pixels, Breaking breaking) {
    return SetAt(pixels, breaking, width, height).complete;
  });
  // The trials keep nothing but whether the text fits, so the chosen size is set once more for its
  // rows, cut if no size fitted.
  set_ = SetAt(fit.pixel_size, fit.breaking, width, height, !fit.fits);
  QFont font = this->font();
  font.setPixelSize(fit.pixel_size);
  // An unchanged font is not set again, which spares the font change and the layout work that
  // follows it.
  if (font != this->font()) setFont(font);
  update();
}

}  // namespace player
