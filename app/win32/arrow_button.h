#pragma once

#include <windows.h>

#include <functional>

namespace app {

// One of a digit field's two small arrow buttons. A press steps at once, then again after
// 400 ms and every 100 ms while held. It never takes the focus: `on_press` hands it to the
// field first. A failing step lets go of the button, so it cannot repeat behind the box.
struct ArrowActions {
  std::function<void()> on_press;
  std::function<void()> step;
};
HWND CreateArrowButton(HWND parent, bool up, const char* name, ArrowActions actions);

}  // namespace app
