#pragma once

#include <string>
#include <string_view>

namespace platform {

// Puts content in place of the file at path, whole or not at all: the content goes to a new
// file in the same folder, reaches the disk, and then takes the name in one step. Raises
// "Cannot create file <path>" or "Stream write error"; either way the file at path is as it
// was and no temporary file is left behind.
void ReplaceFileAtomically(const std::string& path, std::string_view content);

}  // namespace platform
