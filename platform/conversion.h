#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The strict conversion: leading spaces, then either a signed decimal within 32 bits or a
// "$", "x", "X", "0x", "0X" prefixed hexadecimal of at most 32 bits (two's complement),
// and nothing after. Anything else yields no value.
std::optional<std::int32_t> TryStrToInt(std::string_view text);

// As TryStrToInt, but a text that does not convert raises "'<text>' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);

// Plain decimal: a leading "-" for negatives, no padding, no grouping.
std::string IntToStr(std::int32_t value);

}  // namespace platform
