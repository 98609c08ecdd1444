#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// The program's 8-bit paths are UTF-8 (on Windows through the manifest's code page); the C++
// library reads a plain narrow path otherwise there, so paths cross over as UTF-8 explicitly.
inline std::filesystem::path FsPath(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string TextOf(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace testing_support
