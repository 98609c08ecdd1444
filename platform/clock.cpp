/*
 * Gives the time of day from the system unless a test has fixed it; both public functions share
 * the one optional FixedTime holds.
 */
#include "platform/clock.h"

#include "platform/system_clock.h"

namespace platform {
namespace {

std::optional<std::uint32_t>& FixedTime() {
  static std::optional<std::uint32_t> fixed;
  return fixed;
}

}  // namespace

std::uint32_t MillisecondsSinceMidnightUtc() {
  if (FixedTime()) return *FixedTime();
  return SystemMillisecondsSinceMidnightUtc();
}

void FixClockForTesting(std::optional<std::uint32_t> milliseconds) { FixedTime() = milliseconds; }

}  // namespace platform
