#include "bench/bench_install.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace bench {

void MakeDataFolder(const std::string& install_dir, int entries, std::size_t content_bytes) {
  const std::string folder = install_dir + "vozzalini/";
  std::filesystem::create_directories(folder);
  for (int n = 0; n < entries; ++n) {
    char name[40];
    std::snprintf(name, sizeof name, "vozzalino_%04d.txt", n);
    // Each rebus its own text, padded to the size asked for.
    std::string content = "rebus " + std::to_string(n) + "\r\nCAS + A\xe8\n---\ncasa\n";
    content.resize(content_bytes, '.');
    const int fd = open((folder + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot create " + folder + name);
    const bool whole =
        write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    close(fd);
    if (!whole) throw std::runtime_error("cannot write " + folder + name);
  }
}

void CopyExecutable(const std::string& from, const std::string& to) {
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
  std::filesystem::permissions(
      to, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
              std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
              std::filesystem::perms::others_exec);
}

int BareDirectoryCount(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return -1;
  int count = 0;
  while (const dirent* entry = readdir(dir)) {
    const char* name = entry->d_name;
    if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) ++count;
  }
  closedir(dir);
  return count;
}

}  // namespace bench
