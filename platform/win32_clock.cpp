/*
 * Folds the UTC hour, minute, second and millisecond into one count, at most 86399999.
 */
#include <windows.h>

#include "platform/system_clock.h"

namespace platform {

std::uint32_t SystemMillisecondsSinceMidnightUtc() {
  SYSTEMTIME now{};
  GetSystemTime(&now);
  return ((static_cast<std::uint32_t>(now.wHour) * 60u + now.wMinute) * 60u + now.wSecond) * 1000u +
         now.wMilliseconds;
}

}  // namespace platform
