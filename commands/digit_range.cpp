#include "commands/digit_range.h"

#include "commands/digit_text.h"
#include "platform/conversion.h"

namespace commands {

void AdjustDigitRange(LauncherWindow& window) {
  const std::int32_t chosen = platform::StrToInt(DigitText(window));
  const std::int32_t stored = platform::StrToInt(window.StoredCount());
  if (chosen <= stored) return;
  // The count's thousands digit, not its first character: below 1000 the first character
  // is a hundreds or tens digit (or the "-" of a missing folder), which would raise the
  // number instead of lowering it.
  window.SetDigitValue(1, stored / 1000 - 1);
}

}  // namespace commands
