#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// Milliseconds since midnight, UTC: 0 to 86399999.
std::uint32_t MillisecondsSinceMidnightUtc();

// Lets tests fix the time of day; std::nullopt returns to the real clock.
void FixClockForTesting(std::optional<std::uint32_t> milliseconds);

}  // namespace platform
