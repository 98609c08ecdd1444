#pragma once

#include <optional>
#include <string>
#include <vector>

#include "generator/generated_rebus.h"
#include "generator/random_source.h"
#include "generator/score.h"
#include "generator/word_data.h"

// The best drawing of one answer: many drawn, the best few judged by the reader.
namespace generator {

struct Candidate {
  std::string puzzle;
  Facts facts;
  double score = 0;
};

// The best drawing of the answer spelt by `letters` in words of `lengths` that the reader
// reads back as that answer alone, with the reader's account in its facts; none when no
// drawing is read so, nor one with a line among `taken_lines`. Signs in `worn` are not drawn.
// Counts what it drew and judged in `tally`.
std::optional<Candidate> BestDrawing(const std::string& letters, const std::vector<int>& lengths,
                                     const Dictionary& dictionary, Random& random, Figures& tally,
                                     const WordSet& worn, const WordSet& taken_lines);

}  // namespace generator
