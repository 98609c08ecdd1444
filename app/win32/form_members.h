#pragma once

#include <windows.h>

#include <variant>

#include "app/form.h"

class TForm1;

namespace app {

class DigitField;

// What shows one of the form's controls: a window of the system's own, a digit field's own
// object, or, for a bevel the form draws itself, just the control's description.
using Shown = std::variant<HWND, DigitField*, const Control*>;

// Stops the window being built when one of TForm1's members has no control in the form.
void CheckEveryMemberHasControl();

// Gives the control's member of TForm1 what shows the control. A control with no member, or
// a member of the wrong sort for its control's kind, is the program's own mistake: it stops
// the window being built at all.
void BindMember(TForm1& form, const Control& control, const Shown& shown);

}  // namespace app
