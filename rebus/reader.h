#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rebus/conventions.h"
#include "rebus/spelling.h"

// The reader: every reading that the conventions allow of a drawn puzzle. It knows nothing of
// how a rebus was made, so that it can judge the generator's work.
namespace rebus {

// How often a reading applies each device of the conventions.
struct DeviceUses {
  int numbers = 0;       // a digit group read as its number word
  int signs = 0;         // a sign read as its word
  int between = 0;       // Y X Y read as "X tra Y"
  int over = 0;          // two lines read with SU, SOPRA or SOTTO
  int counts = 0;        // a repeated letter read as "n" and the letter or its name
  int letter_names = 0;  // a lone letter read by a name that is not itself
  // Pieces read the way a solver tries second, where the conventions give two: FRA rather than
  // TRA, SOPRA or SOTTO rather than SU, 1 as UN rather than UNO, ½ as MEZZA, a count with the
  // letter's name. Not a kind of device: the way one is read.
  int second_readings = 0;
  // One use of one device.
  static DeviceUses Of(Device device);
  // How many of the six kinds are used at all, and which.
  int Kinds() const;
  DeviceBits Bits() const;
  DeviceUses& operator+=(const DeviceUses& other);
  DeviceUses& operator-=(const DeviceUses& other);
  friend DeviceUses operator+(DeviceUses a, const DeviceUses& b) { return a += b; }
};

struct Reading {
  std::string letters;  // A to Z only
  std::string shown;    // how it was read, for people: "S TRA DA · S TRA NA"
  int derivations = 1;  // ways the conventions give these same letters
  // Of the first way found: the devices it applies, and how many of its letters stand in the
  // puzzle as they read (a lone vowel read by its name among them).
  DeviceUses devices;
  std::size_t plain_letters = 0;
  // Of those, the ones a "tra" moves out of place: the X and Y of Y X Y.
  std::size_t moved_plain_letters = 0;
};

// Whether a word of a reading is a word; index is its place in the diagram.
using WordCheck = std::function<bool(std::string_view word, std::size_t index)>;

struct Readings {
  // Distinct letters, in the order found, each splitting by the diagram into checked words.
  std::vector<Reading> fitting;
  // False when the search stopped early: at max_readings, or on a puzzle too tangled to read
  // through (then there may be more).
  bool complete = true;
};

// Reads a puzzle (UTF-8, lines apart by "\n") whose answer has words of the given lengths.
Readings ReadPuzzle(std::string_view puzzle, const std::vector<int>& word_lengths,
                    const WordCheck& word_check, std::size_t max_readings = 8);

// Whether the conventions can read the puzzle at all: it holds nothing but letters, blanks,
// the signs and digit groups that stand for a number.
bool FollowsConventions(std::string_view puzzle);

// How the puzzle reads as this solution, when the conventions give exactly one way; empty
// otherwise. Needs no dictionary: the solution's own words are the only ones accepted.
std::string ReadingOfSolution(std::string_view puzzle, std::string_view solution);
// The same reading whole, with the devices it applies; nothing unless it is the only one.
std::optional<Reading> SolutionReading(std::string_view puzzle, std::string_view solution);

}  // namespace rebus
