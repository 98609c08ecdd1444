#include "app/guard.h"

#include <exception>

namespace app {
namespace {

int depth = 0;

FailureDisplay& Box() {
  static FailureDisplay box;
  return box;
}

FailureDisplay& Replacement() {
  static FailureDisplay replacement;
  return replacement;
}

void Show(const std::string& message) {
  const FailureDisplay& display = Replacement() ? Replacement() : Box();
  if (display) display(FailureBoxText(message));
}

}  // namespace

std::string FailureBoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

void SetFailureBox(FailureDisplay box) { Box() = std::move(box); }

void SetFailureDisplay(FailureDisplay display) { Replacement() = std::move(display); }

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
