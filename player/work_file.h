#pragma once

#include <string>

#include "rebus/rebus_file.h"

namespace player {

// The launcher leaves the chosen rebus beside the player under this name.
inline constexpr char kWorkFileName[] = "vozzalino.txt";

// The work file at path, read through the platform up to the rebus file's byte limit.
rebus::RebusFile ReadWorkFile(const std::string& path);

// The Italian sentence the player shows instead of a rebus; empty for kNone.
std::string ProblemMessage(rebus::RebusFileProblem problem);

}  // namespace player
