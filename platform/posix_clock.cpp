/*
 * Takes the UTC time of day in milliseconds from the realtime clock.
 */
#include <time.h>

#include "platform/system_clock.h"

namespace platform {

std::uint32_t SystemMillisecondsSinceMidnightUtc() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  // Unix time gives every day 86400 seconds, so the remainder is the second of the UTC day.
  const auto seconds_today = static_cast<std::uint64_t>(now.tv_sec) % 86400u;
  return static_cast<std::uint32_t>(seconds_today * 1000u +
                                    static_cast<std::uint64_t>(now.tv_nsec) / 1000000u);
}

}  // namespace platform
