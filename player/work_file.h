#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "player/rebus_text.h"

namespace player {

enum class WorkFileProblem { kNone, kMissing, kEmpty, kUnreadable, kTooLarge };

struct WorkFile {
  WorkFileProblem problem = WorkFileProblem::kNone;
  RebusText rebus;
};

// The launcher leaves the chosen rebus beside the player under this name.
inline constexpr char kWorkFileName[] = "vozzalino.txt";

// A rebus is a few lines; anything much bigger is not one, and reading it would only stall.
inline constexpr std::uintmax_t kMaxWorkFileBytes = 1 << 20;

// A file's bytes, read as the player reads a rebus: what stops it is told instead.
struct FileBytes {
  WorkFileProblem problem = WorkFileProblem::kNone;  // kMissing, kUnreadable or kTooLarge
  std::string bytes;
};

// Reads a plain file of at most kMaxWorkFileBytes; folders, pipes and devices are unreadable.
FileBytes ReadRebusBytes(const std::filesystem::path& path);

// Reads and parses the work file. A file whose puzzle is blank counts as empty, one that
// looks binary (a picture renamed, say) as unreadable.
WorkFile LoadWorkFile(const std::filesystem::path& path);

// The Italian sentence the player shows instead of a rebus; empty for kNone.
std::string ProblemMessage(WorkFileProblem problem);

}  // namespace player
