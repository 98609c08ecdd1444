#include <algorithm>
#include <charconv>
#include <string>

#include "player/progress_file.h"
#include "player/progress_lines.h"
#include "rebus/utf8.h"

// The record file's writer, and what it may hold.
namespace player {
namespace progress_lines {
namespace {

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
  // Most boxes hold a plain letter, written here without a call.
  void Utf8(char32_t c) {
    if (c < 0x80) {
      Put(static_cast<char>(c));
    } else {
      at_ = rebus::PutUtf8(at_, c);
    }
  }

  static constexpr std::size_t kLongestNumber = 20;

 private:
  char* at_;
};

}  // namespace

// The key, six numeric fields, every box four bytes, every help's box a number and a comma,
// the line ending.
std::size_t LongestLine(const RebusProgress& rebus) {
  constexpr std::size_t kField = 1 + 8 + 1 + LineWriter::kLongestNumber;
  return 16 + 6 * kField + 7 + 4 * rebus.boxes.letters.size() + 7 +
         (LineWriter::kLongestNumber + 1) * rebus.boxes.given.size() + 1;
}

void AppendNumber(std::string& out, std::int64_t value) {
  char digits[LineWriter::kLongestNumber];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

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
  line.Field("number", rebus.number);
  line.Put('\n');
  return line.at();
}

void AppendEnd(std::string& out, std::size_t count) {
  out += kEnd;
  AppendNumber(out, static_cast<std::int64_t>(count));
  out += '\n';
}

}  // namespace progress_lines

using namespace progress_lines;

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
         rebus.number >= 0 && rebus.number <= kLastNumber && IsKeepable(rebus.boxes);
}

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
  AppendEnd(text, record.size());
  return text;
}

}  // namespace player
