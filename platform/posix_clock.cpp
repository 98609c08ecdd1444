#include <time.h>

#include "platform/clock.h"

namespace platform {
namespace {

std::optional<std::uint32_t>& FixedTime() {
  static std::optional<std::uint32_t> fixed;
  return fixed;
}

}  // namespace

std::uint32_t MillisecondsSinceMidnightUtc() {
  if (FixedTime()) return *FixedTime();
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const auto seconds_today = static_cast<std::uint64_t>(now.tv_sec) % 86400u;
  return static_cast<std::uint32_t>(seconds_today * 1000u +
                                    static_cast<std::uint64_t>(now.tv_nsec) / 1000000u);
}

void FixClockForTesting(std::optional<std::uint32_t> milliseconds) { FixedTime() = milliseconds; }

}  // namespace platform
