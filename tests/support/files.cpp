/*
 * Writes and reads test files byte for byte and lays out numbered rebus folders.
 */
#include "tests/support/files.h"

#include "tests/support/fs_path.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

void WriteFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream content;
  // An empty file sets the fail bit on content, but str() still returns an empty string.
  content << in.rdbuf();
  return content.str();
}

bool Exists(const std::string& path) {
  std::error_code ignored;
  // The link itself is examined, not its target, so a dangling link counts as existing.
  return std::filesystem::symlink_status(FsPath(path), ignored).type() !=
         std::filesystem::file_type::not_found;
}

std::string RebusContent(int number) {
  // Mixed line ends and a byte that is not valid UTF-8 here make any text conversion show.
  return "rebus " + std::to_string(number) + "\r\nCAS + A\xe8\n---\ncasa\n";
}

void MakeDataFolder(const std::string& install_dir, int count) {
  std::filesystem::create_directories(FsPath(install_dir + "vozzalini"));
  for (int n = 1; n <= count; ++n) {
    char name[32];
    // Padded to four digits: 7 gives vozzalino_0007.txt.
    std::snprintf(name, sizeof name, "vozzalino_%04d.txt", n);
    WriteFile(install_dir + "vozzalini/" + name, RebusContent(n));
  }
}

}  // namespace testing_support
