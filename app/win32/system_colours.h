#pragma once

#include <windows.h>

#include "app/form.h"

namespace app {

// The system's own value of a colour the form names, and its brush (the system's, never
// deleted).
COLORREF ColourOf(SystemColour colour);
HBRUSH BrushOf(SystemColour colour);

}  // namespace app
