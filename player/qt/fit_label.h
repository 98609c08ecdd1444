#pragma once

#include <QLabel>
#include <QString>
#include <QTextOption>

#include <vector>

namespace player {

// A plain-text, centred, word-wrapped label whose font grows or shrinks with the label so the
// whole text fills it: the player is read from across a room, on screens of any size.
class FitLabel : public QLabel {
 public:
  explicit FitLabel(QWidget* parent = nullptr);

  // Very long texts are cut to what a screen can hold, so fitting takes the same time for a
  // rebus as for a megabyte.
  void SetFittedText(const QString& text);
  // Messages read better at an ordinary size than at a rebus's giant one.
  void SetMaxPixelSize(int pixels);

  // The label takes whatever room the layout gives it rather than asking for room to suit
  // its font, which would feed back into the fitting.
  bool hasHeightForWidth() const override { return false; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Fit();
  void MeasureWords();
  bool Fits(const QFont& font, const QRect& area, QTextOption::WrapMode wrap) const;
  bool RoughlyFits(int pixels, const QRect& area, QTextOption::WrapMode wrap) const;
  int LargestFitting(const QRect& area, QTextOption::WrapMode wrap, int smallest) const;

  int max_pixel_size_ = 0;
  // Words are kept whole while some size fits them; a word too long for the label even at the
  // smallest size is broken instead of cut off.
  QTextOption::WrapMode wrap_ = QTextOption::WordWrap;
  // The words of each line of the text, as widths at a reference size, measured once per text:
  // sizes are tried on these by arithmetic, and only the chosen one is laid out for real.
  std::vector<std::vector<double>> word_widths_;
  double space_width_ = 0;
  double line_height_ = 0;
};

}  // namespace player
