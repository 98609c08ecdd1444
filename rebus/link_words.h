#pragma once

#include <string_view>

// The words that only bind a phrase together: articles, prepositions (with the article they
// take) and conjunctions. An editor treats every other word of an answer as its content.
namespace rebus {

// Folded: upper case, no accents.
bool IsLinkWord(std::string_view folded);

// A word of three letters or more that is no link word: one a solver would be given away.
bool IsContentWord(std::string_view folded);

}  // namespace rebus
