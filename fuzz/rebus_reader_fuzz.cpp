// The rebus reader over any drawing and any diagram. Whatever it is given, every reading it
// lists spells words of the diagram's lengths in plain capitals, each word one the word check
// took, no two readings alike and never more than asked for. Read again with a check that
// prunes, it must list exactly the full reading's words that pass, in the same order; and
// ReadingOfSolution must agree with the full reading of each solution it is given. A puzzle
// that FollowsConventions refuses has no reading at all.
//
// The input: a first line of one mode character (which pruning check, how many readings at
// most) and up to eight word lengths, one character each ('a' is 1, 't' is 20, the rest
// wraps round); then the puzzle; then, after a line "---", a solution of its own to read.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "rebus/letters.h"
#include "rebus/reader.h"
#include "rebus/utf8.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

constexpr std::size_t kMaxWords = 8;

// Words of the sample solutions and of the conventions: enough for the seeds' readings to pass
// and for others to be cut at their first wrong word.
constexpr std::string_view kKnownWords[] = {
    "A",       "ABITO",       "ACCENTO",  "AL",       "ALLE", "ALMENO",  "APERTA",   "ASTRATTO",
    "BI",      "CINQUECENTO", "DA",       "DOTTORE",  "DUE",  "DUELLO",  "E",        "ELLE",
    "ENTRATA", "ESSE",        "EVENTI",   "IL",       "IN",   "MENO",    "MI",       "MISURA",
    "NEMMENO", "NESSUNO",     "NOVEMBRE", "OGNUNO",   "OTTO", "OTTOBRE", "PER",      "PERFETTO",
    "PIU",     "PIUTTOSTO",   "PUNTO",    "QUALCUNO", "RA",   "SE",      "SEICENTO", "SETTEMBRE",
    "SOTTO",   "SPERO",       "STRADA",   "STRANA",   "SU",   "SULLA",   "TRA",      "TRAMONTO",
    "TRE",     "TREDICI",     "TREMA",    "UNO",
};

bool Known(std::string_view word, std::size_t) {
  return std::find(std::begin(kKnownWords), std::end(kKnownWords), word) != std::end(kKnownWords);
}

// Takes about two words in three, by a hash of the word and its place, so that searches are
// cut at places no word list would choose.
bool Hashed(std::string_view word, std::size_t index) {
  std::uint32_t hash = 2166136261u ^ static_cast<std::uint32_t>(index);
  for (char c : word) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash % 3 != 0;
}

bool Capitals(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The diagram's words of letters, cut by the lengths.
std::vector<std::string_view> Words(std::string_view letters, const std::vector<int>& lengths) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  for (int length : lengths) {
    words.push_back(letters.substr(at, static_cast<std::size_t>(length)));
    at += static_cast<std::size_t>(length);
  }
  return words;
}

// A word check that also holds the reader to what it may ask: only words of the diagram,
// at their place, in capitals.
rebus::WordCheck Watched(const std::vector<int>& lengths,
                         bool (*accepts)(std::string_view, std::size_t)) {
  return [&lengths, accepts](std::string_view word, std::size_t index) {
    Check(index < lengths.size());
    Check(word.size() == static_cast<std::size_t>(lengths[index]));
    Check(Capitals(word));
    return accepts == nullptr || accepts(word, index);
  };
}

// What holds of any reading of any puzzle.
void CheckReadings(const rebus::Readings& readings, const std::vector<int>& lengths,
                   bool (*accepts)(std::string_view, std::size_t), std::size_t max_readings) {
  std::size_t total = 0;
  for (int length : lengths) total += static_cast<std::size_t>(length);
  Check(readings.fitting.size() <= max_readings);
  for (std::size_t i = 0; i < readings.fitting.size(); ++i) {
    const rebus::Reading& reading = readings.fitting[i];
    Check(Capitals(reading.letters));
    Check(reading.letters.size() == total);
    Check(reading.derivations >= 1);
    const std::vector<std::string_view> words = Words(reading.letters, lengths);
    std::string spaced;
    for (std::size_t w = 0; w < words.size(); ++w) {
      if (accepts) Check(accepts(words[w], w));
      spaced += (w == 0 ? "" : " ") + std::string(words[w]);
    }
    Check(rebus::SplitLetters(reading.letters, lengths) == spaced);
    // How it was read spells the same letters, accents as drawn, with nothing between them
    // but blanks and the mark that joins lines.
    Check(rebus::FoldLetters(reading.shown) == reading.letters);
    for (const char32_t point : rebus::ToCodePoints(reading.shown))
      Check(point == ' ' || point == 0xB7 || rebus::FoldCodePoint(point) > 1);
    for (std::size_t j = 0; j < i; ++j) Check(readings.fitting[j].letters != reading.letters);
  }
}

// Reads the puzzle as a solution of its own and holds ReadingOfSolution to the full reading.
void CheckSolution(std::string_view puzzle, std::string_view solution) {
  const std::string shown = rebus::ReadingOfSolution(puzzle, solution);
  const std::string letters = rebus::FoldLetters(solution);
  const std::vector<int> lengths = rebus::WordLengths(solution);
  Check(Capitals(letters));
  std::size_t total = 0;
  for (int length : lengths) {
    Check(length > 0);
    total += static_cast<std::size_t>(length);
  }
  Check(total == letters.size());
  if (lengths.empty()) {
    Check(shown.empty());
    return;
  }
  if (!shown.empty()) Check(rebus::FoldLetters(shown) == letters);
  // The full reading lists the solution among its others, if at all; when it read through,
  // the solution reads one way exactly when it is listed with one derivation.
  const rebus::Readings all = rebus::ReadPuzzle(puzzle, lengths, Watched(lengths, nullptr), 64);
  CheckReadings(all, lengths, nullptr, 64);
  if (!all.complete) return;
  std::string expected;
  for (const auto& reading : all.fitting)
    if (reading.letters == letters && reading.derivations == 1) expected = reading.shown;
  Check(shown == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t header_end = std::min(input.find('\n'), input.size());
  const std::string_view header = input.substr(0, header_end);
  std::string_view puzzle = input.substr(std::min(header_end + 1, input.size()));
  std::string_view solution;
  bool has_solution = false;
  for (std::size_t begin = 0; begin <= puzzle.size();) {
    const std::size_t end = std::min(puzzle.find('\n', begin), puzzle.size());
    if (puzzle.substr(begin, end - begin) == "---") {
      solution = puzzle.substr(std::min(end + 1, puzzle.size()));
      puzzle = puzzle.substr(0, begin == 0 ? 0 : begin - 1);
      has_solution = true;
      break;
    }
    begin = end + 1;
  }

  const unsigned char mode = header.empty() ? 0 : static_cast<unsigned char>(header[0]);
  const auto accepts = mode % 2 == 0 ? &Known : &Hashed;
  const std::size_t max_readings = 1 + (mode / 2) % 8;
  std::vector<int> lengths;
  for (std::size_t i = 1; i < header.size() && lengths.size() < kMaxWords; ++i)
    lengths.push_back(1 + (static_cast<unsigned char>(header[i]) + 3) % 20);

  // Lone helpers over the same text.
  const std::string folded = rebus::FoldLetters(puzzle);
  Check(Capitals(folded));
  Check(rebus::SplitLetters(folded, lengths).size() <= folded.size() + lengths.size());

  const rebus::Readings all =
      rebus::ReadPuzzle(puzzle, lengths, Watched(lengths, nullptr), max_readings);
  CheckReadings(all, lengths, nullptr, max_readings);
  if (lengths.empty() || !rebus::FollowsConventions(puzzle)) Check(all.fitting.empty());

  // Pruned as words complete, it keeps exactly the full reading's words that pass, in order.
  const rebus::Readings pruned =
      rebus::ReadPuzzle(puzzle, lengths, Watched(lengths, accepts), max_readings);
  CheckReadings(pruned, lengths, accepts, max_readings);
  if (all.complete) {
    Check(pruned.complete);
    std::vector<const rebus::Reading*> passing;
    for (const auto& reading : all.fitting) {
      const auto words = Words(reading.letters, lengths);
      bool passes = true;
      for (std::size_t w = 0; w < words.size(); ++w) passes = passes && accepts(words[w], w);
      if (passes) passing.push_back(&reading);
    }
    Check(pruned.fitting.size() == passing.size());
    for (std::size_t i = 0; i < passing.size(); ++i) {
      Check(pruned.fitting[i].letters == passing[i]->letters);
      Check(pruned.fitting[i].shown == passing[i]->shown);
      Check(pruned.fitting[i].derivations == passing[i]->derivations);
    }
  }

  // The solution given, else the first reading found, as a solution of its own.
  if (has_solution)
    CheckSolution(puzzle, solution);
  else if (!all.fitting.empty())
    CheckSolution(puzzle, rebus::SplitLetters(all.fitting[0].letters, lengths));
  return 0;
}
