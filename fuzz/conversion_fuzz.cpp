// The strict integer conversion against a plainly written oracle of the same rules: leading
// spaces only; an optional sign and decimal digits within 32 bits, or a "$", "x", "X", "0x",
// "0X" prefix and hexadecimal digits within 32 bits taken as two's complement; nothing after.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "platform/conversion.h"

namespace {

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(char c) {
  return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool AllOf(std::string_view text, bool (*digit)(char)) {
  for (char c : text) {
    if (!digit(c)) return false;
  }
  return !text.empty();
}

std::string_view WithoutLeadingZeros(std::string_view digits) {
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  return digits;
}

// Equal-length digit strings compare as numbers do.
bool NotAbove(std::string_view digits, std::string_view limit) {
  return digits.size() < limit.size() || (digits.size() == limit.size() && digits <= limit);
}

std::uint32_t HexValue(std::string_view digits) {
  const std::string text(digits);
  return static_cast<std::uint32_t>(std::strtoul(text.c_str(), nullptr, 16));
}

std::optional<std::int32_t> Oracle(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  const std::string_view rest = text.substr(start);

  for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
    if (rest.substr(0, prefix.size()) != prefix) continue;
    const std::string_view digits = rest.substr(prefix.size());
    if (!AllOf(digits, IsHexDigit)) return std::nullopt;
    const std::string_view significant = WithoutLeadingZeros(digits);
    if (significant.size() > 8) return std::nullopt;
    return static_cast<std::int32_t>(HexValue(significant));
  }

  const bool negative = !rest.empty() && rest.front() == '-';
  const bool sign = !rest.empty() && (rest.front() == '-' || rest.front() == '+');
  const std::string_view digits = rest.substr(sign ? 1 : 0);
  if (!AllOf(digits, IsDecimalDigit)) return std::nullopt;
  const std::string_view significant = WithoutLeadingZeros(digits);
  if (!NotAbove(significant, negative ? "2147483648" : "2147483647")) return std::nullopt;
  const long long magnitude = std::atoll(std::string(significant).c_str());
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> expected = Oracle(text);

  Check(platform::TryStrToInt(text) == expected);

  std::optional<std::int32_t> converted;
  std::string failure;
  try {
    converted = platform::StrToInt(text);
  } catch (const std::exception& e) {
    failure = e.what();
  }
  if (expected) {
    Check(converted == expected && failure.empty());
    // What is written back reads back as the same value.
    Check(platform::TryStrToInt(platform::IntToStr(*expected)) == expected);
  } else {
    // what() is a C string: a text holding a NUL can be compared only up to it.
    const std::string message = "'" + std::string(text) + "' is not a valid integer value";
    Check(!converted && failure == message.c_str());
  }
  return 0;
}
