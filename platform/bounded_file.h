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

}  // namespace platform
