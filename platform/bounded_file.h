#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/whole_file.h"

// For the implementations of ReadFileUpTo only: what a reading that stopped one byte past the
// limit comes to, the same on every system.
namespace platform {

inline BoundedFile Bounded(bool read_all, std::string bytes, std::uint64_t max_bytes) {
  if (!read_all) return {BoundedFile::State::kUnreadable, {}};
  if (bytes.size() > max_bytes) return {BoundedFile::State::kTooLarge, {}};
  return {BoundedFile::State::kRead, std::move(bytes)};
}

// ReadFileUpTo once the system has opened the file, or found it missing or not a file.
// `read_up_to(limit, bytes)` reads the open file and closes it, false on a read error.
template <typename Opening, typename ReadUpTo>
BoundedFile ReadOpenedUpTo(const Opening& opening, std::uint64_t max_bytes, ReadUpTo read_up_to) {
  if (opening.state == Opening::State::kMissing) return {BoundedFile::State::kMissing, {}};
  if (opening.state != Opening::State::kOpen) return {BoundedFile::State::kUnreadable, {}};
  // Read up to one byte past the limit, whatever size the file says, as it may grow meanwhile.
  std::string bytes;
  const bool read_all = read_up_to(max_bytes, bytes);
  return Bounded(read_all, std::move(bytes), max_bytes);
}

}  // namespace platform
