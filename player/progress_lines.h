#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "player/progress_file.h"
#include "player/progress_record.h"
#include "rebus/installation_names.h"

// What the record file's reader, writer and rewrite share of its lines.
namespace player::progress_lines {

inline constexpr std::string_view kHeading = "vozzalini-progress ";
inline constexpr std::string_view kEnd = "end ";
// A longer line is not one this program wrote.
inline constexpr std::size_t kMostBoxes = kMostKeptBoxes;
inline constexpr char kEmptyBox = '_';
inline constexpr std::int64_t kMostAids = kMostBoxes;
// A rebus file's number, as the data folder names them.
inline constexpr std::int64_t kLastNumber = rebus::kLastRebusNumber;

// A box's letter: any character but the blanks, the controls, the empty mark and the
// separators of the line; the game itself judges whether it is a letter.
constexpr bool MayBeBoxLetter(char32_t c) {
  return c > 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && c != kEmptyBox && c != ',' &&
         c != '=' && !(c >= 0xD800 && c <= 0xDFFF) && c <= 0x10FFFF;
}

// The 16 lower-case hexadecimal digits of a key, at digits.
bool ReadKey(const char* digits, RebusKey& key);

// The most a rebus line can take, line ending included.
std::size_t LongestLine(const RebusProgress& rebus);
// Writes the rebus's line at at, in room enough for LongestLine; returns where it ends.
char* PutRebus(char* at, RebusKey key, const RebusProgress& rebus);
void AppendNumber(std::string& out, std::int64_t value);
// The last line, which tells a whole file from one cut short: "end <count>".
void AppendEnd(std::string& out, std::size_t count);

}  // namespace player::progress_lines
