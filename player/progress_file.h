#pragma once

#include <string>
#include <string_view>

#include "player/progress_record.h"

namespace player {

// The version this program writes and reads; docs/progress-format.md describes it.
inline constexpr int kProgressFormatVersion = 1;
// More boxes than any rebus has, and so more aids than any rebus takes.
inline constexpr int kMostKeptBoxes = 4096;

// What the file can hold: at most a few thousand boxes, each empty or a printable character
// other than "_", "," and "="; the helps' boxes ascending, among them; no negative moment or
// count, and aids only with a solve. Anything else is not to be put in the record.
bool IsKeepable(const BoxesSnapshot& boxes);
bool IsKeepable(const RebusProgress& rebus);

// The record as the text of its file; every rebus in it must be keepable.
std::string FormatProgress(const ProgressRecord& record);

struct ReadProgress {
  enum class Status {
    kRead,     // the record is the file's
    kDamaged,  // not a record file of any version, or broken somewhere: the record is empty
    kNewer,    // written by a later version of the program, to be left alone: empty too
  };
  Status status = Status::kRead;
  ProgressRecord record;
};

// Reads any content at all without failing; a rebus listed twice is merged.
ReadProgress ParseProgress(std::string_view text);

}  // namespace player
