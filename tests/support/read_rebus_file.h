#pragma once

#include <filesystem>
#include <string>

#include "player/work_file.h"
#include "rebus/rebus_file.h"

namespace testing_support {

// A rebus file read as the player reads its work file, from a path as the tests hold one.
inline rebus::RebusFile ReadRebusFile(const std::filesystem::path& path) {
  const std::u8string name = path.u8string();
  return player::ReadWorkFile(std::string(name.begin(), name.end()));
}

}  // namespace testing_support
