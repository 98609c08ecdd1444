#pragma once

#include <string>

namespace platform {

enum class ShowState { Normal, Maximized };

// Starts the program without arguments and without waiting for it, in the launcher's own
// working folder. The show state travels in the environment as VOZZALINI_SHOW. None of
// the launcher's open files reach the program, and it is reaped when it ends. Raises
// "Cannot start program <path>" when it cannot be started.
void StartProgram(const std::string& path, ShowState show);

}  // namespace platform
