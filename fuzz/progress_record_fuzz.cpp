// The player's reading of its progress record, which may hold anything a disk or an editor
// leaves. It never fails: a record it does not take reads as empty. Whatever it takes is a
// record the file can hold, written back the same way and read back equal; merged with
// itself or with nothing it stays as it is, and merging two records in either order tallies
// the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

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
  if (read.status != player::ReadProgress::Status::kRead) {
    Check(read.record.empty());
    return 0;
  }
  for (const auto& [key, rebus] : read.record) Check(player::IsKeepable(rebus));
  const std::string written = player::FormatProgress(read.record);
  const player::ReadProgress again = player::ParseProgress(written);
  Check(again.status == player::ReadProgress::Status::kRead);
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
  return 0;
}
