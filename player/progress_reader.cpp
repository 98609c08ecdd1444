#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player/progress_file.h"
#include "player/progress_lines.h"
#include "rebus/utf8.h"

// The record file's reader: any bytes at all, read strictly and without failing.
namespace player {
namespace progress_lines {
namespace {

// The lower-case hexadecimal digits the program writes, by byte; -1 for any other.
constexpr auto kHexDigit = [] {
  std::array<std::int8_t, 256> digits{};
  digits.fill(-1);
  for (int c = '0'; c <= '9'; ++c) digits[static_cast<std::size_t>(c)] = std::int8_t(c - '0');
  for (int c = 'a'; c <= 'f'; ++c) digits[static_cast<std::size_t>(c)] = std::int8_t(c - 'a' + 10);
  return digits;
}();

}  // namespace

bool ReadKey(const char* digits, RebusKey& key) {
  key = 0;
  for (int i = 0; i < 16; ++i) {
    const int digit = kHexDigit[static_cast<unsigned char>(digits[i])];
    if (digit < 0) return false;
    key = key << 4 | static_cast<RebusKey>(digit);
  }
  return true;
}

}  // namespace progress_lines

using namespace progress_lines;

namespace {

// What each ASCII byte puts in a box, looked up rather than worked out per byte: itself for a
// letter, 0 for the empty mark, kNoBox for a byte no box holds.
constexpr char32_t kNoBox = 0xFFFFFFFF;
constexpr auto kAsciiBox = [] {
  std::array<char32_t, 0x80> boxes{};
  for (char32_t c = 0; c < 0x80; ++c) boxes[c] = MayBeBoxLetter(c) ? c : kNoBox;
  boxes[kEmptyBox] = U'\0';
  return boxes;
}();

// Plain decimal digits only, no sign, within the type.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  if (text.empty() || text.size() > 19) return std::nullopt;
  constexpr Number kLargest = std::numeric_limits<Number>::max();
  Number value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const Number digit = c - '0';
    if (value > (kLargest - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

// A line is read with a cursor moving from its start to its end; each part stops at the blank
// before the next field, or at the end.
struct LineCursor {
  const char* at;
  const char* end;
  // A number with a 0 before its first other digit, which this program never writes.
  bool padded = false;

  bool AtFieldEnd() const { return at == end || *at == ' '; }
};

// Plain decimal digits, up to what stops reads a number (ParseNumber's rule: at most 19 of
// them, which an unsigned 64-bit value holds without wrapping).
template <typename Stop>
bool ReadDigits(LineCursor& line, Stop stops, std::uint64_t& value) {
  const char* const start = line.at;
  value = 0;
  while (line.at != line.end && !stops(*line.at)) {
    const unsigned digit = static_cast<unsigned char>(*line.at) - unsigned{'0'};
    if (digit > 9) return false;
    value = value * 10 + digit;
    ++line.at;
  }
  const auto digits = static_cast<std::size_t>(line.at - start);
  if (digits > 1 && *start == '0') line.padded = true;
  return digits > 0 && digits <= 19;
}

// A moment or a count: within the signed 64 bits, and never 0, which is not written.
bool ReadField(LineCursor& line, std::int64_t& value) {
  std::uint64_t number = 0;
  if (!ReadDigits(
          line, [](char c) { return c == ' '; }, number))
    return false;
  if (number == 0 || number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
    return false;
  value = static_cast<std::int64_t>(number);
  return true;
}

// Strict UTF-8: the shortest form, no surrogates, nothing past U+10FFFF.
bool ReadBoxes(LineCursor& line, std::u32string& letters) {
  // Gathered here first, so the letters take one allocation of their exact size.
  char32_t boxes[kMostBoxes];
  std::size_t count = 0;
  const char* at = line.at;
  const char* const end = line.end;
  while (at != end && *at != ' ') {
    if (count == kMostBoxes) return false;
    const auto lead = static_cast<unsigned char>(*at);
    if (lead < 0x80) {
      const char32_t box = kAsciiBox[lead];
      if (box == kNoBox) return false;
      boxes[count++] = box;
      ++at;
      continue;
    }
    char32_t c = 0;
    const std::size_t length =
        rebus::ReadUtf8(std::string_view(at, static_cast<std::size_t>(end - at)), c);
    if (length == 0 || !MayBeBoxLetter(c)) return false;
    boxes[count++] = c;
    at += length;
  }
  if (count == 0) return false;
  line.at = at;
  letters.assign(boxes, count);
  return true;
}

// The helps' boxes: among the boxes, ascending, each once, the order the program writes.
bool ReadGiven(LineCursor& line, std::size_t boxes, std::vector<int>& given) {
  // Ascending and below boxes, so no more of them than boxes.
  int chosen[kMostBoxes];
  std::size_t count = 0;
  for (;;) {
    std::uint64_t box = 0;
    if (!ReadDigits(
            line, [](char c) { return c == ',' || c == ' '; }, box))
      return false;
    if (box >= boxes) return false;
    if (count > 0 && static_cast<int>(box) <= chosen[count - 1]) return false;
    chosen[count++] = static_cast<int>(box);
    if (line.AtFieldEnd()) break;
    ++line.at;  // the comma
  }
  given.assign(chosen, chosen + count);
  return true;
}

enum Field { kOpened, kUpdated, kSolved, kAids, kShown, kBoxes, kGiven, kNumber, kNoField };

// The field whose name and equals sign the text starts with; told by the first letter and
// then checked whole, rather than found by looking for the equals sign.
Field FieldAt(std::string_view text) {
  const auto is = [text](std::string_view name_equals) { return text.starts_with(name_equals); };
  switch (text.empty() ? '\0' : text.front()) {
    case 'o':
      return is("opened=") ? kOpened : kNoField;
    case 'u':
      return is("updated=") ? kUpdated : kNoField;
    case 's':
      return is("solved=") ? kSolved : is("shown=") ? kShown : kNoField;
    case 'a':
      return is("aids=") ? kAids : kNoField;
    case 'b':
      return is("boxes=") ? kBoxes : kNoField;
    case 'g':
      return is("given=") ? kGiven : kNoField;
    case 'n':
      return is("number=") ? kNumber : kNoField;
    default:
      return kNoField;
  }
}

// The length of each field's name with its equals sign.
constexpr std::size_t kNameLength[] = {7, 8, 7, 5, 6, 6, 6, 7};

// One rebus line: the key, then the fields in their order, each at most once, one blank
// before each. padded tells of a number written with a 0 in front.
bool ParseRebus(std::string_view text, RebusKey& key, RebusProgress& rebus, bool& padded) {
  if (text.size() < 16 || (text.size() > 16 && text[16] != ' ')) return false;
  if (!ReadKey(text.data(), key)) return false;
  LineCursor line{text.data() + 16, text.data() + text.size()};
  int next_field = kOpened;
  while (line.at != line.end) {
    ++line.at;  // the blank
    const Field field = FieldAt({line.at, static_cast<std::size_t>(line.end - line.at)});
    if (field == kNoField || field < next_field) return false;
    next_field = field + 1;
    line.at += kNameLength[field];
    bool read = false;
    switch (field) {
      case kOpened:
        read = ReadField(line, rebus.opened);
        break;
      case kUpdated:
        read = ReadField(line, rebus.updated);
        break;
      case kSolved:
        read = ReadField(line, rebus.solved);
        break;
      case kShown:
        read = ReadField(line, rebus.shown);
        break;
      case kAids: {
        std::int64_t aids = 0;
        read = ReadField(line, aids) && aids <= kMostAids;
        rebus.aids = static_cast<int>(aids);
        break;
      }
      case kBoxes:
        read = ReadBoxes(line, rebus.boxes.letters);
        break;
      case kGiven:
        read = ReadGiven(line, rebus.boxes.letters.size(), rebus.boxes.given);
        break;
      case kNumber: {
        std::int64_t number = 0;
        read = ReadField(line, number) && number <= kLastNumber;
        rebus.number = static_cast<int>(number);
        break;
      }
      case kNoField:
        break;
    }
    if (!read) return false;
    // A field ends at the blank before the next, and that one must follow.
    if (line.at != line.end && line.at + 1 == line.end) return false;
  }
  padded = padded || line.padded;
  return rebus.aids == 0 || rebus.solved != 0;
}

// The line endings in text, found by the library's fast search rather than byte by byte.
std::size_t LineCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = text.find('\n'); at != std::string_view::npos;
       at = text.find('\n', at + 1)) {
    ++count;
  }
  return count;
}

// Every rebus line of a record file's text, handed to on_rebus(key, rebus) in the order of the
// lines, each read into the same rebus, which on_rebus may take. The status says whether the
// whole file read; as_written is cleared by what FormatProgress would not have written.
template <typename OnRebus>
ReadProgress::Status ReadLines(std::string_view text, bool& as_written, OnRebus on_rebus) {
  using Status = ReadProgress::Status;
  // Lines end in "\n", or "\r\n" after an editor's save; the last one too.
  if (text.empty() || text.back() != '\n') return Status::kDamaged;
  as_written = true;
  const auto next_line = [&text, &as_written] {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
      as_written = false;
    }
    return line;
  };
  const std::string_view heading = next_line();
  if (!heading.starts_with(kHeading)) return Status::kDamaged;
  const auto version = ParseNumber<int>(heading.substr(kHeading.size()));
  if (!version || *version == 0) return Status::kDamaged;
  if (*version > kProgressFormatVersion) return Status::kNewer;
  // "01", or version 1, which the next save writes as this version.
  if (heading.size() != kHeading.size() + 1 || *version != kProgressFormatVersion)
    as_written = false;
  std::size_t rebuses = 0;
  RebusProgress rebus;
  for (;;) {
    if (text.empty()) return Status::kDamaged;
    const std::string_view line = next_line();
    if (line.starts_with(kEnd)) {
      // The count at the end tells a whole file from one cut short.
      const auto count = ParseNumber<std::size_t>(line.substr(kEnd.size()));
      if (!text.empty() || !count || *count != rebuses) return Status::kDamaged;
      if (line.size() > kEnd.size() + 1 && line[kEnd.size()] == '0') as_written = false;
      return Status::kRead;
    }
    // Emptied, not made anew: a caller that only looks keeps the boxes' room for the next.
    rebus.opened = rebus.updated = rebus.shown = rebus.solved = 0;
    rebus.aids = rebus.number = 0;
    rebus.boxes.letters.clear();
    rebus.boxes.given.clear();
    RebusKey key = 0;
    bool padded = false;
    if (!ParseRebus(line, key, rebus, padded)) return Status::kDamaged;
    if (padded) as_written = false;
    on_rebus(key, rebus);
    ++rebuses;
  }
}

}  // namespace

ReadProgress ParseProgress(std::string_view text) {
  bool as_written = true;
  std::vector<ProgressRecord::value_type> rebuses;
  rebuses.reserve(LineCount(text));
  const ReadProgress::Status status =
      ReadLines(text, as_written, [&rebuses](RebusKey key, RebusProgress& rebus) {
        rebuses.emplace_back(key, std::move(rebus));
      });
  if (status != ReadProgress::Status::kRead) return {status, {}, false};
  // The program writes the keys in order; lines put together otherwise are sorted, and a
  // rebus listed twice is merged in the order of its lines.
  const auto key_less = [](const auto& a, const auto& b) { return a.first < b.first; };
  const auto not_above = [](const auto& a, const auto& b) { return !(a.first < b.first); };
  if (std::adjacent_find(rebuses.begin(), rebuses.end(), not_above) == rebuses.end()) {
    return {ReadProgress::Status::kRead, ProgressRecord(std::move(rebuses)), as_written};
  }
  as_written = false;
  if (!std::is_sorted(rebuses.begin(), rebuses.end(), key_less)) {
    std::stable_sort(rebuses.begin(), rebuses.end(), key_less);
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < rebuses.size(); ++i) {
    if (kept > 0 && rebuses[kept - 1].first == rebuses[i].first) {
      rebuses[kept - 1].second =
          Merge(std::move(rebuses[kept - 1].second), std::move(rebuses[i].second));
    } else if (kept++ != i) {
      rebuses[kept - 1] = std::move(rebuses[i]);
    }
  }
  rebuses.erase(rebuses.begin() + static_cast<std::ptrdiff_t>(kept), rebuses.end());
  return {ReadProgress::Status::kRead, ProgressRecord(std::move(rebuses)), false};
}

ScannedProgress ScanProgress(std::string_view text) {
  ScannedProgress scan;
  bool in_order = true;
  std::optional<RebusKey> last;
  scan.status = ReadLines(text, scan.as_written, [&](RebusKey key, const RebusProgress& rebus) {
    in_order = in_order && (!last || *last < key);
    last = key;
    CountIn(scan.tally, rebus);
  });
  scan.in_order = scan.status == ReadProgress::Status::kRead && in_order;
  if (!scan.in_order) scan.as_written = false;
  return scan;
}

std::optional<RebusProgress> FindInProgress(std::string_view text, RebusKey key) {
  // The rebus lines lie between the heading and the end line, their keys ascending: halved
  // until the key's line is found or no line is left, a few dozen lines read at most.
  std::size_t low = text.find('\n') + 1;
  std::size_t high = text.rfind('\n', text.size() - 2) + 1;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    const std::size_t start = text.rfind('\n', middle - 1) + 1;
    const std::size_t end = text.find('\n', start);
    RebusKey at = 0;
    if (end - start < 16 || !ReadKey(text.data() + start, at)) return std::nullopt;
    if (at < key) {
      low = end + 1;
    } else if (key < at) {
      high = start;
    } else {
      std::string_view line = text.substr(start, end - start);
      if (line.back() == '\r') line.remove_suffix(1);
      RebusProgress rebus;
      bool padded = false;
      if (!ParseRebus(line, at, rebus, padded)) return std::nullopt;
      return rebus;
    }
  }
  return std::nullopt;
}

}  // namespace player
