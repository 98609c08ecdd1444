/*
 * Turns a digit field's text into a number and back, keeping no state: a step reads the text, adds
 * the delta and clamps the sum, so "12" stepped down gives 11 and then "9".
 */
#include "app/digit_rules.h"

#include <algorithm>

#include "platform/conversion.h"

namespace app::digit {

std::int32_t Reading(std::string_view text) {
  return platform::TryStrToInt(text).value_or(kMinimum);
}

std::string ValueText(std::int64_t value) {
  return platform::IntToStr(
      static_cast<std::int32_t>(std::clamp<std::int64_t>(value, kMinimum, kMaximum)));
}

std::string SteppedText(std::string_view text, int delta) {
  return ValueText(static_cast<std::int64_t>(Reading(text)) + delta);
}

std::optional<std::string> CorrectionOnLeaving(std::string_view text) {
  const auto reading = platform::TryStrToInt(text);
  // Unreadable text stays as typed here, although Reading counts it as 0.
  if (!reading || (*reading >= kMinimum && *reading <= kMaximum)) return std::nullopt;
  return ValueText(*reading);
}

bool AcceptsTyped(char32_t typed, char32_t decimal_separator) {
  if (typed == U'\r' || typed == U'\n') return false;
  if (typed < 0x20 || typed == 0x7F) return true;
  return (typed >= U'0' && typed <= U'9') || typed == U'+' || typed == U'-' ||
         typed == decimal_separator;
}

}  // namespace app::digit
