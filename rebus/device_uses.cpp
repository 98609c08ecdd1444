/*
 * Builds, merges and queries the counters of a reading's devices. Of starts a tally with one use,
 * += and -= add or take back a whole tally, and Bits and Kinds reduce it to which devices occur.
 */
#include "rebus/reader.h"

// The tally of devices a reading applies, kept apart from the search that fills it.
namespace rebus {

DeviceUses DeviceUses::Of(Device device) {
  switch (device) {
    case Device::kNumber:
      return {.numbers = 1};
    case Device::kSign:
      return {.signs = 1};
    case Device::kBetween:
      return {.between = 1};
    case Device::kOver:
      return {.over = 1};
    case Device::kCount:
      return {.counts = 1};
    case Device::kLetterName:
      return {.letter_names = 1};
  }
  // Reached only by a value outside the enumerators; the tally is then all zeros.
  return {};
}

DeviceBits DeviceUses::Bits() const {
  return (numbers > 0 ? BitOf(Device::kNumber) : 0) | (signs > 0 ? BitOf(Device::kSign) : 0) |
         (between > 0 ? BitOf(Device::kBetween) : 0) | (over > 0 ? BitOf(Device::kOver) : 0) |
         (counts > 0 ? BitOf(Device::kCount) : 0) |
         (letter_names > 0 ? BitOf(Device::kLetterName) : 0);
}

// Counts kinds, not uses: three numbers and one sign give 2. Neither this nor Bits looks at
// second_readings.
int DeviceUses::Kinds() const {
  return (numbers > 0) + (signs > 0) + (between > 0) + (over > 0) + (counts > 0) +
         (letter_names > 0);
}

DeviceUses& DeviceUses::operator+=(const DeviceUses& other) {
  numbers += other.numbers;
  signs += other.signs;
  between += other.between;
  over += other.over;
  counts += other.counts;
  letter_names += other.letter_names;
  second_readings += other.second_readings;
  return *this;
}

// Mirrors += field by field; nothing stops at zero, so subtract only what was added.
DeviceUses& DeviceUses::operator-=(const DeviceUses& other) {
  numbers -= other.numbers;
  signs -= other.signs;
  between -= other.between;
  over -= other.over;
  counts -= other.counts;
  letter_names -= other.letter_names;
  second_readings -= other.second_readings;
  return *this;
}

}  // namespace rebus
