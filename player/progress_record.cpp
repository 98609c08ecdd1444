/*
 * Derives a rebus's key from its text, merges two accounts of progress and tallies outcomes.
 * Merging two records walks both in key order and hands each shared key to the single-rebus merge,
 * which picks moments with Earliest and boxes with WithHelpsOf. An outcome is not stored but
 * worked out by OutcomeOf from the solved and shown moments, so a merge can change it and the
 * tally must be counted from the merged result.
 */
#include "player/progress_record.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace player {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }

// The earlier of two moments, where 0 is never.
std::int64_t Earliest(std::int64_t a, std::int64_t b) {
  // Without these two checks the minimum would pick 0: Earliest(0, 50) has to be 50.
  if (a == 0) return b;
  if (b == 0) return a;
  return std::min(a, b);
}

// The boxes of one account, with the helps of the other added where both have the same boxes.
BoxesSnapshot WithHelpsOf(BoxesSnapshot kept, const BoxesSnapshot& other) {
  // With different box counts the indexes do not correspond, so the kept boxes stay untouched.
  if (other.letters.size() != kept.letters.size()) return kept;
  for (const int box : other.given) {
    if (box < 0 || box >= static_cast<int>(kept.letters.size())) continue;
    // The search needs given in ascending order, and inserting at its result keeps it so: box 3
    // goes into {2, 5} as {2, 3, 5}.
    const auto at = std::lower_bound(kept.given.begin(), kept.given.end(), box);
    if (at != kept.given.end() && *at == box) continue;
    kept.given.insert(at, box);
    kept.letters[static_cast<std::size_t>(box)] = other.letters[static_cast<std::size_t>(box)];
  }
  return kept;
}

}  // namespace

std::string NormalisedRebusText(std::string_view text) {
  std::string lines;
  lines.reserve(text.size());
  std::size_t line_start = 0;
  // Runs one past the end, so a last line without a line ending is closed too.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool end = i == text.size() || text[i] == '\n' || text[i] == '\r';
    if (!end) continue;
    std::string_view line = text.substr(line_start, i - line_start);
    while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
    while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
    lines.append(line);
    lines += '\n';
    // "\r\n" is one ending; counted as two it would add an empty line and change the key.
    if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
    line_start = i + 1;
  }
  // Only the blank lines around the text go; the lines between keep their places.
  const std::size_t first = lines.find_first_not_of('\n');
  if (first == std::string::npos) return {};
  std::size_t line_begin = lines.rfind('\n', first);
  line_begin = line_begin == std::string::npos ? 0 : line_begin + 1;
  const std::size_t last = lines.find_last_not_of('\n');
  // Leaves off the final newline as well: "\n ab \r\n\r\ncd\n" becomes "ab\n\ncd".
  return lines.substr(line_begin, last + 1 - line_begin);
}

RebusKey KeyOfRebus(std::string_view puzzle, std::string_view solution) {
  constexpr std::uint64_t kOffset = 14695981039346656037ull;
  constexpr std::uint64_t kPrime = 1099511628211ull;
  std::uint64_t hash = kOffset;
  const auto add = [&hash](std::string_view bytes) {
    for (const char c : bytes) {
      // Where char is signed, a byte above 127 would otherwise extend its sign into the upper bits
      // and give another key.
      hash ^= static_cast<unsigned char>(c);
      hash *= kPrime;
    }
  };
  add(NormalisedRebusText(puzzle));
  // The explicit length matters: built from the literal alone, the view would be empty and "ab"
  // with "c" would hash like "a" with "bc".
  add(std::string_view("\0", 1));
  add(NormalisedRebusText(solution));
  return hash;
}

Outcome OutcomeOf(const RebusProgress& rebus) {
  // Shown and solved in the same second: the showing counts, as the cautious reading.
  if (rebus.solved != 0 && (rebus.shown == 0 || rebus.solved < rebus.shown)) {
    return Outcome::kSolved;
  }
  return rebus.shown != 0 ? Outcome::kShown : Outcome::kUnfinished;
}

RebusProgress Merge(RebusProgress mine, RebusProgress theirs) {
  RebusProgress merged;
  merged.opened = Earliest(mine.opened, theirs.opened);
  merged.shown = Earliest(mine.shown, theirs.shown);
  merged.solved = Earliest(mine.solved, theirs.solved);
  if (merged.solved != 0) {
    // On equal moments the fewer aids count; otherwise they follow the earlier solve: 50 with 3
    // aids against 40 with 1 gives 1.
    const bool both = mine.solved == theirs.solved;
    merged.aids = both                           ? std::min(mine.aids, theirs.aids)
                  : merged.solved == mine.solved ? mine.aids
                                                 : theirs.aids;
  }
  const bool mine_later = mine.updated >= theirs.updated;
  merged.updated = std::max(mine.updated, theirs.updated);
  merged.number = mine_later ? (mine.number != 0 ? mine.number : theirs.number)
                             : (theirs.number != 0 ? theirs.number : mine.number);
  merged.boxes = mine_later ? WithHelpsOf(std::move(mine.boxes), theirs.boxes)
                            : WithHelpsOf(std::move(theirs.boxes), mine.boxes);
  return merged;
}

ProgressRecord Merge(ProgressRecord mine, ProgressRecord theirs) {
  // Both in key order: one walk through each.
  std::vector<ProgressRecord::value_type> merged;
  merged.reserve(mine.size() + theirs.size());
  auto my = mine.begin();
  auto their = theirs.begin();
  while (my != mine.end() || their != theirs.end()) {
    // The end checks come first, so neither iterator is read past its end. Keys {1, 3} and {3, 4}
    // give 1, a merged 3, then 4.
    if (their == theirs.end() || (my != mine.end() && my->first < their->first)) {
      merged.push_back(std::move(*my++));
    } else if (my == mine.end() || their->first < my->first) {
      merged.push_back(std::move(*their++));
    } else {
      merged.emplace_back(my->first, Merge(std::move(my->second), std::move(their->second)));
      ++my;
      ++their;
    }
  }
  return ProgressRecord(std::move(merged));
}

void CountIn(Tally& tally, const RebusProgress& rebus) {
  switch (OutcomeOf(rebus)) {
    case Outcome::kSolved:
      ++tally.solved;
      if (rebus.aids > 0) ++tally.solved_with_aids;
      break;
    case Outcome::kShown:
      ++tally.shown;
      break;
    case Outcome::kUnfinished:
      break;
  }
}

Tally CountTally(const ProgressRecord& record) {
  Tally tally;
  for (const auto& [key, rebus] : record) CountIn(tally, rebus);
  return tally;
}

}  // namespace player
