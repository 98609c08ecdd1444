#pragma once

#include <functional>
#include <string>

namespace app {

// Runs one of our handlers where the toolkit calls into the program. A failure ends the handler and
// is shown once, here at the outermost level; the window then goes on. Calls made from
// inside a guarded handler let failures pass to that outer guard.
void RunGuarded(const std::function<void()>& handler);

// The failure box's text: the message with a full stop appended when it is not empty
// and its last character sorts after ".".
std::string FailureBoxText(const std::string& message);

// Shows a failure box's text.
using FailureDisplay = std::function<void(const std::string& text)>;
// The front end's own failure box, installed before its window handles any event.
void SetFailureBox(FailureDisplay box);
// Tests put a display in the box's place to read what would be shown; nullptr returns to
// the box.
void SetFailureDisplay(FailureDisplay display);

}  // namespace app
