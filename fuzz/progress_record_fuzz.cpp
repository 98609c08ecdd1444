// The player's reading of its progress record, which may hold anything a disk or an editor
// leaves. It never fails: a record it does not take reads as empty. Whatever it takes is a
// record the file can hold, written back the same way and read back equal; merged with
// itself or with nothing it stays as it is, and merging two records in either order tallies
// the same and writes the same whether written whole or as changes to an earlier text. Its
// quick look at a file, before the first frame, tells what the whole reading tells.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "player/progress_file.h"
#include "player/progress_record.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const player::ReadProgress read = player::ParseProgress(text);
  const player::ScannedProgress scan = player::ScanProgress(text);
  Check(scan.status == read.status);
  if (scan.in_order) {
    Check(scan.as_written == read.as_written);
    Check(scan.tally == player::CountTally(read.record));
    for (const auto& [key, rebus] : read.record) Check(player::FindInProgress(text, key) == rebus);
    // A key beside one there: found only when the record holds it too.
    const player::RebusKey near = read.record.empty() ? 1 : read.record.begin()->first ^ 1;
    Check(player::FindInProgress(text, near).has_value() == read.record.contains(near));
  }
  if (read.status != player::ReadProgress::Status::kRead) {
    Check(read.record.empty());
    return 0;
  }
  for (const auto& [key, rebus] : read.record) Check(player::IsKeepable(rebus));
  const std::string written = player::FormatProgress(read.record);
  // A text told as written is exactly what writing its record makes.
  Check(!read.as_written || written == text);
  const player::ReadProgress again = player::ParseProgress(written);
  Check(again.status == player::ReadProgress::Status::kRead);
  Check(again.as_written);
  Check(again.record == read.record);
  Check(player::FormatProgress(again.record) == written);
  Check(player::Merge(read.record, read.record) == read.record);
  Check(player::Merge(read.record, {}) == read.record);
  Check(player::Merge(player::ProgressRecord{}, read.record) == read.record);

  // The first half of the rebuses against the second, keys shared: either order tallies
  // the same, and the merge is a record the file holds.
  player::ProgressRecord first;
  player::ProgressRecord second;
  std::size_t index = 0;
  for (const auto& [key, rebus] : read.record) {
    (index++ % 2 == 0 ? first : second)[key % 4] = rebus;
  }
  const player::ProgressRecord one_way = player::Merge(first, second);
  const player::ProgressRecord other_way = player::Merge(second, first);
  Check(player::CountTally(one_way) == player::CountTally(other_way));
  for (const auto& [key, rebus] : one_way) Check(player::IsKeepable(rebus));
  Check(player::ParseProgress(player::FormatProgress(one_way)).record == one_way);

  // The merge written as changes to the first half's text: the lines of the rebuses of the
  // second made again, the rest copied, the same text as the merge written whole.
  std::vector<player::RebusKey> changed;
  for (const auto& [key, rebus] : second) changed.push_back(key);
  Check(player::ReformatProgress(player::FormatProgress(first), one_way, changed) ==
        player::FormatProgress(one_way));
  return 0;
}
