#include "player/progress_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <vector>

namespace player {
namespace {

constexpr std::string_view kHeading = "vozzalini-progress ";
constexpr std::string_view kEnd = "end ";
// A longer line is not one this program wrote.
constexpr std::size_t kMostBoxes = kMostKeptBoxes;
constexpr char kEmptyBox = '_';
constexpr std::int64_t kMostAids = kMostBoxes;

// A box's letter: any character but the blanks, the controls, the empty mark and the
// separators of the line; the game itself judges whether it is a letter.
constexpr bool MayBeBoxLetter(char32_t c) {
  return c > 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && c != kEmptyBox && c != ',' &&
         c != '=' && !(c >= 0xD800 && c <= 0xDFFF) && c <= 0x10FFFF;
}

// What each ASCII byte puts in a box, looked up rather than worked out per byte: itself for a
// letter, 0 for the empty mark, kNoBox for a byte no box holds.
constexpr char32_t kNoBox = 0xFFFFFFFF;
constexpr auto kAsciiBox = [] {
  std::array<char32_t, 0x80> boxes{};
  for (char32_t c = 0; c < 0x80; ++c) boxes[c] = MayBeBoxLetter(c) ? c : kNoBox;
  boxes[kEmptyBox] = U'\0';
  return boxes;
}();

// Writes into room made beforehand: a line at a time, with no check per character.
class LineWriter {
 public:
  explicit LineWriter(char* at) : at_(at) {}
  char* at() const { return at_; }

  void Put(char c) { *at_++ = c; }
  void Put(std::string_view text) { at_ = std::copy(text.begin(), text.end(), at_); }
  void Number(std::int64_t value) { at_ = std::to_chars(at_, at_ + kLongestNumber, value).ptr; }
  void Field(std::string_view name, std::int64_t value) {
    if (value == 0) return;
    Put(' ');
    Put(name);
    Put('=');
    Number(value);
  }
  void Utf8(char32_t c) {
    if (c < 0x80) {
      Put(static_cast<char>(c));
    } else if (c < 0x800) {
      Put(static_cast<char>(0xC0 | (c >> 6)));
      Put(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      Put(static_cast<char>(0xE0 | (c >> 12)));
      Put(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      Put(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      Put(static_cast<char>(0xF0 | (c >> 18)));
      Put(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      Put(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      Put(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }

  static constexpr std::size_t kLongestNumber = 20;

 private:
  char* at_;
};

// The most a rebus line can take: the key, five numeric fields, every box four bytes, every
// help's box a number and a comma, the line ending.
std::size_t LongestLine(const RebusProgress& rebus) {
  constexpr std::size_t kField = 1 + 8 + 1 + LineWriter::kLongestNumber;
  return 16 + 5 * kField + 7 + 4 * rebus.boxes.letters.size() + 7 +
         (LineWriter::kLongestNumber + 1) * rebus.boxes.given.size() + 1;
}

void AppendNumber(std::string& out, std::int64_t value) {
  char digits[LineWriter::kLongestNumber];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

// Writes the rebus's line at line, in room enough for LongestLine; returns where it ends.
char* PutRebus(char* at, RebusKey key, const RebusProgress& rebus) {
  static constexpr char kHex[] = "0123456789abcdef";
  LineWriter line(at);
  for (int shift = 60; shift >= 0; shift -= 4) line.Put(kHex[(key >> shift) & 0xF]);
  line.Field("opened", rebus.opened);
  line.Field("updated", rebus.updated);
  line.Field("solved", rebus.solved);
  line.Field("aids", rebus.aids);
  line.Field("shown", rebus.shown);
  if (!rebus.boxes.letters.empty()) {
    line.Put(" boxes=");
    for (const char32_t c : rebus.boxes.letters) {
      if (c == 0) {
        line.Put(kEmptyBox);
      } else {
        line.Utf8(c);
      }
    }
  }
  if (!rebus.boxes.given.empty()) {
    line.Put(" given=");
    for (std::size_t i = 0; i < rebus.boxes.given.size(); ++i) {
      if (i > 0) line.Put(',');
      line.Number(rebus.boxes.given[i]);
    }
  }
  line.Put('\n');
  return line.at();
}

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

// The lower-case hexadecimal digits the program writes, by byte; -1 for any other.
constexpr auto kHexDigit = [] {
  std::array<std::int8_t, 256> digits{};
  digits.fill(-1);
  for (int c = '0'; c <= '9'; ++c) digits[static_cast<std::size_t>(c)] = std::int8_t(c - '0');
  for (int c = 'a'; c <= 'f'; ++c) digits[static_cast<std::size_t>(c)] = std::int8_t(c - 'a' + 10);
  return digits;
}();

// The 16 digits of a key.
bool ReadKey(const char* digits, RebusKey& key) {
  key = 0;
  for (int i = 0; i < 16; ++i) {
    const int digit = kHexDigit[static_cast<unsigned char>(digits[i])];
    if (digit < 0) return false;
    key = key << 4 | static_cast<RebusKey>(digit);
  }
  return true;
}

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
    const std::size_t length = (lead >> 5) == 0x6    ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || static_cast<std::size_t>(end - at) < length) return false;
    char32_t c = length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    for (std::size_t k = 1; k < length; ++k) {
      const auto follow = static_cast<unsigned char>(at[k]);
      if ((follow & 0xC0) != 0x80) return false;
      c = c << 6 | (follow & 0x3F);
    }
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kLeast[length] || !MayBeBoxLetter(c)) return false;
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

enum Field { kOpened, kUpdated, kSolved, kAids, kShown, kBoxes, kGiven, kNoField };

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
    default:
      return kNoField;
  }
}

// The length of each field's name with its equals sign.
constexpr std::size_t kNameLength[] = {7, 8, 7, 5, 6, 6, 6};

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

}  // namespace

bool IsKeepable(const BoxesSnapshot& boxes) {
  if (boxes.letters.size() > kMostBoxes) return false;
  for (const char32_t c : boxes.letters) {
    if (c != 0 && !MayBeBoxLetter(c)) return false;
  }
  for (std::size_t i = 0; i < boxes.given.size(); ++i) {
    const int box = boxes.given[i];
    if (box < 0 || static_cast<std::size_t>(box) >= boxes.letters.size()) return false;
    if (i > 0 && box <= boxes.given[i - 1]) return false;
  }
  return true;
}

bool IsKeepable(const RebusProgress& rebus) {
  return rebus.opened >= 0 && rebus.updated >= 0 && rebus.solved >= 0 && rebus.shown >= 0 &&
         rebus.aids >= 0 && rebus.aids <= kMostAids && (rebus.aids == 0 || rebus.solved != 0) &&
         IsKeepable(rebus.boxes);
}

namespace {

ReadProgress Damaged() { return {ReadProgress::Status::kDamaged, {}, false}; }

// The line endings in text, found by the library's fast search rather than byte by byte.
std::size_t LineCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = text.find('\n'); at != std::string_view::npos;
       at = text.find('\n', at + 1)) {
    ++count;
  }
  return count;
}

}  // namespace

std::string FormatProgress(const ProgressRecord& record) {
  std::string text(kHeading);
  AppendNumber(text, kProgressFormatVersion);
  text += '\n';
  // Room for lines of a common length, made twice as large whenever the next line might not
  // fit; what is left over is cut off at the end. Each line is written with no check per byte.
  constexpr std::size_t kCommonLine = 96;
  std::size_t used = text.size();
  text.resize(used + record.size() * kCommonLine + 16);
  for (const auto& [key, rebus] : record) {
    const std::size_t longest = LongestLine(rebus);
    if (text.size() - used < longest) text.resize(std::max(2 * text.size(), used + longest));
    used = static_cast<std::size_t>(PutRebus(text.data() + used, key, rebus) - text.data());
  }
  text.resize(used);
  text += kEnd;
  AppendNumber(text, static_cast<std::int64_t>(record.size()));
  text += '\n';
  return text;
}

namespace {

void AppendRebus(std::string& text, RebusKey key, const RebusProgress& rebus) {
  const std::size_t start = text.size();
  text.resize(start + LongestLine(rebus));
  text.resize(static_cast<std::size_t>(PutRebus(text.data() + start, key, rebus) - text.data()));
}

// The start of the first rebus line from begin on whose key is not below key, or end, by
// halving: the lines in between are in key order, as FormatProgress wrote them, and begin
// and end are starts of lines.
std::size_t FirstLineFrom(std::string_view text, std::size_t begin, std::size_t end, RebusKey key) {
  while (begin < end) {
    const std::size_t middle = begin + (end - begin) / 2;
    // The start of the line holding middle; the byte before begin ends a line.
    const std::size_t line = text.rfind('\n', middle - 1) + 1;
    RebusKey there = 0;
    ReadKey(text.data() + line, there);
    if (there < key) {
      begin = text.find('\n', line) + 1;
    } else {
      end = line;
    }
  }
  return begin;
}

}  // namespace

std::string ReformatProgress(std::string_view written, const ProgressRecord& record,
                             std::span<const RebusKey> changed) {
  // The rebus lines lie between the heading and the count at the end.
  const std::size_t lines_begin = written.find('\n') + 1;
  const std::size_t lines_end = written.rfind('\n', written.size() - 2) + 1;
  std::string text;
  text.reserve(written.size() + 64 + changed.size() * 128);
  text.append(written.substr(0, lines_begin));
  std::size_t copied = lines_begin;
  for (const RebusKey key : changed) {
    std::size_t line = FirstLineFrom(written, copied, lines_end, key);
    text.append(written.substr(copied, line - copied));
    RebusKey there = 0;
    if (line < lines_end && ReadKey(written.data() + line, there) && there == key) {
      line = written.find('\n', line) + 1;  // the old line, left out
    }
    const auto found = record.find(key);
    if (found != record.end()) AppendRebus(text, key, found->second);
    copied = line;
  }
  text.append(written.substr(copied, lines_end - copied));
  text += kEnd;
  AppendNumber(text, static_cast<std::int64_t>(record.size()));
  text += '\n';
  return text;
}

ReadProgress ParseProgress(std::string_view text) {
  // Lines end in "\n", or "\r\n" after an editor's save; the last one too.
  if (text.empty() || text.back() != '\n') return Damaged();
  // Whether the text is exactly what FormatProgress makes of the record read.
  bool as_written = true;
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
  if (!heading.starts_with(kHeading)) return Damaged();
  const auto version = ParseNumber<int>(heading.substr(kHeading.size()));
  if (!version || *version == 0) return Damaged();
  if (*version > kProgressFormatVersion) return {ReadProgress::Status::kNewer, {}, false};
  if (heading.size() != kHeading.size() + 1) as_written = false;  // "01"
  std::vector<ProgressRecord::value_type> rebuses;
  rebuses.reserve(LineCount(text));
  for (;;) {
    if (text.empty()) return Damaged();
    const std::string_view line = next_line();
    if (line.starts_with(kEnd)) {
      // The count at the end tells a whole file from one cut short.
      const auto count = ParseNumber<std::size_t>(line.substr(kEnd.size()));
      if (!text.empty() || !count || *count != rebuses.size()) return Damaged();
      if (line.size() > kEnd.size() + 1 && line[kEnd.size()] == '0') as_written = false;
      break;
    }
    // Made here and moved in: cheaper than a value-initialised entry made in place.
    RebusKey key = 0;
    RebusProgress rebus;
    bool padded = false;
    if (!ParseRebus(line, key, rebus, padded)) return Damaged();
    if (padded) as_written = false;
    rebuses.emplace_back(key, std::move(rebus));
  }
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

}  // namespace player
