/*
 * Shows the text in a modal error box owned by the thread's active window, if any.
 */
#include "app/win32/failure_box.h"

#include <windows.h>

#include "app/form.h"

namespace app {

void ShowFailureBox(const std::string& text) {
  MessageBoxA(GetActiveWindow(), text.c_str(), kApplicationTitle, MB_OK | MB_ICONERROR);
}

}  // namespace app
