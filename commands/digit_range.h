#pragma once

#include "commands/window.h"

namespace commands {

// Every digit field's change: a composed number above the count lowers the thousands
// digit to one below the count's thousands digit (the field holds it within 0..9).
void AdjustDigitRange(LauncherWindow& window);

}  // namespace commands
