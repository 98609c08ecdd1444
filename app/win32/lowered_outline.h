#pragma once

#include <windows.h>

namespace app {

// The form's lowered outline just inside the rectangle.
void DrawLoweredOutline(HDC dc, const RECT& box);

// Makes a static control a panel: its own centred caption, then the lowered outline around it.
void OutlinePanel(HWND panel);

}  // namespace app
