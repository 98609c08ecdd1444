#pragma once

#include <windows.h>

namespace app {

// Tab and Enter on one of the form's push buttons: Tab walks the form's chain, and Enter
// clicks the focused button as Space does, since no button is the default one.
void TakeButtonKeys(HWND button, HWND form);

}  // namespace app
