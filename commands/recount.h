#pragma once

#include "commands/window.h"

namespace commands {

// Button2's click: counts the data folder and shows the count on Button2, in
// StoredCount and on Panel1, in that order.
void Recount(LauncherWindow& window);

}  // namespace commands
