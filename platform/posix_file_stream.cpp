#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/file_stream.h"

namespace platform {
namespace {

// A name beside the destination that is very unlikely to be taken; the exclusive creation
// turns any clash into another try.
std::string TemporaryNameFor(const std::string& dest) {
  static std::atomic<unsigned> counter{0};
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  return dest + "." + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" +
         std::to_string(now % 1000000) + ".tmp";
}

constexpr int kCreateAttempts = 100;

bool InGroup(gid_t group) {
  if (group == getegid()) return true;
  const int count = getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  const int got = getgroups(count, groups.data());
  return got > 0 && std::find(groups.begin(), groups.begin() + got, group) != groups.begin() + got;
}

// Read from the file's own permission bits for the class the user falls in, so that a file
// its user made read-only stays so even for root, whom the system lets write anything.
bool UserMayWrite(const struct stat& file) {
  if (file.st_uid == geteuid()) return (file.st_mode & S_IWUSR) != 0;
  if (InGroup(file.st_gid)) return (file.st_mode & S_IWGRP) != 0;
  return (file.st_mode & S_IWOTH) != 0;
}

}  // namespace

InputFile::InputFile(const std::string& path)
    : file_(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)) {
  if (file_ < 0) throw CannotOpenFile(path);
  // Only a plain file can be copied; a folder, pipe or device would hang or read nonsense.
  struct stat info {};
  if (fstat(file_, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(file_);
    throw CannotOpenFile(path);
  }
}

InputFile::~InputFile() { close(file_); }

std::uint64_t InputFile::Size() const {
  struct stat info {};
  if (fstat(file_, &info) != 0) throw StreamReadError();
  return static_cast<std::uint64_t>(info.st_size);
}

void InputFile::ReadExact(char* buffer, std::size_t count) {
  while (count > 0) {
    const ssize_t got = read(file_, buffer, count);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) throw StreamReadError();
    buffer += got;
    count -= static_cast<std::size_t>(got);
  }
}

ReplacementFile::ReplacementFile(const std::string& dest) : dest_(dest), file_(-1) {
  // A read-only file cannot be created over, as on the program's own platform; one that can
  // be replaced passes its permissions on. A link is replaced by a file of the usual mode.
  struct stat existing {};
  const bool replaces_file = lstat(dest.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
  if (replaces_file && !UserMayWrite(existing)) throw CannotCreateFile(dest);
  for (int attempt = 0; attempt < kCreateAttempts && file_ < 0; ++attempt) {
    const std::string name = TemporaryNameFor(dest);
    // Created exclusively, so it never opens an existing file or follows a link; the mode
    // is a new file's usual one, as the user's umask trims it.
    file_ = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file_ >= 0) temp_ = name;
    if (file_ < 0 && errno != EEXIST) break;
  }
  if (file_ < 0) throw CannotCreateFile(dest);
  if (replaces_file && fchmod(file_, existing.st_mode & 0777) != 0) {
    close(file_);
    unlink(temp_.c_str());
    throw CannotCreateFile(dest);
  }
}

ReplacementFile::~ReplacementFile() {
  if (file_ >= 0) close(file_);
  if (!temp_.empty()) unlink(temp_.c_str());
}

void ReplacementFile::Write(const char* data, std::size_t count) {
  while (count > 0) {
    const ssize_t put = write(file_, data, count);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) throw StreamWriteError();
    data += put;
    count -= static_cast<std::size_t>(put);
  }
}

void ReplacementFile::Commit() {
  const int fd = file_;
  file_ = -1;
  if (close(fd) != 0) throw StreamWriteError();
  if (rename(temp_.c_str(), dest_.c_str()) != 0) throw CannotCreateFile(dest_);
  temp_.clear();
}

}  // namespace platform
