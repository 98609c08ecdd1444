#pragma once

#include <windows.h>

// Windows only: both programs' windows put procedures of their own in front of controls.
namespace platform {

// A procedure that sees a control's messages before the control's own procedure does.
using SubclassProcedure = LRESULT (*)(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                      LONG_PTR data);

// Puts the procedure in front of the window's own until the window is destroyed. Done with
// user32 alone: the common controls library's subclassing would cost every start the loading
// of that library, which nothing else of the window needs. As with that library's, the
// window's messages then come in their Unicode form.
void Subclass(HWND window, SubclassProcedure procedure, LONG_PTR data);

// The window's own procedure, for the messages a subclass procedure passes on.
LRESULT CallOriginal(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace platform
