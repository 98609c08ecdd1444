#pragma once

#include <string>
#include <vector>

namespace player {

// What a rebus's answer boxes hold, as the progress record keeps it between rounds.
struct BoxesSnapshot {
  std::u32string letters;  // one per box, in upper case; 0 for an empty box
  std::vector<int> given;  // the boxes a help filled, ascending

  bool operator==(const BoxesSnapshot&) const = default;
};

}  // namespace player
