#pragma once

#include <optional>
#include <string>

namespace platform {

// The whole content of the file at path; nothing when no file is there at all. Raises
// "Cannot open file <path>" when something is there that cannot be read as a file, and
// "Stream read error".
std::optional<std::string> ReadFileIfAny(const std::string& path);

}  // namespace platform
