#pragma once

#include <cstddef>
#include <vector>

#include "generator/drawer.h"
#include "rebus/conventions.h"

// The score a drawing is chosen by, written down in docs/rebus-format.md, and what it looks at.
namespace generator {

// What the reader found of a drawing, or what the drawing means to show before it is read.
struct Facts {
  rebus::DeviceBits devices = 0;
  std::size_t plain = 0;   // letters standing as they read
  bool cesura = false;     // a piece runs across a break between the answer's words
  bool one_mode = true;    // lone letters all read as drawn, or all by a name of their own
  std::size_t rivals = 0;  // other words the dictionary passed before the diagram cut them
};

int KindCount(rebus::DeviceBits devices);

bool OnlyNames(rebus::DeviceBits devices);

// Two or three kinds of device, few plain letters, a cesura, one reading mode for lone
// letters, few rival words; `letters` is the answer's.
double Score(const Facts& facts, std::size_t letters);

// What a drawing shows, from its pieces: the reader's own account replaces it once read.
Facts DrawnFacts(const std::vector<Item>& items, const Drawer& drawer, bool letter_names);

}  // namespace generator
