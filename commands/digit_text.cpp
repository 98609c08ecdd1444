/*
 * Composes the digit text that the commands turn into numbers and paths.
 */
#include "commands/digit_text.h"

#include "platform/conversion.h"

namespace commands {

std::string DigitText(const LauncherWindow& window) {
  std::string text;
  // Values arrive unclamped: a field at 12 adds two characters.
  for (int field = 1; field <= 4; ++field) text += platform::IntToStr(window.DigitValue(field));
  return text;
}

}  // namespace commands
