/*
 * Clamps and stores the digits, and hands each real change and the button's click to the commands
 * with this window as argument.
 */
#include "tests/support/window_double.h"

#include <algorithm>

#include "commands/digit_range.h"
#include "commands/recount.h"
#include "platform/conversion.h"

namespace testing_support {

std::int32_t WindowDouble::DigitValue(int field) const {
  return digits_[static_cast<std::size_t>(std::clamp(field, 1, 4) - 1)];
}

void WindowDouble::SetDigitValue(int field, std::int32_t value) {
  const auto index = static_cast<std::size_t>(std::clamp(field, 1, 4) - 1);
  const std::int32_t clamped = std::clamp(value, 0, 9);
  // Setting 12 over a 9 clamps to 9 and stops here: no count, no range check.
  if (clamped == digits_[index]) return;
  // Stored before the check runs, so that it reads the new digit.
  digits_[index] = clamped;
  ++changes_fired_[index];
  commands::AdjustDigitRange(*this);
}

void WindowDouble::ClickButton2() { commands::Recount(*this); }

std::string WindowDouble::Fields() const {
  return platform::IntToStr(digits_[0]) + " " + platform::IntToStr(digits_[1]) + " " +
         platform::IntToStr(digits_[2]) + " " + platform::IntToStr(digits_[3]);
}

}  // namespace testing_support
