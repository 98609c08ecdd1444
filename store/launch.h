#pragma once

#include <string>

namespace store {

// Replaces Dest with a byte-for-byte copy of Source. On any failure Dest keeps its old
// content; the failures are "Cannot open file <Source>", "Cannot create file <Dest>",
// "Stream read error" and "Stream write error".
void CopyFileStreamed(const std::string& Source, const std::string& Dest);

// Starts the player maximised without waiting; an empty path (no rebus was copied)
// starts nothing.
void StartPlayer(const std::string& player_path);

}  // namespace store
