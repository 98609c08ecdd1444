#pragma once

#include <cstdint>
#include <filesystem>

#include "rebus/rebus_text.h"

// A rebus file as every program reads it: the player its work file, the generator its folder.
namespace rebus {

enum class RebusFileProblem { kNone, kMissing, kUnreadable, kBinary, kTooLarge, kEmpty };

// A rebus is a few lines; anything much bigger is not one, and reading it would only stall.
inline constexpr std::uintmax_t kMaxRebusFileBytes = 1 << 20;

struct RebusFile {
  RebusFileProblem problem = RebusFileProblem::kNone;
  RebusText rebus;
};

// Reads and parses a rebus file of at most kMaxRebusFileBytes. Folders, pipes and devices are
// unreadable; bytes that are no text (a picture renamed, say) are binary; a file whose puzzle
// is blank is empty.
RebusFile ReadRebusFile(const std::filesystem::path& path);

}  // namespace rebus
