#pragma once

namespace player {

// The largest size from low to high for which fits(size) holds, found by bisection: whatever
// fits at one size fits at every smaller one. Gives low - 1 when not even low fits.
template <typename Fits>
int LargestFittingSize(int low, int high, Fits fits) {
  int largest = low - 1;
  while (low <= high) {
    const int middle = low + (high - low) / 2;
    if (fits(middle)) {
      largest = middle;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return largest;
}

}  // namespace player
