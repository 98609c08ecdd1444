/*
 * Turns raw file bytes into UTF-8 and splits that text into puzzle and solution. DecodeText first
 * has LooksBinary judge the bytes, then DecodeToUtf8 tries UTF-16, UTF-8 and Windows-1252 in that
 * order. Both go through Utf16Units, so they agree on which bytes are UTF-16. ParseRebus expects
 * text already decoded and works on views into it, copying only the joined halves.
 */
#include "rebus/rebus_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "rebus/utf8.h"

namespace rebus {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr char32_t kReplacement = 0xFFFD;

// Windows-1252 0x80..0x9F; its five unassigned bytes keep their Latin-1 code points.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The code units of UTF-16 text after its byte order mark, in the order the mark gives; none
// when the bytes do not start with one. An odd last byte is left over.
class Utf16Units {
 public:
  explicit Utf16Units(std::string_view bytes) {
    if (bytes.starts_with(kUtf16LittleEndianMark)) {
      big_endian_ = false;
    } else if (bytes.starts_with(kUtf16BigEndianMark)) {
      big_endian_ = true;
    } else {
      return;
    }
    is_utf16_ = true;
    units_ = bytes.substr(2);
  }

  bool is_utf16() const { return is_utf16_; }
  std::size_t size() const { return units_.size() / 2; }
  bool odd_byte_left() const { return units_.size() % 2 != 0; }

  // Bytes are widened as unsigned, since a negative char would spread its sign bits over the other
  // half. After the mark FF FE, the bytes 41 00 give 0x0041. The index must be below size().
  std::uint16_t operator[](std::size_t i) const {
    const auto first = static_cast<unsigned char>(units_[2 * i]);
    const auto second = static_cast<unsigned char>(units_[2 * i + 1]);
    return static_cast<std::uint16_t>(big_endian_ ? first << 8 | second : second << 8 | first);
  }

 private:
  bool is_utf16_ = false;
  bool big_endian_ = false;
  std::string_view units_;
};

bool IsHighSurrogate(std::uint16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(std::uint16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

std::string DecodeUtf16(const Utf16Units& units) {
  std::string out;
  out.reserve(units.size() * 3 / 2);
  for (std::size_t i = 0; i < units.size(); ++i) {
    const std::uint16_t unit = units[i];
    if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
      // Each surrogate carries ten bits above its base: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
      // 0x1F600. The extra step of i then skips the low half, which would otherwise count as a
      // broken unit.
      AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, unit);
    }
  }
  // Half a unit is a character lost, not one dropped in silence.
  if (units.odd_byte_left()) AppendUtf8(out, kReplacement);
  return out;
}

bool IsControl(char32_t c) {
  return (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') || c == 0x7F;
}

// Text has no NUL character and is mostly not control characters.
template <typename Characters>
bool LooksBinaryCharacters(std::size_t count, Characters character) {
  std::size_t controls = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char32_t c = character(i);
    if (c == 0) return true;
    if (IsControl(c)) ++controls;
  }
  // Exactly half still passes as text: two controls in four characters do, two in three do not.
  // Empty input counts as text, too.
  return controls * 2 > count;
}

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t\f\v") == std::string_view::npos;
}

// Blanks after the dashes are forgiven, blanks before them are not, and a fourth dash makes it an
// ordinary line.
bool IsSeparator(std::string_view line) {
  const std::size_t end = line.find_last_not_of(" \t\r");
  return end != std::string_view::npos && line.substr(0, end + 1) == "---";
}

// Joins lines [begin, end) without their outer blank lines; blank lines in between stay. A range
// of nothing but blank lines gives an empty string, which ParseRebusFile reports as kEmpty.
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

bool LooksBinary(std::string_view bytes) {
  const Utf16Units units(bytes);
  if (units.is_utf16()) {
    return LooksBinaryCharacters(units.size(), [&](std::size_t i) { return units[i]; });
  }
  // Going through unsigned char keeps bytes from 0x80 up out of the control range and within one
  // byte's values.
  return LooksBinaryCharacters(bytes.size(), [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(bytes[i]));
  });
}

std::string DecodeToUtf8(std::string_view bytes) {
  // Neither mark is well-formed UTF-8, so no UTF-8 file is taken for UTF-16.
  const Utf16Units units(bytes);
  if (units.is_utf16()) return DecodeUtf16(units);
  // This must come before the Windows-1252 fallback, which accepts every byte and would turn each
  // accented UTF-8 letter into two or more characters.
  if (IsValidUtf8(bytes)) {
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    return std::string(bytes);
  }
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // Only 0x80 to 0x9F need the table: 0x80 becomes U+20AC, while 0xE9 is already its own code
    // point, U+00E9.
    AppendUtf8(out, byte >= 0x80 && byte <= 0x9F ? kCp1252High[byte - 0x80] : byte);
  }
  return out;
}

std::optional<std::string> DecodeText(std::string_view bytes) {
  if (LooksBinary(bytes)) return std::nullopt;
  return DecodeToUtf8(bytes);
}

RebusText ParseRebus(std::string_view utf8) {
  std::vector<std::string_view> lines;
  while (!utf8.empty()) {
    const std::size_t newline = utf8.find('\n');
    std::string_view line = utf8.substr(0, newline);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    // The last line may lack a newline; one that has it leaves utf8 empty, so no extra blank line
    // is added.
    if (newline == std::string_view::npos) break;
    utf8.remove_prefix(newline + 1);
  }

  RebusText rebus;
  std::size_t separator = 0;
  while (separator < lines.size() && !IsSeparator(lines[separator])) ++separator;
  rebus.puzzle = JoinTrimmed(lines, 0, separator);
  // A separator with nothing after it still sets has_solution, with an empty solution.
  if (separator < lines.size()) {
    rebus.has_solution = true;
    rebus.solution = JoinTrimmed(lines, separator + 1, lines.size());
  }
  return rebus;
}

}  // namespace rebus
