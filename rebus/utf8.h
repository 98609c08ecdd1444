#pragma once

#include <string>
#include <string_view>

namespace rebus {

// The code points of UTF-8 text; a malformed byte becomes U+FFFD.
std::u32string ToCodePoints(std::string_view utf8);

// UTF-8 for code points.
std::string ToUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t code_point);

// True when the bytes form well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

}  // namespace rebus
