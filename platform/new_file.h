#pragma once

#include <string>
#include <string_view>

namespace platform {

// Creates a file that must not exist yet and writes all of content to it. False, with
// nothing touched, when something is already there; raises "Cannot create file <path>" or
// "Stream write error" otherwise, and then leaves no partial file behind.
bool CreateNewFile(const std::string& path, std::string_view content);

}  // namespace platform
