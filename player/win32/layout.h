#pragma once

#include <windows.h>

namespace player::win32 {

// The window's outer size for a client area of this size in this style.
SIZE OuterSize(int client_width, int client_height, DWORD style);
// The screen's dots per inch, which the look's pixels are scaled by.
int ScreenDpi();

}  // namespace player::win32
