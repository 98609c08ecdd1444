#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>

#include <vector>

#include "player/text_rows.h"

namespace player {

// A plain-text, centred label whose font grows or shrinks with the label so the whole text
// fills it: the player is read from across a room, on screens of any size. A rebus keeps each
// of its lines whole, a sentence wraps at blanks (TextKind).
class FitLabel : public QLabel {
 public:
  explicit FitLabel(QWidget* parent = nullptr);

  // Very long texts are cut to what a screen can hold, so fitting takes the same time for a
  // rebus as for a megabyte.
  void SetFittedText(const QString& text);
  // Messages read better at an ordinary size than at a rebus's giant one.
  void SetMaxPixelSize(int pixels);
  void SetKind(TextKind kind);

  // The rows as drawn, top to bottom, each broken part of a line with its continuation mark.
  QStringList ShownLines() const;

  // The label takes whatever room the layout gives it rather than asking for room to suit
  // its font, which would feed back into the fitting.
  bool hasHeightForWidth() const override { return false; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Fit();
  void Measure();
  // The text set at this size in area, no more rows than fit; complete only if it fits. Cut,
  // what the area holds of it, ending in the continuation mark.
  SetRows SetAt(int pixels, Breaking breaking, double width, double height, bool cut = false) const;

  TextKind kind_ = TextKind::kLines;
  int max_pixel_size_ = 0;
  // The text as drawn: tabs as blanks.
  QString shown_;
  // A text has few distinct characters: each unit's character, or -1 for a line break and for
  // the second half of a surrogate pair, so a size is measured a character at a time, not a
  // unit at a time.
  std::vector<int> character_of_unit_;
  QStringList characters_;
  SetRows set_;
};

}  // namespace player
