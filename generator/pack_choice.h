#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "generator/generated_rebus.h"

// Which of the rebuses that passed make the pack: the shares a puzzle editor asks of a whole
// pack, not of any one rebus.
namespace generator {

// Shares of the pack, in percent: rebuses sharing one answer word or stem at most (a sign:
// kMaxSignShare of editor_rules.h); phrase answers and
// rebuses of several kinds of device at least. More than half show no more plain letters than
// kMaxMedianPlainShare of their answer.
inline constexpr std::size_t kMaxWordShare = 1;
inline constexpr std::size_t kMinPhraseShare = 60;
inline constexpr std::size_t kMinSeveralKindsShare = 60;
inline constexpr double kMaxMedianPlainShare = 0.55;
// The hardest grade is a fair share of the pack, so that a solver who wants hard ones finds
// enough of them; the easier grades come without asking.
inline constexpr std::size_t kMinDifficileShare = 20;

// A rebus that passed, with what the pack's shares look at.
struct PackCandidate {
  GeneratedRebus rebus;
  double score = 0;
  bool phrase = false;
  bool several_kinds = false;
  bool few_plain = false;               // at most kMaxMedianPlainShare plain
  bool difficile = false;               // graded DIFFICILE
  std::vector<std::string> long_words;  // the answer words and stems that have a share
  std::vector<std::string> signs;       // the signs and digit groups drawn, each once
};

// The largest pack, up to `count`, whose shares hold, in the order of `pool`. Rebuses leave
// one at a time, the one that fails most of the shares not yet held and scores least going
// first, so the pack kept is the best that hold together; each one left out counts in
// tally.left_out.
std::vector<GeneratedRebus> ChoosePack(std::vector<PackCandidate> pool, std::size_t count,
                                       Figures& tally);

}  // namespace generator
