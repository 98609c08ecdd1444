#include "platform/random.h"

#include <gtest/gtest.h>

#include "platform/clock.h"

namespace {

struct Draw {
  std::uint32_t seed;
  std::uint32_t range;
  std::uint32_t result;
};

// Reference draws of the runtime's generator, seeded as a click at that time of day seeds it.
TEST(RandomDraw, MatchesTheRuntimeGeneratorFromTheClockSeed) {
  const Draw draws[] = {
      {0, 25, 0},   {1000, 25, 9}, {43200000, 25, 9}, {86399999, 9999, 7231}, {12345678, 1234, 772},
      {5000, 0, 0},
  };
  for (const auto& d : draws) {
    platform::FixClockForTesting(d.seed);
    platform::Randomize();
    EXPECT_EQ(platform::Random(d.range), d.result) << "seed " << d.seed << " range " << d.range;
  }
  platform::FixClockForTesting(std::nullopt);
}

TEST(RandomDraw, StaysWithinTheRangeAndAdvancesTheState) {
  platform::SetRandomState(0xFFFFFFFFu);
  std::uint32_t previous = platform::Random(0xFFFFFFFFu);
  int repeats = 0;
  for (int i = 0; i < 10000; ++i) {
    const std::uint32_t draw = platform::Random(7);
    EXPECT_LT(draw, 7u);
    repeats += draw == previous;
    previous = draw;
  }
  EXPECT_LT(repeats, 2000);  // a stuck state would repeat every time
}

TEST(Clock, TellsTheTimeOfDayInMilliseconds) {
  EXPECT_LT(platform::MillisecondsSinceMidnightUtc(), 86400000u);
}

}  // namespace
