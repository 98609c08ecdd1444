#pragma once

#include <string>

namespace platform {

enum class ShowState { Normal, Maximized };

// A window as the operating system knows it, opaque to the code above platform/; nullptr
// stands for none.
using WindowHandle = void*;

// Starts the program without arguments and without waiting for it, in the launcher's own
// working folder. Raises "Cannot start program <path>" when it cannot be started.
// On Windows the shell opens it with that show state, owned by the given window. Elsewhere
// the owner has no meaning and is ignored; the show state travels in the environment as
// VOZZALINI_SHOW, none of the launcher's open files reach the program, and it is reaped
// when it ends.
void StartProgram(const std::string& path, ShowState show, WindowHandle owner);

}  // namespace platform
