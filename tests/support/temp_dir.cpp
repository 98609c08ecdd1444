/*
 * Makes a folder of its own under the system's temporary folder by drawing random names until one
 * is new, and on destruction removes it with its contents.
 */
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <random>
#include <stdexcept>

#include "platform/path.h"
#include "tests/support/fs_path.h"

namespace testing_support {

TempDir::TempDir(const std::string& name_hint) {
  std::random_device seed;
  std::mt19937 draw(seed());
  const std::string alphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = name_hint + ".";
    // Eight characters out of 36 follow the hint and a dot, as in "hint.a1b2c3d4".
    for (int i = 0; i < 8; ++i) name += alphabet[letter(draw)];
    const std::filesystem::path folder = base / FsPath(name);
    // Only a folder this call made is ours; a clash draws another name.
    if (std::filesystem::create_directory(folder)) {
      std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::replace);
      path_ = TextOf(folder) + platform::kPathSeparator;
      return;
    }
  }
  throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The owner's rights are added back first, as removing what the folder holds needs them. Errors
  // go into the code, since a throw from a destructor would end the program.
  std::filesystem::permissions(FsPath(path_), std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(FsPath(path_), ignored);
}

}  // namespace testing_support
