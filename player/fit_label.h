#pragma once

#include <QLabel>
#include <QString>

namespace player {

// A plain-text, centred, word-wrapped label whose font grows or shrinks with the label so the
// whole text fills it: the player is read from across a room, on screens of any size.
class FitLabel : public QLabel {
 public:
  explicit FitLabel(QWidget* parent = nullptr);

  void SetFittedText(const QString& text);

  // The label takes whatever room the layout gives it rather than asking for room to suit
  // its font, which would feed back into the fitting.
  bool hasHeightForWidth() const override { return false; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Fit();
  bool Fits(const QFont& font, const QRect& area) const;
};

}  // namespace player
