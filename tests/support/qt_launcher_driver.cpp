/*
 * Drives a launcher form through Qt: each call finds a control by its object name, or takes the
 * focused one, then sends an event or reads a property. Build or Open must come first, since the
 * other calls work on the form that Build makes. Build also resets what one run could leave to the
 * next: the installation's files and failures, the stored count and the beeps. The beep hook is
 * shared by the digit fields and points back into this object, so it lives exactly as long as the
 * driver does.
 */
#include "tests/support/qt_launcher_driver.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <map>
#include <stdexcept>

#include "app/qt/digit_field.h"
#include "tests/support/launcher_fixture.h"

namespace testing_support {

QtLauncher::QtLauncher() {
  app::DigitField::SetBeepForTesting([this] { ++beeps_; });
}

QtLauncher::~QtLauncher() {
  // The form goes first, while the beep hook its fields may call is still in place.
  form_.reset();
  Form1 = nullptr;
  // The hook captured this object, so it must not outlive it.
  app::DigitField::SetBeepForTesting(nullptr);
}

void QtLauncher::Build(int count) {
  form_.reset();
  installation_.LayOutRebuses(count);
  installation_.ForgetFailures();
  ::StoredCount.clear();
  // Zeroed before the new form is made, so a beep during its construction counts.
  beeps_ = 0;
  form_ = std::make_unique<TForm1>();
  Form1 = form_.get();
}

void QtLauncher::Open(int count) {
  Build(count);
  form_->show();
  form_->activateWindow();
  // Runs events until the window is active. Press and Type send to the focused widget, so Open
  // does not return without an active window.
  if (!QTest::qWaitForWindowActive(form_.get())) throw std::runtime_error("window never active");
}

QWidget* QtLauncher::Widget(const std::string& name) {
  auto* widget = form_->findChild<QWidget*>(QString::fromStdString(name));
  if (widget == nullptr) throw std::logic_error("the form has no " + name);
  return widget;
}

app::DigitField* QtLauncher::Field(const std::string& name) {
  auto* field = dynamic_cast<app::DigitField*>(Widget(name));
  if (field == nullptr) throw std::logic_error(name + " is no digit field");
  return field;
}

std::string QtLauncher::Text(const std::string& control) {
  // Reading the property by name serves labels, buttons and edits alike; a widget without a text
  // property gives an empty string.
  return Widget(control)->property("text").toString().toStdString();
}

void QtLauncher::SetValue(const std::string& field, std::int64_t value) {
  Field(field)->SetValue(value);
}

std::uint64_t QtLauncher::ChangesFired(const std::string& field) {
  return Field(field)->ChangesFired();
}

void QtLauncher::Click(const std::string& button) {
  QTest::mouseClick(Widget(button), Qt::LeftButton);
}

void QtLauncher::Press(LauncherKey key) {
  struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  static const std::map<LauncherKey, Stroke> strokes = {
      {LauncherKey::kTab, {Qt::Key_Tab, Qt::NoModifier}},
      {LauncherKey::kShiftTab, {Qt::Key_Backtab, Qt::ShiftModifier}},
      {LauncherKey::kEnter, {Qt::Key_Return, Qt::NoModifier}},
      {LauncherKey::kKeypadEnter, {Qt::Key_Enter, Qt::KeypadModifier}},
      {LauncherKey::kSpace, {Qt::Key_Space, Qt::NoModifier}},
      {LauncherKey::kUp, {Qt::Key_Up, Qt::NoModifier}},
      {LauncherKey::kDown, {Qt::Key_Down, Qt::NoModifier}},
      {LauncherKey::kBackspace, {Qt::Key_Backspace, Qt::NoModifier}},
  };
  const Stroke& stroke = strokes.at(key);
  QTest::keyClick(QApplication::focusWidget(), stroke.key, stroke.modifiers);
}

void QtLauncher::Type(const std::string& text) {
  QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(text));
}

void QtLauncher::Focus(const std::string& control) {
  QWidget* widget = Widget(control);
  widget->setFocus(Qt::TabFocusReason);
  // Already focused, the widget does not see the Tab that would select its text.
  if (auto* field = dynamic_cast<app::DigitField*>(widget)) field->selectAll();
}

std::string QtLauncher::Focused() {
  QWidget* focus = QApplication::focusWidget();
  // Focus outside this form counts as none, and gives the same empty string.
  if (focus == nullptr || !form_->isAncestorOf(focus)) return "";
  return focus->objectName().toStdString();
}

void QtLauncher::SetCaption(const std::string& control, const std::string& text) {
  Widget(control)->setProperty("text", QString::fromStdString(text));
}

std::int32_t QtLauncher::Value(const std::string& field) { return Field(field)->Value(); }

void QtLauncher::SetChangeHandler(const std::string& field, std::function<void()> handler) {
  Field(field)->SetChangeHandler(std::move(handler));
}

void QtLauncher::PressArrow(const std::string& field, bool up) {
  app::DigitField* digits = Field(field);
  // Only the press is sent: the button stays down until LetGoOfArrow is called with the same field
  // and direction.
  QTest::mousePress(up ? digits->UpButton() : digits->DownButton(), Qt::LeftButton);
}

void QtLauncher::LetGoOfArrow(const std::string& field, bool up) {
  app::DigitField* digits = Field(field);
  QTest::mouseRelease(up ? digits->UpButton() : digits->DownButton(), Qt::LeftButton);
}

bool QtLauncher::ArrowDown(const std::string& field, bool up) {
  app::DigitField* digits = Field(field);
  return (up ? digits->UpButton() : digits->DownButton())->isDown();
}

bool QtLauncher::RunUntil(const std::function<bool()>& condition, int timeout_ms) {
  return WaitUntil(condition, timeout_ms);
}

void QtLauncher::Minimise() { form_->showMinimized(); }
void QtLauncher::Restore() { form_->showNormal(); }
void QtLauncher::Hide() { form_->hide(); }
void QtLauncher::ShowAgain() { form_->show(); }

bool QtLauncher::ClickEndsTheProgram(const std::string& button) {
  constexpr int kStillRunning = 1;
  // Looked up before the event loop starts, so an unknown name throws to the caller and not from
  // inside a timer.
  QWidget* widget = Widget(button);
  // The click waits in a zero timer until exec runs, because a quit asked for before the loop has
  // started would have no effect.
  QTimer::singleShot(0, [widget] { QTest::mouseClick(widget, Qt::LeftButton); });
  QTimer never_ended;
  never_ended.setSingleShot(true);
  QObject::connect(&never_ended, &QTimer::timeout, [] { QApplication::exit(kStillRunning); });
  // If nothing ends the loop in 20 seconds, it exits with 1 and the answer is false. An exit code
  // of 0 gives true only if the form is hidden too.
  never_ended.start(20000);
  return QApplication::exec() != kStillRunning && !form_->isVisible();
}

}  // namespace testing_support
