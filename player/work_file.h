#pragma once

#include <string>

#include "rebus/installation_names.h"
#include "rebus/rebus_file.h"

namespace player {

// The launcher leaves the chosen rebus beside the player under this name.
using rebus::kWorkFileName;

// The work file at path, read through the platform up to the rebus file's byte limit.
rebus::RebusFile ReadWorkFile(const std::string& path);

// The Italian sentence the player shows instead of a rebus; empty for kNone.
std::string ProblemMessage(rebus::RebusFileProblem problem);

}  // namespace player
