/*
 * Reads the system clock as whole seconds since 1970 and splits such a count into local date and
 * time fields.
 */
#include <time.h>

#include "platform/calendar.h"

namespace platform {

std::int64_t SecondsSinceEpoch() { return static_cast<std::int64_t>(time(nullptr)); }

LocalTime LocalTimeOf(std::int64_t seconds_since_epoch) {
  const time_t moment = static_cast<time_t>(seconds_since_epoch);
  struct tm parts {};
  if (localtime_r(&moment, &parts) == nullptr) return {};
  // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
          parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

}  // namespace platform
