#pragma once

#include <cstdint>

namespace platform {

// Seconds since 1970-01-01 00:00 UTC, from the system's clock.
std::int64_t SecondsSinceEpoch();

struct LocalTime {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The date and time of day the user's clock showed at that moment, in the user's time zone.
LocalTime LocalTimeOf(std::int64_t seconds_since_epoch);

}  // namespace platform
