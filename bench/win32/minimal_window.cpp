// The floor of the Win32 start-up benchmark: the least a Win32 window with one push button
// costs, built with the launcher's flags and manifest and started the same way.
#include <windows.h>

#include "app/form.h"

namespace {

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(window, message, wparam, lparam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show_command) {
  WNDCLASSA type{};
  type.lpfnWndProc = WindowProc;
  type.hInstance = instance;
  type.hCursor = LoadCursor(nullptr, IDC_ARROW);
  type.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  type.lpszClassName = "MinimalWindow";
  RegisterClassA(&type);
  // The launcher's outer size and place, so both windows cost the X server alike.
  const app::Rect& outer = app::kOuterGeometry;
  HWND window =
      CreateWindowExA(0, type.lpszClassName, "Minimal Win32", WS_OVERLAPPEDWINDOW, outer.left,
                      outer.top, outer.width, outer.height, nullptr, nullptr, instance, nullptr);
  CreateWindowExA(0, "BUTTON", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 8, 8, 75,
                  25, window, nullptr, instance, nullptr);
  ShowWindow(window, show_command);
  UpdateWindow(window);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
