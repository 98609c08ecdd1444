#include "app/guard.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

namespace app {
namespace {

int depth = 0;

void ShowFailureBox(const std::string& text) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                  QString::fromStdString(text), QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

FailureDisplay& Display() {
  static FailureDisplay display = ShowFailureBox;
  return display;
}

void Show(const std::string& message) { Display()(FailureBoxText(message)); }

}  // namespace

std::string FailureBoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

void SetFailureDisplay(FailureDisplay display) {
  Display() = display ? std::move(display) : FailureDisplay(ShowFailureBox);
}

void RunGuarded(const std::function<void()>& handler) {
  if (depth > 0) {
    handler();
    return;
  }
  ++depth;
  std::string failure;
  bool failed = false;
  try {
    handler();
  } catch (const std::exception& e) {
    failure = e.what();
    failed = true;
  } catch (...) {
    failure = "Unknown failure";
    failed = true;
  }
  --depth;
  // Shown after the depth is back to zero: the box runs its own event loop, and events
  // delivered there are outermost again.
  if (failed) Show(failure);
}

}  // namespace app
