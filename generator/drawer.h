#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/random_source.h"
#include "generator/word_data.h"
#include "rebus/conventions.h"

// The drawer: one drawing of a solution under the conventions and the fairness rules, as pieces
// and as the puzzle's text.
namespace generator {

// Besides the pieces, the breaks between lines: the next line follows this one, is read under
// it ("X su Y"), or is drawn above it ("X sotto Y", the pair read lower line first).
enum class ItemKind { kPlain, kDevice, kLineFollows, kLineOver, kLineUnder };

// One piece of a drawing.
struct Item {
  ItemKind kind;
  rebus::Device device = rebus::Device::kNumber;
  std::string drawn;
  std::size_t letters = 0;  // how many letters of the solution it reads as
};

// One attempt at drawing a solution, depth first in an order the random source shuffles.
class Drawer {
 public:
  // Signs and digit groups in `worn` have had their share of the pack and are not drawn.
  Drawer(std::string letters, const std::vector<int>& word_lengths, bool letter_names,
         Random& random, const WordSet& worn);

  std::optional<std::vector<Item>> Draw();

  // The last Draw looked at every drawing there is and found none: another order won't either.
  bool Exhausted() const;

  bool AtWordBoundary(std::size_t at) const;

 private:
  // How the line being drawn joins the one before it, which decides how it may end: a line
  // read under the one above may be stacked on in turn, and the upper line of a "sotto" pair
  // only followed.
  enum class Join { kFollows, kOver, kPairUpper };
  // Where the drawing stands: the line being drawn, and the lines so far.
  struct Line {
    Join join = Join::kFollows;
    bool has_device = false;
    std::size_t items = 0;
    std::size_t count = 1;
  };

  bool PlainFits(std::string_view group) const;
  std::vector<Item> Choices(std::size_t at, const std::vector<Item>& items, Line line) const;
  bool Walk(std::size_t at, std::vector<Item>& items, Line line);

  std::string letters_;
  std::vector<std::string> words_, content_words_;
  std::vector<std::size_t> boundaries_;
  bool letter_names_;
  Random& random_;
  const WordSet& worn_;
  int steps_ = 0;
};

// The drawing as text: one space between pieces of a word, three between words.
std::string PuzzleText(const std::vector<Item>& items, const Drawer& drawer);

}  // namespace generator
