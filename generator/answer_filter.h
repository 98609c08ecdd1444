#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generator/word_data.h"

// Which answers are worth drawing at all, before any drawing is made of them.
namespace generator {

// Whether every word of a solution (lower case) is common, decent and no proper noun.
bool FitSolution(const std::vector<std::string>& words, const WordLists& lists,
                 const Dictionary& dictionary, const WordSet& common_words);

// A phrase that stops on an article, a preposition or a conjunction ("sul punto di") is cut
// from a sentence, not a set phrase.
bool EndsOpen(const std::vector<std::string>& words);

// Whether the letters hold a word some device other than a letter's name draws.
bool HasDeviceWord(std::string_view letters);

// An answer's words, lower case, as they are written apart by blanks.
std::vector<std::string> SplitWords(const std::string& phrase);

// The words folded and apart by one blank: the key that tells answers apart.
std::string JoinFolded(const std::vector<std::string>& words);

}  // namespace generator
