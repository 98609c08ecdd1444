#pragma once

#include <string>

#include "commands/window.h"

namespace commands {

// The four fields' values as decimal texts, joined thousands first: "0012" for 0 0 1 2.
std::string DigitText(const LauncherWindow& window);

}  // namespace commands
