#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// How a rebus is read: the one table that the generator draws with, the reader reads with
// and the player's help shows. Readings are in upper case without accents (PIÙ is PIU).
namespace rebus {

// The devices a reading applies, beyond letters read as drawn.
enum class Device { kNumber, kSign, kBetween, kOver, kCount, kLetterName };
inline constexpr std::size_t kDeviceCount = static_cast<std::size_t>(Device::kLetterName) + 1;
inline constexpr std::array<const char*, kDeviceCount> kDeviceNames = {
    "cifre", "segni", "tra", "su", "lettere ripetute", "nomi delle lettere"};
// A set of devices, one bit each by Device.
using DeviceBits = unsigned;
constexpr DeviceBits BitOf(Device device) { return 1u << static_cast<unsigned>(device); }

// A digit group and the number words it may stand for; the first is the usual one. An
// ordinal is the digits and its mark: 1° PRIMO, 1ª PRIMA.
struct NumberWord {
  std::string_view digits;
  std::span<const std::string_view> words;
  bool ordinal = false;
};

// The marks that make a number an ordinal, masculine (° or º) and feminine (ª).
inline constexpr std::string_view kMasculineMark = "\u00b0";
inline constexpr std::string_view kFeminineMark = "\u00aa";

// A sign and the word it stands for.
struct SignWord {
  std::string_view sign;  // UTF-8
  std::string_view word;
  std::string_view written;       // the word as Italian writes it, accent and all
  Device device = Device::kSign;  // a fraction bar is su, drawn on one line
};

// A single letter and its name.
struct LetterName {
  char letter;
  std::string_view name;
};

std::span<const NumberWord> NumberWords();
std::span<const SignWord> SignWords();
std::span<const LetterName> LetterNames();

// "X tra Y", drawn Y X Y on one line.
std::span<const std::string_view> BetweenWords();  // TRA, FRA
// "X su Y", drawn X on one line and Y on the line below.
std::span<const std::string_view> OverWords();  // SU, SOPRA
// "Y sotto X", drawn the same way as "X su Y".
inline constexpr std::string_view kUnderWord = "SOTTO";

// The words a digit group may stand for; empty when it stands for none.
std::span<const std::string_view> NumberWordsOf(std::string_view digits);
// The word a sign stands for; empty when the text is no sign.
std::string_view SignWordOf(std::string_view sign);
// The word a sign stands for as Italian writes it: PIÙ.
std::string_view SignShownOf(std::string_view sign);
// The device a sign applies: most are signs, the fraction bar is su.
Device SignDeviceOf(std::string_view sign);
// The name of an upper-case letter; empty for a letter without one in the table.
std::string_view LetterNameOf(char letter);

// One row of the help that tells the player how to read a rebus, in Italian.
struct HelpRow {
  std::string name;     // "NUMERI"
  std::string rule;     // how it is drawn and read, with its words from the table
  std::string example;  // a drawing, lines apart by "\n"
  std::string example_reading;
};

inline constexpr char kHelpTitle[] = "COME SI LEGGE";
// How a whole rebus is read, above the rows.
std::string HelpIntroduction();
std::vector<HelpRow> HelpRows();

}  // namespace rebus
