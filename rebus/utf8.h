#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rebus {

// The code points of UTF-8 text; a malformed byte becomes U+FFFD.
std::u32string ToCodePoints(std::string_view utf8);

// UTF-8 for code points.
std::string ToUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t code_point);
// Writes the code point's UTF-8 at out, which has room for four bytes; returns its end. For
// writers that make room for a whole line first and check nothing per byte.
char* PutUtf8(char* out, char32_t code_point);

// The code point whose well-formed UTF-8 begins text, and how many bytes it takes; 0 bytes
// when text does not begin with one (an overlong form, a surrogate, a value past U+10FFFF, a
// sequence cut short, or nothing at all).
std::size_t ReadUtf8(std::string_view text, char32_t& code_point);

// True when the bytes form well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

}  // namespace rebus
