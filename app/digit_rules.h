#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The rules of a digit field (minimum 0, maximum 9, step 1), the same for every toolkit. The
// front ends keep the text; these decide what it reads and what it becomes.
namespace app::digit {

inline constexpr int kMinimum = 0;
inline constexpr int kMaximum = 9;
// A held arrow button repeats its step first after this delay, then at this interval.
inline constexpr int kFirstRepeatMs = 400;
inline constexpr int kRepeatMs = 100;

// The text by the strict integer conversion; the minimum when it doesn't convert. Never
// clamped: "12" reads 12.
std::int32_t Reading(std::string_view text);

// The text a set value leaves: clamped to 0..9, plain decimal. Wide, so a step from the
// largest reading cannot overflow.
std::string ValueText(std::int64_t value);

// The text an Up (+1) or Down (-1) step leaves.
std::string SteppedText(std::string_view text, int delta);

// Leaving the field: a readable text outside 0..9 becomes its clamped value; anything else
// stays (no value).
std::optional<std::string> CorrectionOnLeaving(std::string_view text);

// Whether a typed character goes into the field: digits, "+", "-", the locale's decimal
// separator and control characters other than Enter (carriage return or line feed).
// Anything else is refused with a beep.
bool AcceptsTyped(char32_t typed, char32_t decimal_separator);

}  // namespace app::digit
