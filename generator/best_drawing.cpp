#include "generator/best_drawing.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "generator/editor_rules.h"
#include "rebus/reader.h"
#include "rebus/spelling.h"

namespace generator {
namespace {

// Drawings made of each answer, and how many of the best the reader judges.
constexpr int kDrawings = 64;
constexpr std::size_t kJudged = 8;

}  // namespace

std::optional<Candidate> BestDrawing(const std::string& letters, const std::vector<int>& lengths,
                                     const Dictionary& dictionary, Random& random, Figures& tally,
                                     const WordSet& worn, const WordSet& taken_lines) {
  std::vector<Candidate> drawn;
  std::array<bool, 2> impossible{};  // by whether lone letters are named
  for (int attempt = 0; attempt < kDrawings; ++attempt) {
    const bool letter_names = attempt % 2 == 1;
    if (impossible[letter_names]) continue;
    Drawer drawer(letters, lengths, letter_names, random, worn);
    auto items = drawer.Draw();
    if (!items) {
      impossible[letter_names] = drawer.Exhausted();
      continue;
    }
    Candidate candidate{PuzzleText(*items, drawer), DrawnFacts(*items, drawer, letter_names)};
    candidate.score = Score(candidate.facts, letters.size());
    if (std::none_of(drawn.begin(), drawn.end(),
                     [&](const Candidate& c) { return c.puzzle == candidate.puzzle; }))
      drawn.push_back(std::move(candidate));
  }
  tally.drawings += drawn.size();
  if (drawn.empty()) {
    ++tally.undrawable;
    return std::nullopt;
  }
  std::stable_sort(drawn.begin(), drawn.end(),
                   [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
  const std::vector<std::string> words = rebus::WordsOf(letters, lengths);
  std::optional<Candidate> best;
  std::size_t judged = 0;
  for (Candidate& candidate : drawn) {
    if (judged == kJudged) break;
    // What a drawing shows comes close to what the reader finds: one well below the best
    // so far is not worth its reading.
    if (best && candidate.score + 1 <= best->score) break;
    // A line seen in another rebus, or in the help, would be solved before it is read.
    const auto lines = PuzzleLines(candidate.puzzle);
    if (std::any_of(lines.begin(), lines.end(),
                    [&](const std::string& line) { return taken_lines.contains(line); }))
      continue;
    ++judged;
    std::size_t rivals = 0;
    const rebus::WordCheck in_dictionary = [&](std::string_view word, std::size_t index) {
      if (!dictionary.Has(word)) return false;
      if (word != words[index]) ++rivals;
      return true;
    };
    rebus::Readings readings = rebus::ReadPuzzle(candidate.puzzle, lengths, in_dictionary, 2);
    if (!readings.complete || readings.fitting.size() != 1 ||
        readings.fitting[0].letters != letters || readings.fitting[0].derivations != 1) {
      ++tally.not_one_reading;
      continue;
    }
    // The reader's account of the devices, which counts only what the solution needs.
    candidate.facts.devices = readings.fitting[0].devices.Bits();
    candidate.facts.plain = readings.fitting[0].plain_letters;
    candidate.facts.rivals = rivals;
    candidate.score = Score(candidate.facts, letters.size());
    if (!best || candidate.score > best->score) best = std::move(candidate);
  }
  return best;
}

}  // namespace generator
