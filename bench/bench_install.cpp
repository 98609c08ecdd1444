/*
 * Builds the folders and files the benchmarks run against: data folders, player installations and
 * progress records. Folder arguments are joined to file names as plain text, so they must end with
 * a separator. File contents depend only on the arguments, which keeps runs comparable, and
 * failures to write throw rather than leave a benchmark measuring a partial set.
 */
#include "bench/bench_install.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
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
    // Cuts as well as pads: a size of 0, as MakePlayerInstallation asks, leaves empty files.
    content.resize(content_bytes, '.');
    WriteWholeFile(folder + name, content);
  }
}

void WriteWholeFile(const std::string& path, const std::string& text) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot create " + path);
  // One write must take everything; a short count is treated as a failure. The result is kept so
  // that the file is closed before the throw.
  const bool whole = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(fd);
  if (!whole) throw std::runtime_error("cannot write " + path);
}

std::string ProgressRecordText(int rebuses) {
  // A fixed seed, so the same count gives the same record on every run.
  std::mt19937_64 draw(23);
  const char letters[] = "ABCDEFGHILMNOPQRSTUVZ";
  // In key order, as the player writes it.
  std::vector<unsigned long long> keys(static_cast<std::size_t>(rebuses));
  for (unsigned long long& key : keys) key = draw();
  std::sort(keys.begin(), keys.end());
  std::string text = "vozzalini-progress 2\n";
  for (int n = 0; n < rebuses; ++n) {
    char line[160];
    // Records open 600 apart, so each one's later times, +300 and +500, still fall before the next
    // opening.
    const long long opened = 1797000000LL + n * 600LL;
    std::snprintf(line, sizeof line, "%016llx opened=%lld updated=%lld",
                  keys[static_cast<std::size_t>(n)], opened, opened + 300);
    text += line;
    // About half solved, the others left with letters in some of their boxes.
    if (n % 2 == 0) text += " solved=" + std::to_string(opened + 500);
    text += " boxes=";
    // The remainder is 0 to 13, so a record has 6 to 19 boxes.
    const int boxes = 6 + static_cast<int>(draw() % 14);
    for (int box = 0; box < boxes; ++box) {
      // Even records are solved and get a letter in every box; in odd ones about a quarter stay
      // '_'. The - 1 keeps the string's ending zero from being drawn.
      text += n % 2 == 0 || draw() % 4 != 0 ? letters[draw() % (sizeof letters - 1)] : '_';
    }
    text += '\n';
  }
  return text + "end " + std::to_string(rebuses) + "\n";
}

void MakePlayerInstallation(const std::string& install_dir, int entries, const std::string& player,
                            const std::string& work_rebus) {
  // Comes first because it also creates install_dir, which both copies below need.
  MakeDataFolder(install_dir, entries, 0);
  CopyExecutable(player, install_dir + "vozzalino.exe");
  // Throws if the work file already exists, unlike CopyExecutable, which overwrites.
  std::filesystem::copy_file(work_rebus, install_dir + "vozzalino.txt");
}

void PutRecordBack(const std::string& folder, const std::string& record) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  WriteWholeFile(folder + "progress.txt", record);
}

void CopyExecutable(const std::string& from, const std::string& to) {
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
  // Replaces whatever permissions came with the copy by 0755, so the result can be run even if the
  // source's mode didn't allow it.
  std::filesystem::permissions(
      to, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
              std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
              std::filesystem::perms::others_exec);
}

int BareDirectoryCount(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  // Tells a folder that can't be opened, -1, from an empty one, 0.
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
