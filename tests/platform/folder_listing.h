#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "tests/support/fs_path.h"

namespace testing_support {

// The names in a folder, so that a test sees every file a call left behind.
inline std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(FsPath(folder))) {
    names.insert(TextOf(entry.path().filename()));
  }
  return names;
}

}  // namespace testing_support
