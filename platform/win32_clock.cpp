#include <windows.h>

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
  SYSTEMTIME now{};
  GetSystemTime(&now);
  return ((static_cast<std::uint32_t>(now.wHour) * 60u + now.wMinute) * 60u + now.wSecond) * 1000u +
         now.wMilliseconds;
}

void FixClockForTesting(std::optional<std::uint32_t> milliseconds) { FixedTime() = milliseconds; }

}  // namespace platform
