#include "generator/reader.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>

#include "generator/conventions.h"
#include "generator/letters.h"

namespace rebus {
namespace {

// Beyond these the puzzle is no rebus anyone could read, and the search says it stopped.
constexpr std::size_t kMaxPlans = 4096;
constexpr std::size_t kMaxAlternatives = 256;
constexpr std::uint64_t kMaxSteps = 2'000'000;

// One way to read a piece of the drawing.
struct Alternative {
  std::string letters;
  std::string shown;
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
  std::size_t i = 0;
  while (i < line.size()) {
    std::size_t start = i;
    char32_t c = NextCodePoint(line, i);
    if (IsBlank(c)) {
      in_group = false;
      continue;
    }
    if (!in_group) groups.emplace_back();
    in_group = true;
    Group& group = groups.back();
    TokenKind kind;
    std::string piece, shown;
    if (char folded = FoldCodePoint(c)) {
      if (folded == 1) continue;
      kind = TokenKind::kLetters;
      piece = std::string(1, folded);
      shown = UpperCase(line.substr(start, i - start));
    } else if (c >= '0' && c <= '9') {
      kind = TokenKind::kDigits;
      piece = std::string(1, static_cast<char>(c));
    } else {
      std::string_view sign = line.substr(start, i - start);
      if (SignWordOf(sign).empty()) return std::nullopt;
      group.push_back({TokenKind::kSign, std::string(sign), {}});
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

// Every way to read a token.
std::vector<Alternative> TokenAlternatives(const Token& token, bool letter_names) {
  switch (token.kind) {
    case TokenKind::kSign: {
      return {{std::string(SignWordOf(token.text)), std::string(SignShownOf(token.text))}};
    }
    case TokenKind::kDigits: {
      std::vector<Alternative> out;
      for (auto word : NumberWordsOf(token.text))
        out.push_back({std::string(word), std::string(word)});
      return out;
    }
    case TokenKind::kLetters:
      break;
  }
  if (token.text.size() == 1) {
    if (!letter_names) return {{token.text, token.shown}};
    std::string name(LetterNameOf(token.text[0]));
    return {{name, name}};
  }
  std::vector<Alternative> out = {{token.text, token.shown}};
  if (RepeatsOneLetter(token.text)) {
    // "Three D" is read with the letter as drawn or by its name: TRE D, TRE DI.
    std::vector<std::string> letter_readings = {std::string(1, token.text[0])};
    auto name = LetterNameOf(token.text[0]);
    if (name.size() > 1) letter_readings.emplace_back(name);
    for (auto word : NumberWordsOf(std::to_string(token.text.size())))
      for (const auto& letter : letter_readings)
        out.push_back({std::string(word) + letter, std::string(word) + " " + letter});
  }
  return out;
}

// Every way to read a group: each token's readings, one after another.
std::vector<Alternative> GroupAlternatives(const Group& group, bool letter_names) {
  std::vector<Alternative> out = {{}};
  for (const Token& token : group) {
    std::vector<Alternative> next;
    for (const auto& head : out)
      for (const auto& tail : TokenAlternatives(token, letter_names)) {
        if (next.size() >= kMaxAlternatives) break;
        next.push_back({head.letters + tail.letters,
                        head.shown.empty() ? tail.shown : head.shown + " " + tail.shown});
      }
    out = std::move(next);
  }
  return out;
}

bool SameGroup(const Group& a, const Group& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](auto& x, auto& y) {
           return x.kind == y.kind && x.text == y.text;
         });
}

// One choice among readings, with what stands before it when shown.
struct Slot {
  std::string before;
  std::vector<Alternative> alternatives;
};
using Plan = std::vector<Slot>;

// The ways to read one line: each Y X Y triple of groups may be read "X tra Y" or as drawn.
void LineReadings(const Line& line, bool letter_names, std::size_t at, std::vector<Slot>& so_far,
                  std::vector<std::vector<Slot>>& out) {
  if (out.size() >= kMaxPlans) return;
  if (at == line.size()) {
    out.push_back(so_far);
    return;
  }
  const std::string before = at == 0 ? "" : " ";
  so_far.push_back({before, GroupAlternatives(line[at], letter_names)});
  LineReadings(line, letter_names, at + 1, so_far, out);
  so_far.pop_back();
  if (at + 2 < line.size() && SameGroup(line[at], line[at + 2]) &&
      !SameGroup(line[at], line[at + 1])) {
    Slot between{before, {}};
    for (const auto& x : GroupAlternatives(line[at + 1], letter_names))
      for (const auto& y : GroupAlternatives(line[at], letter_names))
        for (auto word : BetweenWords())
          if (between.alternatives.size() < kMaxAlternatives)
            between.alternatives.push_back({x.letters + std::string(word) + y.letters,
                                            x.shown + " " + std::string(word) + " " + y.shown});
    so_far.push_back(std::move(between));
    LineReadings(line, letter_names, at + 3, so_far, out);
    so_far.pop_back();
  }
}

// How two neighbouring lines are joined: the lower one simply follows, or is read under the
// upper one ("X su Y"), or the pair is read upside down ("Y sotto X").
enum class Joint { kFollows, kOver, kUnder };

struct Search {
  const std::vector<int>& word_lengths;
  const WordCheck& word_check;
  std::size_t max_readings;
  std::vector<std::size_t> word_ends;
  std::size_t total = 0;
  std::uint64_t steps = 0;
  Readings result;
  std::unordered_map<std::string, std::size_t> found;

  bool Stopped() const { return !result.complete; }

  // Checks every word that letters now complete, from word `checked` on.
  bool WordsHold(const std::string& letters, std::size_t& checked) const {
    while (checked < word_ends.size() && word_ends[checked] <= letters.size()) {
      std::size_t begin = checked == 0 ? 0 : word_ends[checked - 1];
      if (!word_check(std::string_view(letters).substr(begin, word_ends[checked] - begin), checked))
        return false;
      ++checked;
    }
    return true;
  }

  void Walk(const Plan& plan, std::size_t at, std::string& letters, std::string& shown,
            std::size_t checked) {
    if (Stopped()) return;
    if (++steps > kMaxSteps) {
      result.complete = false;
      return;
    }
    if (at == plan.size()) {
      if (letters.size() != total) return;
      auto [it, fresh] = found.try_emplace(letters, result.fitting.size());
      if (!fresh) {
        ++result.fitting[it->second].derivations;
        return;
      }
      if (result.fitting.size() == max_readings) {
        found.erase(it);
        result.complete = false;
        return;
      }
      result.fitting.push_back({letters, shown, 1});
      return;
    }
    for (const auto& alternative : plan[at].alternatives) {
      if (letters.size() + alternative.letters.size() > total) continue;
      std::size_t letters_size = letters.size(), shown_size = shown.size();
      letters += alternative.letters;
      shown += plan[at].before;
      shown += alternative.shown;
      std::size_t now_checked = checked;
      if (WordsHold(letters, now_checked)) Walk(plan, at + 1, letters, shown, now_checked);
      letters.resize(letters_size);
      shown.resize(shown_size);
      if (Stopped()) return;
    }
  }
};

// Every arrangement of the lines: joints between neighbours, a "sotto" pair standing alone.
void Arrangements(std::size_t lines, std::vector<Joint>& so_far,
                  std::vector<std::vector<Joint>>& out) {
  if (out.size() >= kMaxPlans) return;
  if (so_far.size() + 1 >= lines) {
    out.push_back(so_far);
    return;
  }
  for (Joint joint : {Joint::kFollows, Joint::kOver, Joint::kUnder}) {
    if (joint == Joint::kUnder && !so_far.empty() && so_far.back() != Joint::kFollows) continue;
    if (joint != Joint::kFollows && !so_far.empty() && so_far.back() == Joint::kUnder) continue;
    so_far.push_back(joint);
    Arrangements(lines, so_far, out);
    so_far.pop_back();
  }
}

}  // namespace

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

Readings ReadPuzzle(std::string_view puzzle, const std::vector<int>& word_lengths,
                    const WordCheck& word_check, std::size_t max_readings) {
  Search search{word_lengths, word_check, std::max<std::size_t>(max_readings, 1), {}, 0, 0, {}, {}};
  for (int length : word_lengths) {
    if (length <= 0) return {};
    search.total += static_cast<std::size_t>(length);
    search.word_ends.push_back(search.total);
  }
  if (search.total == 0) return {};

  std::vector<Line> lines;
  std::size_t begin = 0;
  while (begin <= puzzle.size()) {
    std::size_t end = std::min(puzzle.find('\n', begin), puzzle.size());
    auto line = Tokenize(puzzle.substr(begin, end - begin));
    if (!line) return {};
    if (!line->empty()) lines.push_back(std::move(*line));
    begin = end + 1;
  }
  if (lines.empty()) return {};

  // Lone letters are all read as drawn or all by their names; the names only count as another
  // reading when some lone letter is not a vowel, whose name is itself.
  bool names_differ = false, all_named = true;
  for (const auto& line : lines)
    for (const auto& group : line)
      for (const auto& token : group)
        if (token.kind == TokenKind::kLetters && token.text.size() == 1) {
          auto name = LetterNameOf(token.text[0]);
          if (name.empty()) all_named = false;
          if (name.size() > 1) names_differ = true;
        }

  std::vector<std::vector<Joint>> arrangements;
  std::vector<Joint> joints;
  Arrangements(lines.size(), joints, arrangements);

  for (bool letter_names : {false, true}) {
    if (letter_names && !(all_named && names_differ)) break;
    std::vector<std::vector<std::vector<Slot>>> line_readings(lines.size());
    for (std::size_t l = 0; l < lines.size(); ++l) {
      std::vector<Slot> so_far;
      LineReadings(lines[l], letter_names, 0, so_far, line_readings[l]);
    }
    for (const auto& arrangement : arrangements) {
      // The lines in reading order, each with the slot of the words that join it to the
      // line before, if any.
      std::vector<std::pair<std::size_t, std::optional<Slot>>> order;
      auto joint_words = [](std::span<const std::string_view> words) {
        Slot slot{" ", {}};
        for (auto word : words) slot.alternatives.push_back({std::string(word), std::string(word)});
        return slot;
      };
      static constexpr std::string_view kUnder[] = {kUnderWord};
      for (std::size_t l = 0; l < lines.size(); ++l) {
        std::optional<Slot> joint;
        if (l > 0 && arrangement[l - 1] == Joint::kOver) joint = joint_words(OverWords());
        if (l + 1 < lines.size() && arrangement[l] == Joint::kUnder) {
          order.push_back({l + 1, std::nullopt});
          order.push_back({l, joint_words(kUnder)});
          ++l;
          continue;
        }
        order.push_back({l, std::move(joint)});
      }
      // Every choice of how each line reads, walked as soon as it is made.
      std::vector<std::size_t> pick(order.size(), 0);
      while (!search.Stopped()) {
        Plan plan;
        for (std::size_t k = 0; k < order.size(); ++k) {
          if (order[k].second) plan.push_back(*order[k].second);
          const auto& slots = line_readings[order[k].first][pick[k]];
          for (std::size_t s = 0; s < slots.size(); ++s) {
            plan.push_back(slots[s]);
            if (s == 0 && k > 0) plan.back().before = order[k].second ? " " : " · ";
          }
        }
        std::string letters, shown;
        search.Walk(plan, 0, letters, shown, 0);
        std::size_t k = 0;
        while (k < order.size() && ++pick[k] == line_readings[order[k].first].size()) pick[k++] = 0;
        if (k == order.size()) break;
      }
    }
  }
  return search.result;
}

std::string ReadingOfSolution(std::string_view puzzle, std::string_view solution) {
  std::vector<int> lengths = WordLengths(solution);
  if (lengths.empty()) return {};
  std::string letters = FoldLetters(solution);
  std::vector<std::string> words;
  std::size_t at = 0;
  for (int length : lengths) {
    words.push_back(letters.substr(at, static_cast<std::size_t>(length)));
    at += static_cast<std::size_t>(length);
  }
  Readings readings = ReadPuzzle(
      puzzle, lengths,
      [&](std::string_view word, std::size_t index) { return word == words[index]; }, 2);
  if (!readings.complete || readings.fitting.size() != 1 || readings.fitting[0].derivations != 1)
    return {};
  return readings.fitting[0].shown;
}

}  // namespace rebus
