/*
 * Tells binding words from content words by exact lookup in a fixed list.
 */
#include "rebus/link_words.h"

#include <algorithm>
#include <array>

namespace rebus {
namespace {

// Entries are spelled folded, PERO for PERÒ, or they would never match. Keep the size equal to the
// number of words: a larger one adds empty entries that match an empty word.
constexpr std::array<std::string_view, 74> kLinkWords = {
    // articles
    "IL", "LO", "LA", "I", "GLI", "LE", "UN", "UNO", "UNA",
    // prepositions, alone and with the article
    "DI", "A", "AD", "DA", "IN", "CON", "SU", "PER", "TRA", "FRA", "DEL", "DELLO", "DELLA", "DEI",
    "DEGLI", "DELLE", "AL", "ALLO", "ALLA", "AI", "AGLI", "ALLE", "DAL", "DALLO", "DALLA", "DAI",
    "DAGLI", "DALLE", "NEL", "NELLO", "NELLA", "NEI", "NEGLI", "NELLE", "SUL", "SULLO", "SULLA",
    "SUI", "SUGLI", "SULLE", "COL", "COI", "SENZA",
    // conjunctions
    "E", "ED", "O", "OD", "MA", "NE", "CHE", "SE", "ANCHE", "OPPURE", "PERO", "PERCHE", "QUANDO",
    "COME", "MENTRE", "QUINDI", "DUNQUE", "INFATTI", "OSSIA", "CIOE", "NEPPURE", "NEMMENO"};

}  // namespace

bool IsLinkWord(std::string_view folded) {
  return std::find(kLinkWords.begin(), kLinkWords.end(), folded) != kLinkWords.end();
}

// CON fails by the list, RE by its length; SOLE passes.
bool IsContentWord(std::string_view folded) { return folded.size() >= 3 && !IsLinkWord(folded); }

}  // namespace rebus
