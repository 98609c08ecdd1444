#include "tests/support/temp_dir.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace testing_support {

TempDir::TempDir(const std::string& name_hint) {
  const std::string base = std::filesystem::temp_directory_path().string() + "/" + name_hint;
  std::vector<char> name(base.begin(), base.end());
  for (char c : std::string(".XXXXXX")) name.push_back(c);
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  path_ = std::string(name.data()) + "/";
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace testing_support
