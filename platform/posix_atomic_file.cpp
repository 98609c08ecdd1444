/*
 * Replaces a file by way of a temporary one beside it. The order carries the guarantee: the
 * content is written and synced before the rename, so the final name never points at half-written
 * data, and the folder is synced after it. Failures up to the rename remove the temporary file and
 * throw.
 */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <string>

#include "platform/atomic_file.h"
#include "platform/failure.h"

namespace platform {
namespace {

// The process id keeps processes apart and the atomic counter keeps threads and calls apart:
// "a.txt" may give "a.txt.812-0-0.tmp".
std::string TemporaryNameFor(const std::string& path, int attempt) {
  static std::atomic<unsigned> counter{0};
  return path + "." + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" +
         std::to_string(attempt) + ".tmp";
}

constexpr int kCreateAttempts = 100;

bool WriteAll(int file, std::string_view content) {
  std::size_t written = 0;
  while (written < content.size()) {
    // A write may take only part of the content, so the loop resumes after the bytes already
    // written.
    const ssize_t n = write(file, content.data() + written, content.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// The folder's entry for the new name reaches the disk too; a file system that cannot sync a
// folder still renamed atomically, so its refusal is no failure.
void SyncFolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // Keeps the slash, so that for "/a" the folder is "/" and not an empty name.
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  fsync(handle);
  close(handle);
}

}  // namespace

void ReplaceFileAtomically(const std::string& path, std::string_view content) {
  std::string temp;
  int file = -1;
  for (int attempt = 0; attempt < kCreateAttempts && file < 0; ++attempt) {
    temp = TemporaryNameFor(path, attempt);
    file = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // Only a name already taken is worth another attempt.
    if (file < 0 && errno != EEXIST) break;
  }
  if (file < 0) throw CannotCreateFile(path);
  const bool written = WriteAll(file, content) && fsync(file) == 0;
  // Closing comes first in the test so that the file is closed even when writing failed.
  if (close(file) != 0 || !written) {
    unlink(temp.c_str());
    throw StreamWriteError();
  }
  if (rename(temp.c_str(), path.c_str()) != 0) {
    unlink(temp.c_str());
    throw CannotCreateFile(path);
  }
  SyncFolderOf(path);
}

}  // namespace platform
