/*
 * Reduces text to the bare letters readings are made of, and measures and cuts words in them.
 * FoldLetters and WordLengths both count a code point only when FoldCodePoint gives more than 1,
 * so a solution's lengths add up to its folded letters and WordsOf can cut one by the other.
 */
#include "rebus/spelling.h"

#include <algorithm>

#include "rebus/letters.h"
#include "rebus/utf8.h"

namespace rebus {

char FoldCodePoint(char32_t c) {
  if (c == '\'' || c == 0x2019) return 1;
  if (!IsLetter(c)) return 0;
  // The player's own notion of a letter and of its plain form; a letter with no plain form
  // in A to Z (Æ, ß) spells no reading.
  const char32_t base = BaseLetter(c);
  return base >= 'A' && base <= 'Z' ? static_cast<char>(base) : 0;
}

// "\n" is left out because callers handle line ends themselves; "\r" is in, so CRLF lines read
// alike.
bool IsBlank(char32_t c) { return c == ' ' || c == '\t' || c == 0xA0 || c == '\r'; }

std::string FoldLetters(std::string_view utf8) {
  std::string out;
  for (const char32_t c : ToCodePoints(utf8))
    if (const char folded = FoldCodePoint(c); folded > 1) out += folded;
  return out;
}

// "L'ORA" gives {1, 3}. Runs of separators add no zero lengths, and a dropped character such as a
// digit does not part a word.
std::vector<int> WordLengths(std::string_view solution) {
  std::vector<int> lengths;
  int current = 0;
  auto end_word = [&] {
    if (current > 0) lengths.push_back(current);
    current = 0;
  };
  for (const char32_t c : ToCodePoints(solution)) {
    if (FoldCodePoint(c) > 1)
      ++current;
    else if (IsBlank(c) || c == '\n' || c == '\'' || c == 0x2019 || c == '-')
      end_word();
  }
  end_word();
  return lengths;
}

std::string SplitLetters(std::string_view letters, const std::vector<int>& word_lengths) {
  std::string out;
  std::size_t at = 0;
  for (int length : word_lengths) {
    if (at >= letters.size()) break;
    if (!out.empty()) out += ' ';
    out += letters.substr(at, static_cast<std::size_t>(length));
    at += static_cast<std::size_t>(length);
  }
  return out;
}

std::vector<std::string> WordsOf(std::string_view letters, const std::vector<int>& word_lengths) {
  std::vector<std::string> words;
  words.reserve(word_lengths.size());
  std::size_t at = 0;
  for (int length : word_lengths) {
    // substr throws when it starts past the end, hence the min: "ABC" with {2, 2, 2} gives AB, C
    // and an empty word, always one word per length.
    words.emplace_back(
        letters.substr(std::min(at, letters.size()), static_cast<std::size_t>(length)));
    at += static_cast<std::size_t>(length);
  }
  return words;
}

std::string UpperCase(std::string_view utf8) {
  std::u32string text = ToCodePoints(utf8);
  for (char32_t& c : text) c = UpperLetter(c);
  return ToUtf8(text);
}

}  // namespace rebus
