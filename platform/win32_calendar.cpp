/*
 * Converts between the system's file time and seconds since 1970, and breaks such seconds into
 * local date and time through the system's time zone rules.
 */
#include <windows.h>

#include "platform/calendar.h"

namespace platform {
namespace {

// FILETIME counts 100-nanosecond steps from 1601-01-01.
constexpr std::int64_t kStepsASecond = 10000000;
// 369 years with 89 leap days are 134774 days of 86400 seconds.
constexpr std::int64_t kSecondsFrom1601To1970 = 11644473600;

}  // namespace

std::int64_t SecondsSinceEpoch() {
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  // The count comes as two 32-bit halves, joined here into one number.
  const std::int64_t steps = static_cast<std::int64_t>(
      (static_cast<std::uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime);
  return steps / kStepsASecond - kSecondsFrom1601To1970;
}

LocalTime LocalTimeOf(std::int64_t seconds_since_epoch) {
  // Second 0 becomes step 116444736000000000.
  const auto steps =
      static_cast<std::uint64_t>((seconds_since_epoch + kSecondsFrom1601To1970) * kStepsASecond);
  FILETIME moment{static_cast<DWORD>(steps & 0xffffffffu), static_cast<DWORD>(steps >> 32)};
  SYSTEMTIME utc{};
  SYSTEMTIME local{};
  // The null zone stands for the one currently set in the system.
  if (!FileTimeToSystemTime(&moment, &utc) ||
      !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) {
    return {};
  }
  return {local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond};
}

}  // namespace platform
