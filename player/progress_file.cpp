/*
 * Turns a record of rebus progress into text and back. The text is a heading with the format
 * version, one line per rebus, and an end line with the count of rebuses. FormatProgress has
 * AppendRebus size the string for the longest possible line, fill it through a raw pointer and
 * trim it. ParseProgress splits the text into lines, checks heading, version and count, then sends
 * each line through ParseRebus; a single bad line makes the whole result damaged, with an empty
 * record. AppendRebus and kFields hold the same field order and have to change together.
 * FormatProgress does not check its input, so IsKeepable must hold for each rebus beforehand.
 */
#include "player/progress_file.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

namespace player {
namespace {

// The blank at the end belongs to the heading, so the version's digits start right after it.
constexpr std::string_view kHeading = "vozzalini-progress ";
constexpr std::string_view kEnd = "end ";
// A longer line is not one this program wrote.
constexpr std::size_t kMostBoxes = kMostKeptBoxes;
constexpr char kEmptyBox = '_';
constexpr std::int64_t kMostAids = kMostBoxes;

// A box's letter: any character but the blanks, the controls, the empty mark and the
// separators of the line; the game itself judges whether it is a letter.
bool MayBeBoxLetter(char32_t c) {
  // 0 is refused here too, being below 0x21, so callers that use 0 for an empty box test for it
  // first.
  return c > 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && c != kEmptyBox && c != ',' &&
         c != '=' && !(c >= 0xD800 && c <= 0xDFFF) && c <= 0x10FFFF;
}

// Writes into room made beforehand: a line at a time, with no check per character.
class LineWriter {
 public:
  // The buffer stays the caller's, must be large enough for all that is put, and must not be
  // reallocated while the writer is in use.
  explicit LineWriter(char* at) : at_(at) {}
  char* at() const { return at_; }

  void Put(char c) { *at_++ = c; }
  void Put(std::string_view text) { at_ = std::copy(text.begin(), text.end(), at_); }
  // The bound given to to_chars is the longest number, not the real end of the buffer; LongestLine
  // has to leave that room.
  void Number(std::int64_t value) { at_ = std::to_chars(at_, at_ + kLongestNumber, value).ptr; }
  void Field(std::string_view name, std::int64_t value) {
    // A zero is left out altogether, and ParseRebus in turn refuses a field written as 0.
    if (value == 0) return;
    Put(' ');
    Put(name);
    Put('=');
    Number(value);
  }
  // Takes six bits per continuation byte, the high ones first: U+00E9 becomes 0xC3 (0xC0 | 3) and
  // 0xA9 (0x80 | 0x29).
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

  // The lowest 64-bit value, a minus sign and 19 digits, takes 20 characters.
  static constexpr std::size_t kLongestNumber = 20;

 private:
  char* at_;
};

// The most a rebus line can take: the key, five numeric fields, every box four bytes, every
// help's box a number and a comma, the line ending.
std::size_t LongestLine(const RebusProgress& rebus) {
  // A blank, a name of up to 8 characters, the equals sign and the number: 30 in all.
  constexpr std::size_t kField = 1 + 8 + 1 + LineWriter::kLongestNumber;
  // Each 7 is the length of " boxes=" or " given=". With 3 boxes and 1 help this gives 16 + 150 +
  // 7 + 12 + 7 + 21 + 1 = 214 characters. A new field or a longer name must be added here, or the
  // writer runs past its room.
  return 16 + 5 * kField + 7 + 4 * rebus.boxes.letters.size() + 7 +
         (LineWriter::kLongestNumber + 1) * rebus.boxes.given.size() + 1;
}

void AppendNumber(std::string& out, std::int64_t value) {
  char digits[LineWriter::kLongestNumber];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

void AppendRebus(std::string& out, RebusKey key, const RebusProgress& rebus) {
  static constexpr char kHex[] = "0123456789abcdef";
  const std::size_t start = out.size();
  out.resize(start + LongestLine(rebus));
  // The pointer is taken after the resize, which may move the string's storage.
  LineWriter line(out.data() + start);
  // Sixteen digits, highest first and with leading zeros, as ParseKey demands exactly that many.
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
  // Cuts off the room the line did not need.
  out.resize(static_cast<std::size_t>(line.at() - out.data()));
}

// Plain decimal digits only, no sign, within the type.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  // The largest signed 64-bit value has 19 digits. Leading zeros count towards the 19 but are
  // otherwise accepted.
  if (text.empty() || text.size() > 19) return std::nullopt;
  constexpr Number kLargest = std::numeric_limits<Number>::max();
  Number value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const Number digit = c - '0';
    // Tested before multiplying, so the value never overflows. For a 32-bit int, 214748364
    // followed by 7 passes, while followed by 8 it exceeds (2147483647 - 8) / 10 = 214748363 and
    // is refused.
    if (value > (kLargest - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

std::optional<RebusKey> ParseKey(std::string_view text) {
  // Shorter keys are not padded, and upper-case digits are refused below.
  if (text.size() != 16) return std::nullopt;
  RebusKey key = 0;
  for (const char c : text) {
    int digit = 0;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else {
      return std::nullopt;
    }
    key = key << 4 | static_cast<RebusKey>(digit);
  }
  return key;
}

// Strict UTF-8: the shortest form, no surrogates, nothing past U+10FFFF.
bool ParseBoxes(std::string_view text, std::u32string& letters) {
  // Sized at once: every byte but the continuation bytes starts a box.
  const auto boxes = static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
  // An empty value is refused too: a rebus without boxes has no such field.
  if (boxes == 0 || boxes > kMostBoxes) return false;
  letters.resize(boxes);
  std::size_t box = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead == kEmptyBox) {
      // Cannot clash with a letter, since MayBeBoxLetter refuses the mark itself.
      letters[box++] = U'\0';
      ++i;
      continue;
    }
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    // A stray continuation byte has length 0. Checking the length against the text here keeps the
    // loop below within it.
    if (length == 0 || i + length > text.size()) return false;
    char32_t c = length == 1   ? lead
                 : length == 2 ? lead & 0x1F
                 : length == 3 ? lead & 0x0F
                               : lead & 0x07;
    for (std::size_t k = 1; k < length; ++k) {
      const auto follow = static_cast<unsigned char>(text[i + k]);
      if ((follow & 0xC0) != 0x80) return false;
      c = c << 6 | (follow & 0x3F);
    }
    // Indexed by length, the least character that needs that many bytes. The bytes 0xC0 0xAF
    // decode to 0x2F, below 0x80, so that overlong form is refused.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kLeast[length] || !MayBeBoxLetter(c)) return false;
    letters[box++] = c;
    i += length;
  }
  return true;
}

std::optional<std::vector<int>> ParseGiven(std::string_view text, std::size_t boxes) {
  std::vector<int> given;
  // One number more than there are commas: "1,4,9" has two commas and three numbers.
  given.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1);
  for (;;) {
    const std::size_t comma = text.find(',');
    const auto box = ParseNumber<int>(text.substr(0, comma));
    // With no boxes every number is refused, so helps cannot stand without boxes.
    if (!box || static_cast<std::size_t>(*box) >= boxes) return std::nullopt;
    // Ascending, each once: the order the program writes.
    if (!given.empty() && *box <= given.back()) return std::nullopt;
    given.push_back(*box);
    if (comma == std::string_view::npos) return given;
    // After a trailing comma the text is now empty, which ParseNumber refuses on the next turn.
    text.remove_prefix(comma + 1);
  }
}

// One rebus line: the key, then the fields in their order, each at most once.
bool ParseRebus(std::string_view line, RebusKey& key, RebusProgress& rebus) {
  const std::size_t space = line.find(' ');
  const auto parsed_key = ParseKey(line.substr(0, space));
  if (!parsed_key) return false;
  key = *parsed_key;
  // A blank after the key must be followed by a field.
  if (space != std::string_view::npos && space + 1 == line.size()) return false;
  line.remove_prefix(space == std::string_view::npos ? line.size() : space + 1);
  // The position in this list is the number tested as which below.
  static constexpr std::string_view kFields[] = {"opened", "updated", "solved", "aids",
                                                 "shown",  "boxes",   "given"};
  std::size_t next_field = 0;
  std::string_view given_text;
  while (!line.empty()) {
    const std::size_t end = line.find(' ');
    const std::string_view field = line.substr(0, end);
    line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
    if (end != std::string_view::npos && line.empty()) return false;  // a trailing blank
    const std::size_t equals = field.find('=');
    if (equals == std::string_view::npos) return false;
    const std::string_view name = field.substr(0, equals);
    const std::string_view value = field.substr(equals + 1);
    while (next_field < std::size(kFields) && kFields[next_field] != name) ++next_field;
    // The search only moves forward, so an unknown, repeated or misplaced name ends here. After
    // "solved", a second "opened" is sought from "aids" on and not found.
    if (next_field == std::size(kFields)) return false;
    const std::size_t which = next_field++;
    if (which == 5) {
      if (!ParseBoxes(value, rebus.boxes.letters)) return false;
      continue;
    }
    if (which == 6) {
      // Kept until the loop is done, then checked against the number of boxes.
      given_text = value;
      continue;
    }
    // Written only when not zero.
    const auto number = ParseNumber<std::int64_t>(value);
    if (!number || *number == 0) return false;
    // Checked while still 64 bits wide, so the cast to int below loses nothing.
    if (which == 3 && *number > kMostAids) return false;
    // The null pointer holds the place of aids, which is an int and is set apart.
    std::int64_t* const moments[] = {&rebus.opened, &rebus.updated, &rebus.solved, nullptr,
                                     &rebus.shown};
    if (which == 3) {
      rebus.aids = static_cast<int>(*number);
    } else {
      *moments[which] = *number;
    }
  }
  if (rebus.aids != 0 && rebus.solved == 0) return false;
  // The second condition catches "given=" with nothing after it, which ParseGiven then refuses.
  if (!given_text.empty() || next_field == std::size(kFields)) {
    auto given = ParseGiven(given_text, rebus.boxes.letters.size());
    if (!given) return false;
    rebus.boxes.given = std::move(*given);
  }
  return true;
}

}  // namespace

// Holds the same limits as ParseBoxes and ParseGiven, except that no boxes at all are accepted
// here, provided there are no helps either.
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
  // A moment of 0 means not set, so aids above 0 need a solve that is not 0.
  return rebus.opened >= 0 && rebus.updated >= 0 && rebus.solved >= 0 && rebus.shown >= 0 &&
         rebus.aids >= 0 && rebus.aids <= kMostAids && (rebus.aids == 0 || rebus.solved != 0) &&
         IsKeepable(rebus.boxes);
}

namespace {

ReadProgress Damaged() { return {ReadProgress::Status::kDamaged, {}}; }

}  // namespace

std::string FormatProgress(const ProgressRecord& record) {
  std::string text;
  // Only an estimate to spare reallocations; the string still grows when the lines are longer.
  text.reserve(64 + record.size() * 96);
  text += kHeading;
  AppendNumber(text, kProgressFormatVersion);
  text += '\n';
  for (const auto& [key, rebus] : record) AppendRebus(text, key, rebus);
  text += kEnd;
  AppendNumber(text, static_cast<std::int64_t>(record.size()));
  text += '\n';
  return text;
}

ReadProgress ParseProgress(std::string_view text) {
  // Lines end in "\n", or "\r\n" after an editor's save; the last one too.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // The last line lacks its ending, as in a file cut short.
    if (end == std::string_view::npos) return Damaged();
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    text.remove_prefix(end + 1);
  }
  if (lines.empty() || !lines.front().starts_with(kHeading)) return Damaged();
  const auto version = ParseNumber<int>(lines.front().substr(kHeading.size()));
  if (!version || *version == 0) return Damaged();
  // Decided before any other line is looked at, since a later version may lay them out
  // differently.
  if (*version > kProgressFormatVersion) return {ReadProgress::Status::kNewer, {}};
  // The count at the end tells a whole file from one cut short.
  if (lines.size() < 2 || !lines.back().starts_with(kEnd)) return Damaged();
  const auto count = ParseNumber<std::size_t>(lines.back().substr(kEnd.size()));
  // The heading and the end line are not rebuses: five lines must end in "end 3". The size test
  // above keeps the subtraction from wrapping.
  if (!count || *count != lines.size() - 2) return Damaged();
  ReadProgress read;
  ProgressRecord& record = read.record;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    RebusKey key = 0;
    // Made anew for each line, so a field missing from this line reads as its default and not as
    // the previous rebus's value.
    RebusProgress rebus;
    if (!ParseRebus(lines[i], key, rebus)) return Damaged();
    // The program writes the keys in order: each goes at the end, at no search.
    if (record.empty() || std::prev(record.end())->first < key) {
      record.emplace_hint(record.end(), key, std::move(rebus));
      continue;
    }
    // Reached when the key is not above the last one, so it may be new or already present. The
    // rebus is passed without being moved, as Merge still needs it if the key was there.
    const auto [at, added] = record.try_emplace(key, rebus);
    if (!added) at->second = Merge(at->second, rebus);
  }
  return read;
}

}  // namespace player
