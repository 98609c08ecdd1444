/*
 * Holds the Italian words by which a rebus's numbers, signs and letters are read, and builds the
 * help's text from the same tables. The tables are constant and live as long as the program, so
 * the views handed out stay valid and need no copying. One set of functions gives whole tables,
 * for a caller that wants every reading; the other looks up a single digit string, sign or letter
 * by exact match and answers with an empty view when there is none, except for SignDeviceOf, which
 * falls back to kSign.
 */
#include "rebus/conventions.h"

#include <algorithm>
#include <array>

namespace rebus {
namespace {

// 1 is UN as well as UNO (NESS 1 is NESSUN or NESSUNO), never UNA, which would give every
// NESS 1 a second reading.
constexpr std::array<std::string_view, 2> kOne = {"UNO", "UN"};
// Arrays even for a single word, so that these numbers and 1, which has two words, fit the same
// table member. The table only views them, which is why they are constants of their own rather
// than temporaries.
constexpr std::array<std::string_view, 1> kZero = {"ZERO"}, kTwo = {"DUE"}, kThree = {"TRE"},
                                          kFour = {"QUATTRO"}, kFive = {"CINQUE"}, kSix = {"SEI"},
                                          kSeven = {"SETTE"}, kEight = {"OTTO"}, kNine = {"NOVE"},
                                          kTen = {"DIECI"}, kTwenty = {"VENTI"},
                                          kThirty = {"TRENTA"}, kHundred = {"CENTO"},
                                          kThousand = {"MILLE"}, kEleven = {"UNDICI"},
                                          kTwelve = {"DODICI"}, kThirteen = {"TREDICI"},
                                          kFourteen = {"QUATTORDICI"}, kFifteen = {"QUINDICI"},
                                          kSixteen = {"SEDICI"}, kSeventeen = {"DICIASSETTE"},
                                          kEighteen = {"DICIOTTO"}, kNineteen = {"DICIANNOVE"},
                                          kForty = {"QUARANTA"}, kFifty = {"CINQUANTA"},
                                          kSixty = {"SESSANTA"}, kSeventy = {"SETTANTA"},
                                          kEighty = {"OTTANTA"}, kNinety = {"NOVANTA"},
                                          kTwoHundred = {"DUECENTO"}, kThreeHundred = {"TRECENTO"},
                                          kFourHundred = {"QUATTROCENTO"},
                                          kFiveHundred = {"CINQUECENTO"},
                                          kSixHundred = {"SEICENTO"},
                                          kSevenHundred = {"SETTECENTO"},
                                          kEightHundred = {"OTTOCENTO"},
                                          kNineHundred = {"NOVECENTO"};

// The names ending in F hold the feminine forms, which the table pairs with ª; the others go with
// °.
constexpr std::array<std::string_view, 1> kFirst = {"PRIMO"}, kFirstF = {"PRIMA"},
                                          kSecond = {"SECONDO"}, kSecondF = {"SECONDA"},
                                          kThird = {"TERZO"}, kThirdF = {"TERZA"},
                                          kFourth = {"QUARTO"}, kFourthF = {"QUARTA"},
                                          kFifth = {"QUINTO"}, kFifthF = {"QUINTA"},
                                          kSixth = {"SESTO"}, kSixthF = {"SESTA"},
                                          kSeventh = {"SETTIMO"}, kSeventhF = {"SETTIMA"},
                                          kEighth = {"OTTAVO"}, kEighthF = {"OTTAVA"},
                                          kNinth = {"NONO"}, kNinthF = {"NONA"},
                                          kTenth = {"DECIMO"}, kTenthF = {"DECIMA"};

// Lookups compare the whole digit string, so a number not listed, such as 21 or 11°, has no word
// here. The ordinals use the degree sign U+00B0 and the feminine indicator U+00AA; the similar º,
// U+00BA, would not match. HelpRows prints the entries in this order and uses the third member to
// tell ordinals from plain numbers, so a new ordinal must set it.
constexpr std::array<NumberWord, 57> kNumbers = {{
    {"1", kOne},
    {"2", kTwo},
    {"3", kThree},
    {"4", kFour},
    {"5", kFive},
    {"6", kSix},
    {"7", kSeven},
    {"8", kEight},
    {"9", kNine},
    {"10", kTen},
    {"11", kEleven},
    {"12", kTwelve},
    {"13", kThirteen},
    {"14", kFourteen},
    {"15", kFifteen},
    {"16", kSixteen},
    {"17", kSeventeen},
    {"18", kEighteen},
    {"19", kNineteen},
    {"20", kTwenty},
    {"30", kThirty},
    {"40", kForty},
    {"50", kFifty},
    {"60", kSixty},
    {"70", kSeventy},
    {"80", kEighty},
    {"90", kNinety},
    {"100", kHundred},
    {"200", kTwoHundred},
    {"300", kThreeHundred},
    {"400", kFourHundred},
    {"500", kFiveHundred},
    {"600", kSixHundred},
    {"700", kSevenHundred},
    {"800", kEightHundred},
    {"900", kNineHundred},
    {"1000", kThousand},
    {"1\u00b0", kFirst, true},
    {"1\u00aa", kFirstF, true},
    {"2\u00b0", kSecond, true},
    {"2\u00aa", kSecondF, true},
    {"3\u00b0", kThird, true},
    {"3\u00aa", kThirdF, true},
    {"4\u00b0", kFourth, true},
    {"4\u00aa", kFourthF, true},
    {"5\u00b0", kFifth, true},
    {"5\u00aa", kFifthF, true},
    {"6\u00b0", kSixth, true},
    {"6\u00aa", kSixthF, true},
    {"7\u00b0", kSeventh, true},
    {"7\u00aa", kSeventhF, true},
    {"8\u00b0", kEighth, true},
    {"8\u00aa", kEighthF, true},
    {"9\u00b0", kNinth, true},
    {"9\u00aa", kNinthF, true},
    {"10\u00b0", kTenth, true},
    {"10\u00aa", kTenthF, true},
}};
// Zero has a word but draws nothing useful: listed for the reader only.
constexpr NumberWord kZeroWord = {"0", kZero};

// "=" is FA as a sum is said aloud: DUE PIÙ DUE FA QUATTRO; a fraction bar is SU, as 3/4
// is TRE SU QUATTRO. A sign listed twice reads either way: ½ is MEZZO or MEZZA.
constexpr std::array<SignWord, 12> kSigns = {{
    {"\u00d7", "PER", "PER"},
    {"+", "PIU", "PI\u00d9"},
    {"\u2212", "MENO", "MENO"},
    {".", "PUNTO", "PUNTO"},
    {"=", "FA", "FA"},
    {"/", "SU", "SU", Device::kOver},
    {"\u00f7", "DIVISO", "DIVISO"},
    {"<", "MINORE", "MINORE"},
    {">", "MAGGIORE", "MAGGIORE"},
    {"\u2260", "DIVERSO", "DIVERSO"},
    {"\u00bd", "MEZZO", "MEZZO"},
    {"\u00bd", "MEZZA", "MEZZA"},
}};

// Vowels are named by themselves, so a lone vowel reads the same either way.
constexpr std::array<LetterName, 21> kNames = {{
    {'Q', "CU"},   {'L', "ELLE"}, {'M', "EMME"}, {'N', "ENNE"}, {'R', "ERRE"}, {'S', "ESSE"},
    {'H', "ACCA"}, {'B', "BI"},   {'C', "CI"},   {'D', "DI"},   {'G', "GI"},   {'P', "PI"},
    {'T', "TI"},   {'V', "VU"},   {'Z', "ZETA"}, {'F', "EFFE"}, {'A', "A"},    {'E', "E"},
    {'I', "I"},    {'O', "O"},    {'U', "U"},
}};

constexpr std::array<std::string_view, 2> kBetween = {"TRA", "FRA"};
// The words for one thing standing over another, not to be confused with Device::kOver. The slash
// in kSigns reads as SU alone.
constexpr std::array<std::string_view, 2> kOver = {"SU", "SOPRA"};

// Puts the separator before every word but the first: the words of 1 joined by " o " give "UNO o
// UN".
std::string Joined(std::span<const std::string_view> words, std::string_view apart) {
  std::string out;
  for (auto word : words) {
    if (!out.empty()) out += apart;
    out += word;
  }
  return out;
}

}  // namespace

// Zero is not in this table; only NumberWordsOf knows it.
std::span<const NumberWord> NumberWords() { return kNumbers; }
std::span<const SignWord> SignWords() { return kSigns; }
std::span<const LetterName> LetterNames() { return kNames; }
std::span<const std::string_view> BetweenWords() { return kBetween; }
std::span<const std::string_view> OverWords() { return kOver; }

// Zero is tried first because it stands outside kNumbers. The digits are compared as text, not as
// a value, so "01" finds nothing although "1" does.
std::span<const std::string_view> NumberWordsOf(std::string_view digits) {
  if (digits == kZeroWord.digits) return kZeroWord.words;
  for (const auto& number : kNumbers)
    if (number.digits == digits) return number.words;
  return {};
}

// The first entry wins: for ½ this is MEZZO, and a caller that must also try MEZZA has to go
// through SignWords().
std::string_view SignWordOf(std::string_view sign) {
  for (const auto& s : kSigns)
    if (s.sign == sign) return s.word;
  return {};
}

// The spelling for the eye, accents kept: + gives PIÙ here and PIU from SignWordOf.
std::string_view SignShownOf(std::string_view sign) {
  for (const auto& s : kSigns)
    if (s.sign == sign) return s.written;
  return {};
}

// An unlisted sign also answers kSign, so this cannot tell whether a sign is known; an empty
// SignWordOf can.
Device SignDeviceOf(std::string_view sign) {
  for (const auto& s : kSigns)
    if (s.sign == sign) return s.device;
  return Device::kSign;
}

// Only capitals of the 21-letter Italian alphabet have names: J, K, W, X, Y and any small letter
// give an empty view.
std::string_view LetterNameOf(char letter) {
  for (const auto& name : kNames)
    if (name.letter == letter) return name.name;
  return {};
}

std::string HelpIntroduction() {
  return "Il rebus si legge da sinistra a destra, riga per riga; poi la lettura si divide in "
         "parole secondo lo schema, come (8 5). Gli accenti non contano: PIU è PIÙ.";
}

std::vector<HelpRow> HelpRows() {
  std::string numbers, ordinals;
  for (const auto& number : kNumbers) {
    // Both lists are filled in one pass; the reference picks which one this entry goes to, so each
    // keeps its own commas.
    std::string& list = number.ordinal ? ordinals : numbers;
    if (!list.empty()) list += ", ";
    list += std::string(number.digits) + " " + Joined(number.words, " o ");
  }
  // The signs a row of their own explains are said there, not twice.
  constexpr std::array<std::string_view, 7> kOwnRow = {"=", "/",      "\u00f7", "<",
                                                       ">", "\u2260", "\u00bd"};
  std::string signs;
  for (std::size_t i = 0; i < kSigns.size(); ++i) {
    // What is left for the general row is × PER, + PIÙ, − MENO and . PUNTO. A sign added to kSigns
    // appears there too unless it is also named in kOwnRow.
    if (std::find(kOwnRow.begin(), kOwnRow.end(), kSigns[i].sign) != kOwnRow.end()) continue;
    // Only the entry just before is compared, so the two readings of one sign must stand next to
    // each other in kSigns.
    const bool again = i > 0 && kSigns[i].sign == kSigns[i - 1].sign;
    if (again) {
      signs += " o " + std::string(kSigns[i].written);
      continue;
    }
    if (!signs.empty()) signs += ", ";
    signs += std::string(kSigns[i].sign) + " " + std::string(kSigns[i].written);
  }
  std::string names;
  for (const auto& name : kNames) {
    if (name.name.size() == 1) continue;  // a vowel is its own name
    if (!names.empty()) names += ", ";
    names += std::string(1, name.letter) + " " + std::string(name.name);
  }
  // Each row is a title, an explanation, an example and its reading. The lists of numbers,
  // ordinals, signs and letter names come from the tables and follow any change to them. The rows
  // for comparisons, the half, the equals sign and the fraction bar spell their words out, so a
  // change to those entries in kSigns must be repeated here. The line break in the SU example is
  // part of the puzzle: it puts AS on the row above NTO.
  return {
      {"LETTERE", "Un gruppo di lettere si legge come è scritto.", "IN 3 CCIO", "IN TRE CCIO"},
      {"NUMERI", "Le cifre si leggono come numero: " + numbers + ".", "CIASC 1", "CIASC UNO"},
      {"ORDINALI", "Un numero con ° si legge ordinale maschile, con ª femminile: " + ordinals + ".",
       "1\u00aa TO", "PRIMA TO"},
      {"SEGNI", "I segni si leggono come parole: " + signs + ".", "CO × TA", "CO PER TA"},
      {"CONFRONTI",
       "I segni dei confronti e delle operazioni si leggono come si dicono: < MINORE, > "
       "MAGGIORE, \u2260 DIVERSO, \u00f7 DIVISO.",
       "< NNE", "MINORE NNE"},
      {"MEZZO", "Il segno \u00bd si legge MEZZO o MEZZA.", "\u00bd NOTTE", "MEZZA NOTTE"},
      {"UGUALE",
       "Il segno = si legge FA, come si dice una somma: 2 + 2 = 4 è DUE PIÙ DUE FA QUATTRO.",
       "= RINA", "FA RINA"},
      {"TRA", "X tra (o fra) Y: Y X Y sulla stessa riga.", "TTO CON TTO", "CON TRA TTO"},
      {"SU", "X su (o sopra) Y, e Y sotto X: X su una riga, Y sulla riga sotto.", "AS\nNTO",
       "AS SU NTO"},
      {"FRAZIONE", "Una barra di frazione si legge SU, come 3/4 è TRE SU QUATTRO: X/Y è X su Y.",
       "CON/MO", "CON SU MO"},
      {"CONTA",
       "Una lettera ripetuta si legge col numero delle volte e la lettera, o il suo nome: DDD è "
       "TRE D o TRE DI.",
       "NNN O", "TRE N O"},
      {"NOMI",
       "Una lettera da sola si legge col suo nome, quando ogni lettera sola del rebus si legge "
       "così: " +
           names + ".",
       "T GRE", "TI GRE"},
  };
}

}  // namespace rebus
