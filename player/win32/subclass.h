#pragma once

#include <windows.h>

namespace player::win32 {

// A procedure that sees a control's messages before the control's own procedure does.
using SubclassProcedure = LRESULT (*)(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                      LONG_PTR data);

// Puts the procedure in front of the window's own until the window is destroyed, with user32
// alone, as the launcher does: the common controls library would be loaded for nothing else.
// The window's messages then come in their Unicode form.
void Subclass(HWND window, SubclassProcedure procedure, LONG_PTR data);

// The window's own procedure, for the messages a subclass procedure passes on.
LRESULT CallOriginal(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace player::win32
