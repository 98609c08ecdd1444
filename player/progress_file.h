#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "player/progress_record.h"

namespace player {

// The version this program writes; docs/progress-format.md describes it. Version 2 added each
// rebus's number: a player of version 1, which would take that field for damage, sees a newer
// record and leaves it alone. This program reads both.
inline constexpr int kProgressFormatVersion = 2;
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
  // The text is exactly FormatProgress(record): no line ending "\r\n", no number with a 0
  // in front, every key once and in order. Such a text can be changed line by line.
  bool as_written = false;
};

// Reads any content at all without failing; a rebus listed twice is merged.
ReadProgress ParseProgress(std::string_view text);

// What the first frame needs of a record file, taken without keeping its rebuses: whether it
// reads, its tally, and whether its keys come each once and in order, so that one rebus's line
// can be looked up in the text alone (FindInProgress). as_written as ParseProgress gives it.
struct ScannedProgress {
  ReadProgress::Status status = ReadProgress::Status::kRead;
  Tally tally;
  bool in_order = false;
  bool as_written = false;
};
ScannedProgress ScanProgress(std::string_view text);

// The rebus's progress in a text ScanProgress found read and in order, or nothing when the
// record does not hold it.
std::optional<RebusProgress> FindInProgress(std::string_view text, RebusKey key);

// FormatProgress(record), made from written, the text of an earlier record written by
// FormatProgress (or read with as_written), when the two records differ in the rebuses
// changed only (ascending, each once): the other lines are copied, not formatted again.
std::string ReformatProgress(std::string_view written, const ProgressRecord& record,
                             std::span<const RebusKey> changed);

}  // namespace player
