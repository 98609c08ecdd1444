#pragma once

#include "commands/window.h"

namespace commands {

// Button4's click: a fresh count; a choice above it goes back to 0001; then the chosen
// rebus is copied over the work file, its number shown on Button2 and the player started.
// "0000" starts nothing.
void RunNumberedRebus(LauncherWindow& window);

}  // namespace commands
