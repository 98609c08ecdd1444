/*
 * Steps one global state on with each draw and scales it to the range, so equal seeds give equal
 * sequences.
 */
#include "platform/random.h"

#include "platform/clock.h"

namespace platform {
namespace {

std::uint32_t state = 0;

}  // namespace

void SetRandomState(std::uint32_t new_state) { state = new_state; }

void Randomize() { state = MillisecondsSinceMidnightUtc(); }

std::uint32_t Random(std::uint32_t range) {
  state = state * 134775813u + 1u;  // wraps modulo 2^32, as unsigned arithmetic does
  // The high half of the product: a stepped state of 0x80000000 with range 6 gives 3.
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(range) * state) >> 32);
}

}  // namespace platform
