/*
 * Screens candidate answers before any drawing is made, and turns phrases into word lists and back
 * into comparable keys. The checks keep no state and take words already split, so a phrase goes
 * through SplitWords first. Folded spelling serves the offensive list, the dictionary and the
 * joined key, while the other comparisons use the word as written.
 */
#include "generator/answer_filter.h"

#include <algorithm>
#include <array>

#include "rebus/conventions.h"
#include "rebus/spelling.h"

namespace generator {

using rebus::FoldLetters;

bool FitSolution(const std::vector<std::string>& words, const WordLists& lists,
                 const Dictionary& dictionary, const WordSet& common_words) {
  if (words.empty()) return false;
  for (const auto& word : words) {
    std::string folded = FoldLetters(word);
    if (folded.empty() || lists.offensive.count(folded)) return false;
    if (!dictionary.lower_words.count(folded)) return false;
    // Function words are excused only from the common-word test; the offensive and dictionary
    // tests above still apply to them.
    const bool function_word =
        std::find(FunctionWords().begin(), FunctionWords().end(), word) != FunctionWords().end();
    if (!function_word && !common_words.count(word)) return false;
  }
  return true;
}

bool EndsOpen(const std::vector<std::string>& words) {
  static constexpr std::array<std::string_view, 44> kOpenEnds = {
      "a",     "ad",  "agli", "ai",    "al",  "alla", "alle",  "allo",  "che", "col", "con",
      "da",    "dai", "dal",  "dalla", "dei", "del",  "della", "delle", "di",  "e",   "è",
      "ed",    "gli", "i",    "il",    "in",  "la",   "le",    "lo",    "ma",  "nei", "nel",
      "nella", "o",   "od",   "per",   "se",  "su",   "sul",   "sulla", "tra", "fra", "un"};
  // A one-word answer is never open, even if that word is in the list.
  return words.size() >= 2 &&
         std::find(kOpenEnds.begin(), kOpenEnds.end(), words.back()) != kOpenEnds.end();
}

bool HasDeviceWord(std::string_view letters) {
  // A plain substring search: a device word counts even in the middle of a longer run of letters.
  auto holds = [&](std::string_view word) { return letters.find(word) != std::string::npos; };
  for (const auto& number : rebus::NumberWords())
    for (auto word : number.words)
      if (holds(word)) return true;
  for (const auto& sign : rebus::SignWords())
    if (holds(sign.word)) return true;
  for (auto word : rebus::BetweenWords())
    if (holds(word)) return true;
  for (auto word : rebus::OverWords())
    if (holds(word)) return true;
  return holds(rebus::kUnderWord);
}

std::string JoinFolded(const std::vector<std::string>& words) {
  std::string out;
  for (const auto& word : words) {
    if (!out.empty()) out += ' ';
    out += FoldLetters(word);
  }
  return out;
}

std::vector<std::string> SplitWords(const std::string& phrase) {
  std::vector<std::string> words;
  std::size_t begin = 0;
  while (begin < phrase.size()) {
    std::size_t end = phrase.find(' ', begin);
    if (end == std::string::npos) end = phrase.size();
    // Leading, trailing or repeated blanks give empty stretches, which are dropped: " a  b" yields
    // "a" and "b".
    if (end > begin) words.push_back(phrase.substr(begin, end - begin));
    begin = end + 1;
  }
  return words;
}

}  // namespace generator
