#pragma once

#include <QLineEdit>
#include <cstdint>
#include <functional>
#include <string>

class QToolButton;

namespace app {

// An entry box for one digit, 0 to 9, with up and down arrow buttons at its right.
// Every actual change of its text, from the user or from code, runs the change handler
// once; a change made from code runs it before the setting returns.
class DigitField : public QLineEdit {
 public:
  DigitField(QWidget* parent, std::int32_t initial_value);

  // Attached after the initial value is in place, so building the window fires nothing.
  void SetChangeHandler(std::function<void()> handler);

  // The text by the strict conversion; 0 when it doesn't convert; never clamped.
  std::int32_t Value() const;
  // Clamps to 0..9. Equal text changes nothing; otherwise the handler runs, and a failure
  // there passes out of this call.
  void SetValue(std::int64_t value);

  // The beep for a refused key; tests replace it to count them.
  static void SetBeepForTesting(std::function<void()> beep);

  // How many change events the field has fired, for tests and diagnostics.
  std::uint64_t ChangesFired() const { return changes_fired_; }

  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Step(int delta);
  void SetTextFromCode(const std::string& text);
  void OnUserEdit(const QString& text);
  bool AcceptsKey(const QKeyEvent& event) const;
  void FireChange();
  void ReleaseArrows();

  QToolButton* up_;
  QToolButton* down_;
  QString last_text_;
  std::function<void()> on_change_;
  std::uint64_t changes_fired_ = 0;
};

}  // namespace app
