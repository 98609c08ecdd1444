#pragma once

#include <string_view>

// How rare a word is, from a table built into the library (scripts/word-rarity makes it from
// the generator's list of common words): the players ship without the word lists.
namespace rebus {

// 0 for the 2,500 most common words, 1 for the next ones up to rank 10,000, 2 for any other.
// The word is folded: upper case, no accents.
int WordRarity(std::string_view folded);

}  // namespace rebus
