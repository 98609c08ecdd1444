#pragma once

#include <string>

namespace testing_support {

// A fresh folder under the system's temporary folder, removed with all it holds.
class TempDir {
 public:
  explicit TempDir(const std::string& name_hint = "vozzalini-test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // Ends in the path separator.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace testing_support
