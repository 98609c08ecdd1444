#pragma once

#include <string>

#include "platform/process.h"

namespace store {

// Replaces Dest with a byte-for-byte copy of Source. On any failure Dest keeps its old
// content; the failures are "Cannot open file <Source>", "Cannot create file <Dest>",
// "Stream read error" and "Stream write error".
void CopyFileStreamed(const std::string& Source, const std::string& Dest);

// Starts the player maximised without waiting, owned by the launcher's window; an empty
// path (no rebus was copied) starts nothing.
void StartPlayer(const std::string& player_path, platform::WindowHandle owner);

}  // namespace store
