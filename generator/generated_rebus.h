#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "rebus/conventions.h"

// What the generator hands on: a rebus it made, and how large its pool was at each step.
namespace generator {

// Which devices a drawing uses, by Device.
using DeviceSet = std::array<bool, rebus::kDeviceCount>;

struct GeneratedRebus {
  std::string puzzle;    // lines apart by "\n"
  std::string solution;  // upper case, accents kept: "NESSUNO È PERFETTO"
  std::vector<int> word_lengths;
  DeviceSet devices{};
};

// How large the pool was at each step of a run.
struct Figures {
  std::size_t answers = 0;          // answers looked at, best first
  std::size_t fit = 0;              // of them, common, decent words of a length to draw
  std::size_t candidates = 0;       // of them, holding a device word, drawn in earnest
  std::size_t drawings = 0;         // different drawings made of them
  std::size_t undrawable = 0;       // no drawing under the fairness rules
  std::size_t not_one_reading = 0;  // drawings the reader read otherwise, or more than one way
  std::size_t read_back = 0;        // answers with a drawing read back as them alone
  std::size_t below_par = 0;        // whose best was names alone, or too many plain letters
  std::size_t set_aside = 0;        // not drawn, a word of theirs having had its share
  std::size_t left_out = 0;         // drawn, and left out so that the pack's shares hold
  std::array<std::size_t, rebus::kDeviceCount> by_device{};
};

// The text of its rebus file.
std::string RebusFileText(const GeneratedRebus& rebus);

}  // namespace generator
