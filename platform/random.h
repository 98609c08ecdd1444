#pragma once

#include <cstdint>

namespace platform {

// The runtime's generator: a 32-bit linear congruential sequence with one global state.
void SetRandomState(std::uint32_t state);
// Seeds the state from the time of day.
void Randomize();
// 0 to range - 1 for a range taken as unsigned 32 bits; 0 for a range of 0.
std::uint32_t Random(std::uint32_t range);

}  // namespace platform
