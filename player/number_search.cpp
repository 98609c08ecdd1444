/*
 * Finds the number whose file equals the work file, reading contents only where the sizes agree.
 * Step keeps its place in next_ between calls, so the caller repeats it until it returns false and
 * then asks found.
 */
#include "player/number_search.h"

#include <utility>

#include "platform/whole_file.h"
#include "rebus/installation_names.h"
#include "store/installation.h"

namespace player {

NumberSearch::NumberSearch(std::string install_dir, std::string work_bytes)
    : install_dir_(std::move(install_dir)), work_bytes_(std::move(work_bytes)) {}

bool NumberSearch::SameBytes(const std::string& path) const {
  const platform::BoundedFile file = platform::ReadFileUpTo(path, work_bytes_.size());
  return file.state == platform::BoundedFile::State::kRead && file.bytes == work_bytes_;
}

bool NumberSearch::Matches(int number) const {
  const std::optional<std::string> path = store::RebusFilePathFromNumber(install_dir_, number);
  if (number < 1 || !path) return false;
  const std::optional<std::uint64_t> size = platform::SizeOfFile(*path);
  // An optional without a value never equals a number, so a file with no size is not read.
  return size == work_bytes_.size() && SameBytes(*path);
}

bool NumberSearch::Step() {
  // The increment runs after a match too, leaving next_ one past it; found_ keeps the number
  // itself.
  for (int looked = 0; looked < kFilesPerSearchStep && !done_; ++looked, ++next_) {
    const std::optional<std::string> path = store::RebusFilePathFromNumber(install_dir_, next_);
    const std::optional<std::uint64_t> size =
        next_ <= rebus::kLastRebusNumber && path ? platform::SizeOfFile(*path) : std::nullopt;
    // The launcher numbers the files from 0001 without a gap: the first one missing ends them.
    if (!size) {
      done_ = true;
    } else if (*size == work_bytes_.size() && SameBytes(*path)) {
      found_ = next_;
      done_ = true;
    }
  }
  return !done_;
}

}  // namespace player
