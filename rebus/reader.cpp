#include "rebus/reader.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>

#include "rebus/conventions.h"
#include "rebus/letters.h"
#include "rebus/spelling.h"
#include "rebus/utf8.h"

namespace rebus {
namespace {

// Beyond these the puzzle is no rebus anyone could read, and the search says it stopped. Every
// reading built, of a group or of the whole, is a step.
constexpr std::size_t kMaxAlternatives = 256;
// More letters than any rebus has; the search goes one call deeper for each group.
constexpr std::size_t kMaxLetters = 400;
constexpr std::uint64_t kMaxSteps = 2'000'000;

// One way to read a piece of the drawing.
struct Alternative {
  std::string letters;
  std::string shown;
  DeviceUses devices;
  std::size_t plain = 0;  // letters read as drawn
};

enum class TokenKind { kLetters, kDigits, kSign };

struct Token {
  TokenKind kind;
  std::string text;   // folded letters, digits, or the sign as drawn
  std::string shown;  // letters as drawn, accents kept, in upper case
};

using Group = std::vector<Token>;
using Line = std::vector<Group>;

// Splits a line into groups apart by blanks and each group into tokens; nothing when the
// line holds something the conventions do not read.
std::optional<Line> Tokenize(std::string_view line) {
  Line groups;
  bool in_group = false;
  for (const char32_t c : ToCodePoints(line)) {
    if (IsBlank(c)) {
      in_group = false;
      continue;
    }
    if (!in_group) groups.emplace_back();
    in_group = true;
    Group& group = groups.back();
    TokenKind kind;
    std::string piece, shown;
    if (c == 0xb0 || c == 0xba || c == 0xaa) {
      // An ordinal's mark belongs to the digits just before it, and means nothing elsewhere.
      if (group.empty() || group.back().kind != TokenKind::kDigits ||
          !std::isdigit(static_cast<unsigned char>(group.back().text.back())))
        return std::nullopt;
      group.back().text += c == 0xaa ? kFeminineMark : kMasculineMark;
      continue;
    }
    if (char folded = FoldCodePoint(c)) {
      if (folded == 1) continue;
      kind = TokenKind::kLetters;
      piece = std::string(1, folded);
      shown = ToUtf8(std::u32string(1, UpperLetter(c)));
    } else if (c >= '0' && c <= '9') {
      kind = TokenKind::kDigits;
      piece = std::string(1, static_cast<char>(c));
    } else {
      std::string sign = ToUtf8(std::u32string(1, c));
      if (SignWordOf(sign).empty()) return std::nullopt;
      group.push_back({TokenKind::kSign, std::move(sign), {}});
      continue;
    }
    if (!group.empty() && group.back().kind == kind) {
      group.back().text += piece;
      group.back().shown += shown;
    } else {
      group.push_back({kind, piece, shown});
    }
  }
  return groups;
}

bool RepeatsOneLetter(const std::string& letters) {
  return letters.size() >= 2 &&
         std::all_of(letters.begin(), letters.end(), [&](char c) { return c == letters[0]; });
}

// A device read the way the conventions list first, or, when `second`, another way.
DeviceUses Used(Device device, bool second) {
  DeviceUses uses = DeviceUses::Of(device);
  uses.second_readings = second ? 1 : 0;
  return uses;
}

// Every way to read a token.
std::vector<Alternative> TokenAlternatives(const Token& token, bool letter_names) {
  switch (token.kind) {
    case TokenKind::kSign: {
      std::vector<Alternative> out;
      for (const auto& sign : SignWords())
        if (sign.sign == token.text)
          out.push_back(
              {std::string(sign.word), std::string(sign.written), Used(sign.device, !out.empty())});
      return out;
    }
    case TokenKind::kDigits: {
      std::vector<Alternative> out;
      for (auto word : NumberWordsOf(token.text))
        out.push_back({std::string(word), std::string(word), Used(Device::kNumber, !out.empty())});
      return out;
    }
    case TokenKind::kLetters:
      break;
  }
  if (token.text.size() == 1) {
    if (!letter_names) return {{token.text, token.shown, {}, 1}};
    std::string name(LetterNameOf(token.text[0]));
    // A vowel's name is the vowel: nothing to apply.
    if (name.size() == 1) return {{name, name, {}, 1}};
    return {{name, name, DeviceUses::Of(Device::kLetterName)}};
  }
  std::vector<Alternative> out = {{token.text, token.shown, {}, token.text.size()}};
  if (RepeatsOneLetter(token.text)) {
    // "Three D" is read with the letter as drawn or by its name: TRE D, TRE DI.
    std::vector<std::string> letter_readings = {std::string(1, token.text[0])};
    auto name = LetterNameOf(token.text[0]);
    if (name.size() > 1) letter_readings.emplace_back(name);
    for (auto word : NumberWordsOf(std::to_string(token.text.size())))
      for (const auto& letter : letter_readings)
        out.push_back({std::string(word) + letter, std::string(word) + " " + letter,
                       Used(Device::kCount, letter.size() > 1)});
  }
  return out;
}

bool SameGroup(const Group& a, const Group& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](auto& x, auto& y) {
           return x.kind == y.kind && x.text == y.text;
         });
}

// After a line is read: the boundary before another line, or, inside a "sotto" pair, the
// upper line still to read.
struct After {
  enum Kind { kBoundary, kSottoThenUpper, kBoundaryAfterPair } kind;
  std::size_t line;  // the next line to read
};

class Search {
 public:
  Search(const std::vector<Line>& lines, const std::vector<int>& word_lengths,
         const WordCheck& word_check, std::size_t max_readings)
      : lines_(lines),
        word_check_(word_check),
        max_readings_(std::max<std::size_t>(max_readings, 1)) {
    for (int length : word_lengths) {
      total_ += static_cast<std::size_t>(length);
      word_ends_.push_back(total_);
    }
  }

  // Reads every line, lone letters as drawn or by their names.
  void Run(bool letter_names) {
    alternatives_.assign(lines_.size(), {});
    for (std::size_t l = 0; l < lines_.size() && !Stopped(); ++l)
      for (const Group& group : lines_[l])
        alternatives_[l].push_back(GroupAlternatives(group, letter_names));
    if (!Stopped()) Boundary(0, false);
  }

  Readings Result() && { return std::move(result_); }

 private:
  bool Stopped() const { return !result_.complete; }

  bool Step() {
    if (++steps_ > kMaxSteps) result_.complete = false;
    return !Stopped();
  }

  // Every way to read a group: each token's readings, one after another.
  std::vector<Alternative> GroupAlternatives(const Group& group, bool letter_names) {
    std::vector<Alternative> out = {{}};
    for (const Token& token : group) {
      std::vector<Alternative> next;
      const auto tails = TokenAlternatives(token, letter_names);
      for (const auto& head : out)
        for (const auto& tail : tails) {
          if (next.size() == kMaxAlternatives || !Step()) {
            result_.complete = false;
            return next;
          }
          next.push_back({head.letters + tail.letters,
                          head.shown.empty() ? tail.shown : head.shown + " " + tail.shown,
                          head.devices + tail.devices, head.plain + tail.plain});
        }
      out = std::move(next);
    }
    return out;
  }

  // Checks every word that the letters now complete, from word `checked` on.
  bool WordsHold(std::size_t& checked) const {
    while (checked < word_ends_.size() && word_ends_[checked] <= letters_.size()) {
      const std::size_t begin = checked == 0 ? 0 : word_ends_[checked - 1];
      if (!word_check_(std::string_view(letters_).substr(begin, word_ends_[checked] - begin),
                       checked))
        return false;
      ++checked;
    }
    return true;
  }

  // Adds a piece to the reading and goes on with `next` while it can still fit.
  template <typename Next>
  void With(const Alternative& piece, std::string_view joiner, Next&& next, bool moved = false) {
    if (!Step() || letters_.size() + piece.letters.size() > total_) return;
    const std::size_t letters_size = letters_.size(), shown_size = shown_.size(),
                      checked = checked_, plain = plain_, moved_plain = moved_plain_;
    letters_ += piece.letters;
    shown_ += joiner;
    shown_ += piece.shown;
    devices_ += piece.devices;
    plain_ += piece.plain;
    if (moved) moved_plain_ += piece.plain;
    if (WordsHold(checked_)) next();
    letters_.resize(letters_size);
    shown_.resize(shown_size);
    checked_ = checked;
    devices_ -= piece.devices;
    plain_ = plain;
    moved_plain_ = moved_plain;
  }

  // A device word the layout stands for: TRA, SU, SOTTO; `second` for FRA, SOPRA, SOTTO.
  static Alternative Word(std::string_view word, Device device, bool second) {
    return {std::string(word), std::string(word), Used(device, second)};
  }

  void Finish() {
    if (letters_.size() != total_) return;
    auto [it, fresh] = found_.try_emplace(letters_, result_.fitting.size());
    if (!fresh) {
      ++result_.fitting[it->second].derivations;
    } else if (result_.fitting.size() == max_readings_) {
      found_.erase(it);
      result_.complete = false;
    } else {
      result_.fitting.push_back({letters_, shown_, 1, devices_, plain_, moved_plain_});
    }
  }

  // Before line `line`: how it joins the one above. It may follow, or be read under it ("X su
  // Y"), or it and the line below may be read upside down ("Y sotto X"), a pair standing
  // alone, which the line after it simply follows.
  void Boundary(std::size_t line, bool after_pair) {
    if (line == lines_.size()) return Finish();
    const std::string_view joiner = line == 0 ? "" : " · ";
    ReadLine(line, 0, {After::kBoundary, line + 1}, joiner);
    if (line > 0 && !after_pair)
      for (auto word : OverWords())
        With(Word(word, Device::kOver, word != OverWords()[0]), " ", [&] {
          ReadLine(line, 0, {After::kBoundary, line + 1}, " ");
        });
    if (line + 1 < lines_.size()) ReadLine(line + 1, 0, {After::kSottoThenUpper, line}, joiner);
  }

  // Reads line `line` from group `group` on, each Y X Y triple "X tra Y" or as drawn.
  void ReadLine(std::size_t line, std::size_t group, After after, std::string_view joiner) {
    if (Stopped()) return;
    const Line& groups = lines_[line];
    if (group == groups.size()) {
      switch (after.kind) {
        case After::kBoundary:
          return Boundary(after.line, false);
        case After::kSottoThenUpper:
          return With(Word(kUnderWord, Device::kOver, true), " ", [&] {
            ReadLine(after.line, 0, {After::kBoundaryAfterPair, after.line + 2}, " ");
          });
        case After::kBoundaryAfterPair:
          return Boundary(after.line, true);
      }
    }
    const auto& here = alternatives_[line];
    for (const auto& alternative : here[group])
      With(alternative, joiner, [&] { ReadLine(line, group + 1, after, " "); });
    if (group + 2 < groups.size() && SameGroup(groups[group], groups[group + 2]) &&
        !SameGroup(groups[group], groups[group + 1]))
      for (const auto& inner : here[group + 1])
        With(
            inner, joiner,
            [&] {
              for (auto word : BetweenWords())
                With(Word(word, Device::kBetween, word != BetweenWords()[0]), " ", [&] {
                  for (const auto& outer : here[group])
                    With(
                        outer, " ", [&] { ReadLine(line, group + 3, after, " "); }, true);
                });
            },
            true);
  }

  const std::vector<Line>& lines_;
  const WordCheck& word_check_;
  const std::size_t max_readings_;
  std::vector<std::size_t> word_ends_;
  std::size_t total_ = 0;
  std::uint64_t steps_ = 0;
  // Each line's groups, each with every way to read it.
  std::vector<std::vector<std::vector<Alternative>>> alternatives_;
  std::string letters_, shown_;
  std::size_t checked_ = 0;
  DeviceUses devices_;
  std::size_t plain_ = 0, moved_plain_ = 0;
  Readings result_;
  std::unordered_map<std::string, std::size_t> found_;
};

std::optional<std::vector<Line>> TokenizePuzzle(std::string_view puzzle) {
  std::vector<Line> lines;
  std::size_t begin = 0;
  while (begin <= puzzle.size()) {
    std::size_t end = std::min(puzzle.find('\n', begin), puzzle.size());
    auto line = Tokenize(puzzle.substr(begin, end - begin));
    if (!line) return std::nullopt;
    if (!line->empty()) lines.push_back(std::move(*line));
    begin = end + 1;
  }
  return lines;
}

}  // namespace

Readings ReadPuzzle(std::string_view puzzle, const std::vector<int>& word_lengths,
                    const WordCheck& word_check, std::size_t max_readings) {
  if (word_lengths.empty() ||
      std::any_of(word_lengths.begin(), word_lengths.end(), [](int n) { return n <= 0; }))
    return {};
  std::size_t total = 0;
  for (int length : word_lengths) total += static_cast<std::size_t>(length);
  if (total > kMaxLetters) return {{}, false};
  auto lines = TokenizePuzzle(puzzle);
  if (!lines || lines->empty()) return {};
  // Every group reads as one letter at least, so more groups than letters read as nothing;
  // this also bounds how deep the search goes.
  std::size_t groups = 0;
  for (const auto& line : *lines) groups += line.size();
  if (groups > total) return {};

  // Lone letters are all read as drawn or all by their names; the names only count as another
  // reading when some lone letter is not a vowel, whose name is itself.
  bool names_differ = false, all_named = true;
  for (const auto& line : *lines)
    for (const auto& group : line)
      for (const auto& token : group)
        if (token.kind == TokenKind::kLetters && token.text.size() == 1) {
          auto name = LetterNameOf(token.text[0]);
          if (name.empty()) all_named = false;
          if (name.size() > 1) names_differ = true;
        }

  Search search(*lines, word_lengths, word_check, max_readings);
  search.Run(false);
  if (all_named && names_differ) search.Run(true);
  return std::move(search).Result();
}

bool FollowsConventions(std::string_view puzzle) {
  bool any = false;
  std::size_t begin = 0;
  while (begin <= puzzle.size()) {
    std::size_t end = std::min(puzzle.find('\n', begin), puzzle.size());
    auto line = Tokenize(puzzle.substr(begin, end - begin));
    if (!line) return false;
    for (const auto& group : *line)
      for (const auto& token : group) {
        if (token.kind == TokenKind::kDigits && NumberWordsOf(token.text).empty()) return false;
        any = true;
      }
    begin = end + 1;
  }
  return any;
}

std::string ReadingOfSolution(std::string_view puzzle, std::string_view solution) {
  auto reading = SolutionReading(puzzle, solution);
  return reading ? reading->shown : std::string();
}

std::optional<Reading> SolutionReading(std::string_view puzzle, std::string_view solution) {
  std::vector<int> lengths = WordLengths(solution);
  if (lengths.empty()) return std::nullopt;
  const std::vector<std::string> words = WordsOf(FoldLetters(solution), lengths);
  Readings readings = ReadPuzzle(
      puzzle, lengths,
      [&](std::string_view word, std::size_t index) { return word == words[index]; }, 2);
  if (!readings.complete || readings.fitting.size() != 1 || readings.fitting[0].derivations != 1)
    return std::nullopt;
  return std::move(readings.fitting[0]);
}

}  // namespace rebus
