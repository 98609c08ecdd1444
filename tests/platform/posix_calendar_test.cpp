/*
 * Checks the conversion of seconds since the epoch to local time in chosen zones, and the current
 * time against the system clock. The zone test changes TZ for the whole process and puts the
 * earlier state back at its end.
 */
#include <stdlib.h>
#include <time.h>

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/calendar.h"

namespace {

TEST(PosixCalendar, TheLocalDateFollowsTheTimeZone) {
  struct Case {
    const char* zone;
    std::int64_t moment;
    platform::LocalTime local;
  };
  // 2026-12-16 23:30:05 UTC: already the next day in Rome.
  const Case cases[] = {
      {"UTC", 1797463805, {2026, 12, 16, 23, 30, 5}},
      {"Europe/Rome", 1797463805, {2026, 12, 17, 0, 30, 5}},
      {"UTC", 0, {1970, 1, 1, 0, 0, 0}},
  };
  const char* kept = getenv("TZ");
  // Copied before the loop, because setenv may invalidate the text getenv pointed to.
  const std::string kept_zone = kept == nullptr ? "" : kept;
  for (const Case& c : cases) {
    setenv("TZ", c.zone, 1);
    tzset();
    const platform::LocalTime got = platform::LocalTimeOf(c.moment);
    EXPECT_EQ((std::array{got.year, got.month, got.day, got.hour, got.minute, got.second}),
              (std::array{c.local.year, c.local.month, c.local.day, c.local.hour, c.local.minute,
                          c.local.second}))
        << c.zone << " " << c.moment;
  }
  if (kept == nullptr) {
    unsetenv("TZ");
  } else {
    setenv("TZ", kept_zone.c_str(), 1);
  }
  tzset();
}

TEST(PosixCalendar, NowIsNearTheSystemsTime) {
  // Read before and after the call, so a second that ticks over in between still passes.
  const std::int64_t before = time(nullptr);
  const std::int64_t now = platform::SecondsSinceEpoch();
  EXPECT_GE(now, before);
  EXPECT_LE(now, static_cast<std::int64_t>(time(nullptr)));
}

}  // namespace
