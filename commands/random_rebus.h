#pragma once

#include "commands/window.h"

namespace commands {

// Button1's click: a fresh count, a rebus drawn at random among those counted, its
// number on Button2, the copy over the work file, the player.
void RunRandomRebus(LauncherWindow& window);

}  // namespace commands
