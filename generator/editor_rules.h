#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "generator/word_data.h"

// What a puzzle editor asks of a pack beyond any one rebus's reading: no answer word hidden in
// the drawing, nothing vulgar as a phrase, no stem everywhere, no sign doing the work, no line
// seen twice, and nothing of the help's or the documentation's examples.
namespace generator {

// No sign or digit group drawn in more than this share of a pack, in percent.
inline constexpr std::size_t kMaxSignShare = 20;
// Words of this many letters or more belong to the family of their first this many letters.
inline constexpr std::size_t kFamilyLetters = 5;

// The answer's words a plain group may not hold: folded, three letters or more, no link words.
std::vector<std::string> ContentWordsOf(const std::vector<std::string>& folded_words);

// The answer's content words, sorted and joined by blanks: two answers with the same key
// (FAVORE and PER FAVORE, PIÙ AVANTI and PIÙ IN AVANTI) are one answer to a solver who has
// met either. Empty for an answer of link words alone.
std::string SameWordsKey(const std::vector<std::string>& folded_words);

// Every run of two whole words or more of an answer, joined by blanks, the whole answer last:
// an answer that is such a run of another's (SETTIMO CIELO and ESSERE AL SETTIMO CIELO) is most
// of the other to a solver who has met either. A single word is left to the caps on words and
// families.
std::vector<std::string> WordRuns(const std::vector<std::string>& folded_words);

// Whether a plain group is, or holds, one of these words.
bool GivesAway(std::string_view group, const std::vector<std::string>& content_words);

// Whether the answer's words hold one of the phrases, word for word in a row, in any case and
// without regard to accents; a phrase's word ending in '*' stands for every word that begins so.
bool HoldsPhrase(const std::vector<std::string>& words, const std::vector<std::string>& phrases);

// What a rebus wears of the pack's shares: each folded answer word of kMinCappedWord letters or
// more, and "~" and the first kFamilyLetters letters of each word of that many or more.
std::vector<std::string> ShareKeysOf(const std::vector<std::string>& folded_words,
                                     std::size_t min_capped_word);

// The signs and digit groups a puzzle draws, each once, as drawn: "×", "1", "2°".
std::vector<std::string> SignsDrawn(std::string_view puzzle);

// The puzzle's lines, blanks trimmed at both ends, empty ones left out.
std::vector<std::string> PuzzleLines(std::string_view puzzle);

// The examples of the help (F3): their answers' letters and their lines, both kept out of the
// pack so that the help gives nothing away.
WordSet HelpExampleLetters();
WordSet HelpExampleLines();

}  // namespace generator
