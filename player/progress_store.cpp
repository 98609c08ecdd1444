#include "player/progress_store.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

#include "platform/atomic_file.h"
#include "platform/calendar.h"
#include "platform/data_folder.h"
#include "platform/failure.h"
#include "platform/file_lock.h"
#include "platform/move_aside.h"
#include "platform/whole_file.h"
#include "player/progress_file.h"
#include "player/progress_texts.h"

namespace player {
namespace {

// The name a damaged record is put aside under: progress.txt.damaged-20261216-213005.
std::string DamagedTag(std::int64_t now) {
  const platform::LocalTime at = platform::LocalTimeOf(now);
  char tag[64];
  std::snprintf(tag, sizeof tag, "damaged-%04d%02d%02d-%02d%02d%02d", at.year, at.month, at.day,
                at.hour, at.minute, at.second);
  return tag;
}

}  // namespace

ProgressStore::Clock ProgressStore::DefaultClock() { return platform::SecondsSinceEpoch; }

ProgressStore::ProgressStore(std::string folder, Clock clock)
    : folder_(std::move(folder)), clock_(std::move(clock)) {
  if (folder_.empty()) {
    Say(said_cannot_keep_, kCannotKeepStatus);
    return;
  }
  try {
    record_ = ReadDisk(false, true).value_or(ProgressRecord());
    // Whether the folder takes files is known now, not at the first save.
    platform::MakeFolders(folder_);
    const platform::FileLock lock(folder_ + kProgressLockName);
  } catch (const platform::Failure&) {
    // A damaged file that could not be moved aside stays as it is, and so does this record.
    Say(said_cannot_keep_, kCannotKeepStatus);
  }
}

ProgressStore ProgressStore::ForUser() {
  std::string folder;
  try {
    folder = platform::UserDataFolder();
  } catch (const platform::Failure&) {
    // No folder named: the store keeps nothing and says so.
  }
  return ProgressStore(std::move(folder));
}

std::optional<ProgressRecord> ProgressStore::ReadDisk(bool holding_lock, bool may_defer) {
  const std::string path = folder_ + kProgressFileName;
  std::optional<std::string> text;
  platform::FileStamp stamp;
  try {
    // What this store last read or wrote, which its record holds already. Every save puts a
    // new file in place by a rename, so another player's save is another file.
    if (synced_text_ && synced_stamp_ && platform::StampOf(path) == synced_stamp_)
      return std::nullopt;
    // The text kept is about to give way to the file's.
    Settle();
    text = platform::ReadFileIfAny(path, &stamp);
  } catch (const platform::Failure&) {
    // Not damaged, only out of reach for now: left as it is, and this record with it.
    unreadable_on_disk_ = true;
    Say(said_cannot_read_, kCannotReadStatus);
    return std::nullopt;
  }
  unreadable_on_disk_ = false;
  if (!text) return ProgressRecord();
  if (may_defer) {
    const ScannedProgress scan = ScanProgress(*text);
    if (scan.in_order) {
      synced_text_ = std::move(text);
      synced_stamp_ = stamp;
      synced_as_written_ = scan.as_written;
      unparsed_ = true;
      unparsed_tally_ = scan.tally;
      return ProgressRecord();
    }
  }
  ReadProgress read = ParseProgress(*text);
  newer_on_disk_ = read.status == ReadProgress::Status::kNewer;
  if (newer_on_disk_) Say(said_cannot_keep_, kCannotKeepStatus);
  if (read.status == ReadProgress::Status::kRead) {
    synced_text_ = std::move(text);
    synced_stamp_ = stamp;
    synced_as_written_ = read.as_written;
  }
  if (read.status != ReadProgress::Status::kDamaged) return std::move(read.record);
  if (!holding_lock) {
    // Only under the lock: another player may be replacing it at this moment.
    const platform::FileLock lock(folder_ + kProgressLockName);
    return ReadDisk(true);
  }
  platform::MoveAside(path, DamagedTag(clock_()));
  Say(said_damaged_, kDamagedRecordStatus);
  return ProgressRecord();
}

void ProgressStore::Settle() {
  if (!unparsed_) return;
  unparsed_ = false;
  record_ = ParseProgress(*synced_text_).record;
}

const ProgressRecord& ProgressStore::record() {
  Settle();
  return record_;
}

std::optional<RebusProgress> ProgressStore::Find(RebusKey key) const {
  if (unparsed_) return FindInProgress(*synced_text_, key);
  const auto at = record_.find(key);
  if (at == record_.end()) return std::nullopt;
  return at->second;
}

std::string ProgressStore::TallyText() const {
  return player::TallyText(unparsed_ ? unparsed_tally_ : CountTally(record_));
}

std::string ProgressStore::OpeningText(const RebusProgress& rebus) {
  switch (OutcomeOf(rebus)) {
    case Outcome::kSolved:
      return AlreadySolvedText(platform::LocalTimeOf(rebus.solved), rebus.aids);
    case Outcome::kShown:
      return AlreadyShownText(platform::LocalTimeOf(rebus.shown));
    case Outcome::kUnfinished:
      break;
  }
  return {};
}

std::string ProgressStore::TakeStatus() {
  if (statuses_.empty()) return {};
  std::string status = std::move(statuses_.front());
  statuses_.pop_front();
  return status;
}

void ProgressStore::Say(bool& said, const char* status) {
  if (said) return;
  said = true;
  statuses_.emplace_back(status);
}

void ProgressStore::NoteChanged(RebusKey key) {
  // Keystrokes come in runs on one rebus: it is noted once for the run.
  if (changed_.empty() || changed_.back() != key) changed_.push_back(key);
}

RebusProgress& ProgressStore::At(RebusKey key) {
  Settle();
  NoteChanged(key);
  RebusProgress& rebus = record_[key];
  if (rebus.opened == 0) rebus.opened = clock_();
  return rebus;
}

void ProgressStore::Opened(RebusKey key) { At(key); }

void ProgressStore::Keep(RebusKey key, const BoxesSnapshot& boxes) {
  if (!IsKeepable(boxes)) return;
  RebusProgress& rebus = At(key);
  rebus.boxes = boxes;
  rebus.updated = clock_();
}

void ProgressStore::Solved(RebusKey key, int aids) {
  RebusProgress& rebus = At(key);
  if (rebus.solved != 0) return;
  rebus.solved = clock_();
  rebus.aids = std::clamp(aids, 0, kMostKeptBoxes);
}

void ProgressStore::Shown(RebusKey key) {
  RebusProgress& rebus = At(key);
  if (rebus.shown == 0) rebus.shown = clock_();
}

void ProgressStore::Found(RebusKey key, int number) {
  // The number the record gives, found again on opening, changes nothing: the text waits.
  const std::optional<RebusProgress> kept = Find(key);
  if (!kept || kept->number == number) return;
  Settle();
  const auto at = record_.find(key);
  if (at == record_.end() || at->second.number == number) return;
  NoteChanged(key);
  at->second.number = number;
}

void ProgressStore::Refresh() {
  if (folder_.empty()) return;
  try {
    std::optional<ProgressRecord> disk = ReadDisk(false);
    if (!disk) return;
    // Merged, the record may differ from the file's text anywhere: the next save writes it
    // whole.
    synced_as_written_ = false;
    record_ = Merge(std::move(record_), *std::move(disk));
  } catch (const platform::Failure&) {
    Say(said_cannot_keep_, kCannotKeepStatus);
  }
}

bool ProgressStore::Save() {
  if (folder_.empty()) {
    Say(said_cannot_keep_, kCannotKeepStatus);
    return false;
  }
  Settle();
  try {
    platform::MakeFolders(folder_);
    const platform::FileLock lock(folder_ + kProgressLockName);
    std::optional<ProgressRecord> disk = ReadDisk(true);
    if (newer_on_disk_ || unreadable_on_disk_) return false;
    if (disk) {
      // Merged, the record may differ from the file's text anywhere: written whole.
      synced_as_written_ = false;
      record_ = Merge(std::move(record_), *std::move(disk));
    }
    std::string text;
    if (synced_text_ && synced_as_written_) {
      // The file is as this store left it, and the record differs from it only in the
      // rebuses changed since: those lines are made again, the others copied.
      std::sort(changed_.begin(), changed_.end());
      changed_.erase(std::unique(changed_.begin(), changed_.end()), changed_.end());
      text = ReformatProgress(*synced_text_, record_, changed_);
    } else {
      text = FormatProgress(record_);
    }
    platform::ReplaceFileAtomically(folder_ + kProgressFileName, text);
    // Under the lock: the file there now is the one just written.
    synced_stamp_ = platform::StampOf(folder_ + kProgressFileName);
    synced_text_ = std::move(text);
    synced_as_written_ = true;
    changed_.clear();
    return true;
  } catch (const platform::Failure&) {
    Say(said_cannot_keep_, kCannotKeepStatus);
    return false;
  }
}

}  // namespace player
