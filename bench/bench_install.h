#pragma once

#include <string>

namespace bench {

// A fresh folder under the system's temporary folder, removed with all it holds.
class TempFolder {
 public:
  explicit TempFolder(const std::string& name_hint);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Ends in "/".
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// An installation's data folder of `entries` files vozzalino_0000.txt, vozzalino_0001.txt...
// each of `content_bytes` bytes (names grow past four digits beyond 10,000 entries).
void MakeDataFolder(const std::string& install_dir, int entries, std::size_t content_bytes);

void CopyExecutable(const std::string& from, const std::string& to);

// Entries of a folder but "." and "..": the plainest loop there is, the floor of a recount.
int BareDirectoryCount(const std::string& folder);

}  // namespace bench
