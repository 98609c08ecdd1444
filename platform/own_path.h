#pragma once

#include <optional>
#include <string>

namespace platform {

// The full path of the running executable, as the operating system reports it for the
// program's own module. Never taken from the command line.
std::string OwnExecutablePath();

// Tests run from their own executable; this lets them stand in an installation's path.
// std::nullopt returns to the real path.
void FixExePathForTesting(std::optional<std::string> path);

}  // namespace platform
