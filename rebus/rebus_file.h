#pragma once

#include <cstdint>
#include <string_view>

#include "rebus/rebus_text.h"

// A rebus file as every program reads it: the player its work file, the generator its folder.
// The programs read the bytes; this is what they make of them.
namespace rebus {

enum class RebusFileProblem { kNone, kMissing, kUnreadable, kBinary, kTooLarge, kEmpty };

// A rebus is a few lines; anything much bigger is not one, and reading it would only stall.
// The programs read no more of a rebus file than this.
inline constexpr std::uint64_t kMaxRebusFileBytes = 1 << 20;

struct RebusFile {
  RebusFileProblem problem = RebusFileProblem::kNone;
  RebusText rebus;
};

// Parses the bytes of a rebus file read whole: bytes that are no text (a picture renamed, say)
// are binary; a file whose puzzle is blank is empty.
RebusFile ParseRebusFile(std::string_view bytes);

}  // namespace rebus
