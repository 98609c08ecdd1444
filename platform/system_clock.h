#pragma once

#include <cstdint>

namespace platform {

// The system's own time of day, UTC, in milliseconds since midnight; one file per system.
std::uint32_t SystemMillisecondsSinceMidnightUtc();

}  // namespace platform
