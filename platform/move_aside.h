#pragma once

#include <string>

namespace platform {

// Gives the file at path the name path + "." + tag, or, when that is taken, the first free
// one of path + "." + tag + "-2", "-3", ...; never replaces another file. Returns the new
// name. Raises "Cannot move file <path>".
std::string MoveAside(const std::string& path, const std::string& tag);

}  // namespace platform
