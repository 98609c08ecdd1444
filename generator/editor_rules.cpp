/*
 * Gives the measures by which a puzzle and its answer are compared with the rest of a pack and
 * with the help's examples. The functions keep no state and return fresh strings, so they can be
 * called in any order. Those on answers take words already split, and except for HoldsPhrase they
 * compare letters as given, so the caller must fold them first. Those on puzzles take the drawing
 * as one text with line breaks.
 */
#include "generator/editor_rules.h"

#include <algorithm>

#include "rebus/conventions.h"
#include "rebus/link_words.h"
#include "rebus/spelling.h"

namespace generator {
namespace {

// Either side in any case, accents or none.
bool WordMatches(std::string_view pattern, std::string_view word) {
  // The star is cut off before folding, so it is not compared as a letter: "FAVOR*" matches FAVORE
  // and FAVORITO, while "FAVOR" matches neither.
  const std::string folded = rebus::FoldLetters(word);
  if (!pattern.empty() && pattern.back() == '*')
    return folded.starts_with(rebus::FoldLetters(pattern.substr(0, pattern.size() - 1)));
  return folded == rebus::FoldLetters(pattern);
}

// The pieces are views into the text and must not outlive it. Empty pieces are dropped, so
// doubled, leading or trailing separators leave no trace.
std::vector<std::string_view> Split(std::string_view text, char apart) {
  std::vector<std::string_view> pieces;
  std::size_t begin = 0;
  while (begin <= text.size()) {
    // find gives npos after the last separator; min turns that into the text's end, and begin then
    // moves one past it, which ends the loop.
    std::size_t end = std::min(text.find(apart, begin), text.size());
    if (end > begin) pieces.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return pieces;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::vector<std::string> ContentWordsOf(const std::vector<std::string>& folded_words) {
  std::vector<std::string> out;
  for (const auto& word : folded_words)
    if (rebus::IsContentWord(word)) out.push_back(word);
  return out;
}

std::string SameWordsKey(const std::vector<std::string>& folded_words) {
  std::vector<std::string> words = ContentWordsOf(folded_words);
  // Sorting makes the key blind to word order. A repeated word stays repeated, so it still tells
  // two answers apart.
  std::sort(words.begin(), words.end());
  std::string key;
  for (const auto& word : words) {
    if (!key.empty()) key += ' ';
    key += word;
  }
  return key;
}

std::vector<std::string> WordRuns(const std::vector<std::string>& folded_words) {
  std::vector<std::string> runs;
  // Shorter runs come first. Four words give 3 + 2 + 1 = 6 runs; an answer of one word or none
  // gives an empty list.
  for (std::size_t length = 2; length <= folded_words.size(); ++length)
    for (std::size_t first = 0; first + length <= folded_words.size(); ++first) {
      std::string run;
      for (std::size_t at = first; at < first + length; ++at) {
        if (!run.empty()) run += ' ';
        run += folded_words[at];
      }
      runs.push_back(std::move(run));
    }
  return runs;
}

bool GivesAway(std::string_view group, const std::vector<std::string>& content_words) {
  return std::any_of(content_words.begin(), content_words.end(), [&](const std::string& word) {
    // A plain substring search: the word counts even in the middle of a longer group or across
    // what a reader would take for two words.
    return group.find(word) != std::string_view::npos;
  });
}

bool HoldsPhrase(const std::vector<std::string>& words, const std::vector<std::string>& phrases) {
  for (const auto& phrase : phrases) {
    const auto pattern = Split(phrase, ' ');
    // A phrase without words would match at every place, so it is passed over.
    if (pattern.empty() || pattern.size() > words.size()) continue;
    // The bound also protects std::equal, which reads as many words from this place as the pattern
    // has, without a check of its own.
    for (std::size_t at = 0; at + pattern.size() <= words.size(); ++at)
      if (std::equal(pattern.begin(), pattern.end(), words.begin() + static_cast<long>(at),
                     [](std::string_view p, const std::string& w) { return WordMatches(p, w); }))
        return true;
  }
  return false;
}

std::vector<std::string> ShareKeysOf(const std::vector<std::string>& folded_words,
                                     std::size_t min_capped_word) {
  std::vector<std::string> keys;
  // A word that comes twice in an answer gives its keys once, so a rebus weighs once on each
  // share.
  auto add = [&](std::string key) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(std::move(key));
  };
  for (const auto& word : folded_words) {
    // The tilde keeps the two kinds of key apart: CIELO, with a minimum of 5 or less, gives both
    // "CIELO" and "~CIELO", while FAVORE and FAVORITO meet in "~FAVOR".
    if (word.size() >= min_capped_word) add(word);
    // Built by appending, not as a literal plus a string, which GCC 12 falsely warns of.
    if (word.size() >= kFamilyLetters) add(std::string(1, '~').append(word, 0, kFamilyLetters));
  }
  return keys;
}

std::vector<std::string> SignsDrawn(std::string_view puzzle) {
  std::vector<std::string> drawn;
  auto add = [&](std::string sign) {
    if (std::find(drawn.begin(), drawn.end(), sign) == drawn.end()) drawn.push_back(sign);
  };
  // Signs come first, in the order of the table, then digit groups in the order drawn.
  for (const auto& sign : rebus::SignWords())
    if (puzzle.find(sign.sign) != std::string_view::npos) add(std::string(sign.sign));
  for (std::size_t at = 0; at < puzzle.size();) {
    if (!IsDigit(puzzle[at])) {
      ++at;
      continue;
    }
    // A whole run of digits is one group: "12" gives "12", not "1" and "2". An ordinal mark right
    // after it belongs to the group, so "2" and a marked 2 are different entries.
    std::size_t end = at;
    while (end < puzzle.size() && IsDigit(puzzle[end])) ++end;
    for (auto mark : {rebus::kMasculineMark, rebus::kFeminineMark})
      if (puzzle.substr(end).starts_with(mark)) end += mark.size();
    add(std::string(puzzle.substr(at, end - at)));
    at = end;
  }
  return drawn;
}

std::vector<std::string> PuzzleLines(std::string_view puzzle) {
  std::vector<std::string> lines;
  for (auto line : Split(puzzle, '\n')) {
    // Split drops empty lines but keeps those of blanks alone, which go here. Trimming '\r' makes
    // a file with Windows line ends give the same lines as one without.
    const auto begin = line.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) continue;
    const auto end = line.find_last_not_of(" \t\r");
    lines.emplace_back(line.substr(begin, end - begin + 1));
  }
  return lines;
}

WordSet HelpExampleLetters() {
  WordSet letters;
  // Folded like the answers' words, so that case and accents do not hide a match.
  for (const auto& row : rebus::HelpRows()) letters.insert(rebus::FoldLetters(row.example_reading));
  return letters;
}

WordSet HelpExampleLines() {
  WordSet lines;
  for (const auto& row : rebus::HelpRows())
    for (auto& line : PuzzleLines(row.example)) lines.insert(std::move(line));
  return lines;
}

}  // namespace generator
