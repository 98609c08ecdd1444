#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QTextEdit;

namespace player {

// The panel that says how a rebus is read, shown over the rebus: its title, the shared table
// in a read-only text that takes the keyboard, and a button that closes it, as Escape does.
class ReadingHelpPanel : public QWidget {
 public:
  explicit ReadingHelpPanel(QWidget* parent);

  // The text, which takes the keyboard when the panel opens.
  QWidget* text() const;
  // Sizes title, table and margins to the window's scale.
  void Fit(double scale, int side, int top, int spacing);

  std::function<void()> on_close;

 private:
  QLabel* title_;
  QTextEdit* text_;
};

}  // namespace player
