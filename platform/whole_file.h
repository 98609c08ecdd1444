#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The whole content of the file at path; nothing when no file is there at all. Raises
// "Cannot open file <path>" when something is there that cannot be read as a file, and
// "Stream read error".
std::optional<std::string> ReadFileIfAny(const std::string& path);

// Whether the file at path holds exactly content, told by its size and then read in pieces
// against it, with no copy of it made; false when no file is there. Raises as ReadFileIfAny.
bool FileHolds(const std::string& path, std::string_view content);

}  // namespace platform
