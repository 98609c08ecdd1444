#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/whole_file.h"
#include "player/boxes_snapshot.h"
#include "player/progress_record.h"

namespace player {

// The file names in the data folder.
inline constexpr char kProgressFileName[] = "progress.txt";
inline constexpr char kProgressLockName[] = "progress.lock";

// The user's progress record: read once when made, changed in memory as the user plays, and
// written by Save. Nothing here throws for what the disk holds or refuses: a record file that
// was read but does not parse is put aside as progress.txt.damaged-<date>-<time> and a fresh
// record begins; something there that cannot be read at all stays, and nothing is written
// over it; a folder that cannot be written leaves the record in memory. Each says so once,
// through TakeStatus. A record of a later version of the program is left alone.
class ProgressStore {
 public:
  // Seconds since 1970 UTC.
  using Clock = std::function<std::int64_t()>;

  // The record in folder (ending in the path separator; empty: nowhere, so nothing is kept).
  explicit ProgressStore(std::string folder, Clock clock = DefaultClock());
  // The record in the user's data folder (platform::UserDataFolder).
  static ProgressStore ForUser();

  const std::string& folder() const { return folder_; }
  // The whole record, read in full from the file's text first if it has not been yet.
  const ProgressRecord& record();
  // The rebus's progress as it is now, or nothing when it was never opened.
  std::optional<RebusProgress> Find(RebusKey key) const;
  // "RISOLTI N" and the rest, as the record stands.
  std::string TallyText() const;
  // "GIÀ RISOLTO IL <date> [CON n AIUTI]" for a rebus solved before, "SOLUZIONE MOSTRATA IL
  // <date>" for one shown, in the user's time zone; empty for any other.
  static std::string OpeningText(const RebusProgress& rebus);
  // The oldest status line still owed to the user, once; empty when there is none.
  std::string TakeStatus();

  // In memory, until the next Save. The first opening is kept once.
  void Opened(RebusKey key);
  // The boxes as they are now; boxes the file cannot hold (see IsKeepable) are not kept.
  void Keep(RebusKey key, const BoxesSnapshot& boxes);
  // Solved now, with the letters a help gave; a rebus solved before keeps its first solve.
  void Solved(RebusKey key, int aids);
  // The solution shown in full now.
  void Shown(RebusKey key);
  // The rebus was found a copy of the data folder's file of that number. Noted only for a
  // rebus the record holds already: an opening alone is not written.
  void Found(RebusKey key, int number);

  // Reads the file again, when another player has written it since, and merges it in; nothing
  // is written.
  void Refresh();
  // Under the lock: reads the file again, merges it with this record (another player may
  // have written meanwhile), writes the result in one replacement and keeps it here too.
  // False when nothing could be written.
  bool Save();

 private:
  static Clock DefaultClock();
  // The record on disk, or nothing when the file is as this store last read or wrote it or
  // cannot be read at all; a
  // damaged file is moved aside under the lock, taken here unless the caller holds it (which
  // may raise platform::Failure).
  // With may_defer, a file that reads, its keys in order, is only scanned: its rebuses wait
  // in its text until Settle.
  std::optional<ProgressRecord> ReadDisk(bool holding_lock, bool may_defer = false);
  // The record read from the file's text, where it was left waiting.
  void Settle();
  RebusProgress& At(RebusKey key);
  void NoteChanged(RebusKey key);
  void Say(bool& said, const char* status);

  std::string folder_;
  Clock clock_;
  ProgressRecord record_;
  // The record is still the text of its file, which was scanned but not read into record_: the
  // first frame needs only the tally and the rebus it shows, each found in the text.
  bool unparsed_ = false;
  Tally unparsed_tally_;
  // The file's text as this store last read or wrote it, and which file that was.
  std::optional<std::string> synced_text_;
  std::optional<platform::FileStamp> synced_stamp_;
  // That text is FormatProgress of the record as it was then (ReadProgress::as_written), and
  // the record has changed since in the rebuses of changed_ only.
  bool synced_as_written_ = false;
  std::vector<RebusKey> changed_;
  // A later program's record, or one that cannot be read, is never overwritten.
  bool newer_on_disk_ = false;
  bool unreadable_on_disk_ = false;
  bool said_damaged_ = false;
  bool said_cannot_read_ = false;
  bool said_cannot_keep_ = false;
  // Said in this order, and taken one at a time.
  std::deque<std::string> statuses_;
};

}  // namespace player
