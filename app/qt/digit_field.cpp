#include "app/qt/digit_field.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QToolButton>

#include "app/digit_rules.h"
#include "app/form.h"
#include "app/guard.h"

namespace app {
namespace {

std::function<void()>& Beep() {
  static std::function<void()> beep = [] { QApplication::beep(); };
  return beep;
}

QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType arrow) {
  auto* button = new QToolButton(parent);
  button->setAccessibleName(arrow == Qt::UpArrow ? kUpArrowName : kDownArrowName);
  button->setArrowType(arrow);
  button->setFocusPolicy(Qt::NoFocus);
  button->setCursor(Qt::ArrowCursor);
  button->setAutoRepeat(true);
  button->setAutoRepeatDelay(digit::kFirstRepeatMs);
  button->setAutoRepeatInterval(digit::kRepeatMs);
  return button;
}

}  // namespace

DigitField::DigitField(QWidget* parent, std::int32_t initial_value)
    : QLineEdit(parent), up_(MakeArrow(this, Qt::UpArrow)), down_(MakeArrow(this, Qt::DownArrow)) {
  setText(QString::number(initial_value));
  last_text_ = text();
  setTextMargins(0, 0, kDigitArrowWidth, 0);
  // The arrows take the focus to the field, as a press on the field itself would, and step
  // at once on the press; a held arrow presses again at each repeat, and letting go steps
  // no more.
  for (QToolButton* arrow : {up_, down_}) {
    const int delta = arrow == up_ ? +1 : -1;
    connect(arrow, &QToolButton::pressed, this, [this, delta] {
      setFocus(Qt::MouseFocusReason);
      RunGuarded([this, delta] { Step(delta); });
    });
  }
  connect(this, &QLineEdit::textEdited, this, &DigitField::OnUserEdit);
}

void DigitField::SetChangeHandler(std::function<void()> handler) {
  on_change_ = std::move(handler);
}

void DigitField::SetBeepForTesting(std::function<void()> beep) {
  Beep() = beep ? std::move(beep) : [] { QApplication::beep(); };
}

std::int32_t DigitField::Value() const { return digit::Reading(text().toStdString()); }

void DigitField::SetValue(std::int64_t value) { SetTextFromCode(digit::ValueText(value)); }

void DigitField::SetTextFromCode(const std::string& text_from_code) {
  const QString new_text = QString::fromStdString(text_from_code);
  if (new_text == text()) return;
  {
    const QSignalBlocker quiet(this);
    setText(new_text);
  }
  last_text_ = new_text;
  FireChange();
}

void DigitField::FireChange() {
  ++changes_fired_;
  if (on_change_) on_change_();
}

void DigitField::OnUserEdit(const QString& new_text) {
  if (new_text == last_text_) return;
  last_text_ = new_text;
  RunGuarded([this] { FireChange(); });
}

void DigitField::Step(int delta) {
  try {
    SetTextFromCode(digit::SteppedText(text().toStdString(), delta));
  } catch (...) {
    // A failure box is about to take the mouse; a held arrow must not go on repeating.
    ReleaseArrows();
    throw;
  }
}

void DigitField::ReleaseArrows() {
  up_->setDown(false);
  down_->setDown(false);
}

bool DigitField::AcceptsKey(const QKeyEvent& event) const {
  const QString typed = event.text();
  if (typed.isEmpty()) return true;  // navigation keys
  if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return false;
  const auto character = static_cast<char32_t>(typed.toUcs4().front());
  // Alt with a character is a menu key on the system the window was drawn for: with no menu
  // it beeps and types nothing. Ctrl is a shortcut (copy, paste, undo, select all).
  if ((event.modifiers() & Qt::AltModifier) && character >= U' ' && character != U'\x7f') {
    return false;
  }
  if (event.modifiers() & Qt::ControlModifier) return true;
  const QString separator = locale().decimalPoint();
  return digit::AcceptsTyped(
      character, separator.isEmpty() ? U'.' : static_cast<char32_t>(separator.toUcs4().front()));
}

void DigitField::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
    const int delta = event->key() == Qt::Key_Up ? +1 : -1;
    RunGuarded([this, delta] { Step(delta); });
    return;
  }
  if (!AcceptsKey(*event)) {
    Beep()();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void DigitField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Only a move of the focus within the window corrects; a box or another window
  // taking the activation does not.
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
    return;
  }
  if (const auto corrected = digit::CorrectionOnLeaving(text().toStdString())) {
    RunGuarded([this, &corrected] { SetTextFromCode(*corrected); });
  }
}

void DigitField::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  const QRect box = contentsRect();
  const int half = box.height() / 2;
  up_->setGeometry(box.right() - kDigitArrowWidth + 1, box.top(), kDigitArrowWidth, half);
  down_->setGeometry(box.right() - kDigitArrowWidth + 1, box.top() + half, kDigitArrowWidth,
                     box.height() - half);
}

}  // namespace app
