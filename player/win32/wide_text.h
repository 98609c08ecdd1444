#pragma once

#include <string>
#include <string_view>

namespace player::win32 {

// The player keeps its texts in UTF-8; the wide Windows functions take UTF-16.
std::wstring Widen(std::string_view utf8);

}  // namespace player::win32
