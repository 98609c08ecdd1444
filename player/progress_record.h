#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "player/boxes_snapshot.h"
#include "player/flat_map.h"

namespace player {

// A rebus is known by its content, never by its number or file: the same rebus under another
// number is the same, an edited one is new.
using RebusKey = std::uint64_t;

// The text a key is made of: line endings as "\n", no blanks at either end of a line (a
// drawing moved sideways is the same rebus), no blank lines before the first or after the
// last line with something on it.
std::string NormalisedRebusText(std::string_view text);
// The key of a rebus from its decoded puzzle and solution (64-bit FNV-1a of both normalised
// texts, joined by a zero byte).
RebusKey KeyOfRebus(std::string_view puzzle, std::string_view solution);

// Everything remembered of one rebus. Moments are seconds since 1970 UTC; 0 is never.
struct RebusProgress {
  std::int64_t opened = 0;   // first opened
  std::int64_t updated = 0;  // the boxes last kept
  BoxesSnapshot boxes;       // as left, helps included
  std::int64_t shown = 0;    // the solution first shown in full
  std::int64_t solved = 0;   // first solved
  int aids = 0;              // the letters a help gave before that solve
  int number = 0;            // the data folder's file it was last found a copy of; 0: none

  bool operator==(const RebusProgress&) const = default;
};

enum class Outcome {
  kUnfinished,
  kSolved,  // solved before any showing of the solution
  kShown,   // the solution shown, and not solved before: typing it in later does not count
};
Outcome OutcomeOf(const RebusProgress& rebus);

// Ordered by key, so the same record always makes the same file.
using ProgressRecord = FlatMap<RebusKey, RebusProgress>;

// Two accounts of one rebus made one: the earliest first opening, solve and showing (the
// showing sticks, so a solve after it stays shown), the aids of the earliest solve; the boxes
// of the later update (mine on a tie), with every box either gave a help for; the number of
// that same account when it knows one, else the other's.
// Both taken by value: a caller done with them moves them in, and nothing is copied.
RebusProgress Merge(RebusProgress mine, RebusProgress theirs);
// Every rebus of both records, those of both merged.
ProgressRecord Merge(ProgressRecord mine, ProgressRecord theirs);

struct Tally {
  int solved = 0;            // distinct rebuses solved, with or without aids
  int solved_with_aids = 0;  // of those, the ones a help gave letters to
  int shown = 0;             // shown and not solved

  bool operator==(const Tally&) const = default;
};
// One rebus more in the tally.
void CountIn(Tally& tally, const RebusProgress& rebus);
Tally CountTally(const ProgressRecord& record);

}  // namespace player
