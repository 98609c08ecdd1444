#pragma once

#include <string>
#include <string_view>
#include <vector>

// Letters as the conventions count them: accents do not count (PIÙ is PIU), case does not
// either, and only letters make a reading.
namespace rebus {

// A code point as readings spell it: 'A' to 'Z', 0 for no letter, 1 for a mark that is
// passed over inside words (apostrophes). Letters are the player's: what it takes in answers.
char FoldCodePoint(char32_t c);

// The blanks that part the groups of a drawing.
bool IsBlank(char32_t c);

// Letters as readings spell them: upper case, accents off, anything but letters dropped.
std::string FoldLetters(std::string_view utf8);

// The lengths of the words of a solution: letters count, blanks, apostrophes and hyphens part
// words, anything else is dropped.
std::vector<int> WordLengths(std::string_view solution);

// Letters split into words of the given lengths, apart by blanks.
std::string SplitLetters(std::string_view letters, const std::vector<int>& word_lengths);

// Letters cut into words of the given lengths: WordsOf("STRADASTRANA", {6, 6}) is STRADA and
// STRANA. Lengths beyond the letters give shorter or empty words.
std::vector<std::string> WordsOf(std::string_view letters, const std::vector<int>& word_lengths);

// Text in upper case, accented letters included: "più" is "PIÙ".
std::string UpperCase(std::string_view utf8);

}  // namespace rebus
