/*
 * Turns the raw bytes of a rebus file into a puzzle and a solution. DecodeToUtf8 keeps well-formed
 * UTF-8 and reads anything else as Windows-1252; ParseRebus then cuts the decoded text into lines
 * and splits them at the first separator line. LooksBinary judges undecoded bytes by their control
 * characters. No state is shared, and ParseRebus neither checks the encoding nor drops a byte
 * order mark, so decoding has to come first.
 */
#include "player/rebus_text.h"

#include <array>
#include <cstddef>
#include <vector>

namespace player {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Windows-1252 0x80..0x9F; its five unassigned bytes keep their Latin-1 code points.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// There is no four-byte form, so code_point must not pass U+FFFF; single bytes and the table above
// stay within that. 0x20AC takes the last branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t code_point) {
  if (code_point < 0x80) {
    out += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    out += static_cast<char>(0xC0 | (code_point >> 6));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code_point >> 12));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t\f\v") == std::string_view::npos;
}

// Blanks, tabs and a '\r' may follow the three hyphens, but nothing may stand before them.
bool IsSeparator(std::string_view line) {
  const std::size_t end = line.find_last_not_of(" \t\r");
  return end != std::string_view::npos && line.substr(0, end + 1) == "---";
}

// Blank lines go only at the two ends of [begin, end); those between others stay, as do the blanks
// inside a line. A range of blank lines alone gives an empty string.
std::string JoinTrimmed(const std::vector<std::string_view>& lines, std::size_t begin,
                        std::size_t end) {
  while (begin < end && IsBlank(lines[begin])) ++begin;
  while (end > begin && IsBlank(lines[end - 1])) --end;
  std::string joined;
  for (std::size_t i = begin; i < end; ++i) {
    if (i > begin) joined += '\n';
    joined += lines[i];
  }
  return joined;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 0;
    // The bounds of the first continuation byte shut out overlong forms, surrogates and
    // values past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    // A sequence cut off by the end of the bytes is invalid. Since i is below the size here, the
    // subtraction cannot wrap, and the reads below stay in range.
    if (bytes.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto byte = static_cast<unsigned char>(bytes[i + k]);
      if (byte < (k == 1 ? low : 0x80) || byte > (k == 1 ? high : 0xBF)) return false;
    }
    i += length;
  }
  return true;
}

bool LooksBinary(std::string_view bytes) {
  std::size_t controls = 0;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0) return true;
    if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f' &&
         byte != '\v') ||
        byte == 0x7F) {
      ++controls;
    }
  }
  // More than half must be controls: 2 of 4 is still text, 3 of 5 is not. Empty input gives 0 > 0,
  // so it is not binary.
  return controls * 2 > bytes.size();
}

std::string DecodeToUtf8(std::string_view bytes) {
  // The choice is made for the whole input: a single malformed byte sends every byte through
  // Windows-1252, even those that form valid UTF-8 sequences.
  if (IsValidUtf8(bytes)) {
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    return std::string(bytes);
  }
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    AppendUtf8(out, byte >= 0x80 && byte <= 0x9F ? kCp1252High[byte - 0x80] : byte);
  }
  return out;
}

RebusText ParseRebus(std::string_view utf8) {
  std::vector<std::string_view> lines;
  while (!utf8.empty()) {
    const std::size_t newline = utf8.find('\n');
    std::string_view line = utf8.substr(0, newline);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    // A text ending in '\n' leaves through the loop condition instead, so it gets no extra empty
    // line.
    if (newline == std::string_view::npos) break;
    utf8.remove_prefix(newline + 1);
  }

  RebusText rebus;
  std::size_t separator = 0;
  while (separator < lines.size() && !IsSeparator(lines[separator])) ++separator;
  rebus.puzzle = JoinTrimmed(lines, 0, separator);
  // A separator with nothing after it still counts as having a solution, an empty one. Later "---"
  // lines are part of the solution.
  if (separator < lines.size()) {
    rebus.has_solution = true;
    rebus.solution = JoinTrimmed(lines, separator + 1, lines.size());
  }
  return rebus;
}

}  // namespace player
