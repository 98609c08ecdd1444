#include <errno.h>
#include <fcntl.h>
#include <stdint.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/bounded_file.h"
#include "platform/failure.h"
#include "platform/whole_file.h"

namespace platform {
namespace {

FileStamp StampOfInfo(const struct stat& info) {
  return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
          static_cast<std::uint64_t>(info.st_size),
          static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

// A regular file opened for reading, or why not.
struct Opening {
  enum class State { kOpen, kMissing, kNotAFile } state = State::kNotAFile;
  int file = -1;
  struct stat info {};
};

Opening OpenToRead(const std::string& path) {
  Opening opening;
  // Non-blocking, so that a pipe in the file's place cannot hold the reading up.
  opening.file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (opening.file < 0) {
    // A missing file, or a path through something that is not a folder: nothing there.
    if (errno == ENOENT || errno == ENOTDIR) opening.state = Opening::State::kMissing;
    return opening;
  }
  if (fstat(opening.file, &opening.info) != 0 || !S_ISREG(opening.info.st_mode)) {
    close(opening.file);
    opening.file = -1;
    return opening;
  }
  opening.state = Opening::State::kOpen;
  return opening;
}

// Reads the open file to its end, or up to one byte past `limit`; closes it. False on a
// read error.
bool ReadToEnd(int file, std::uint64_t size_hint, std::uint64_t limit, std::string& content) {
  // The size is only a hint: the file is read to its end. One byte more, so that a file of
  // the size told ends in a read that finds the end rather than in a larger copy.
  content.assign(static_cast<std::size_t>(std::min(size_hint, limit)) + 1, '\0');
  std::size_t got = 0;
  bool read_all = true;
  while (got <= limit) {
    if (got == content.size()) content.resize(content.size() * 2);
    const ssize_t n = read(file, content.data() + got, content.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      read_all = false;
      break;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  close(file);
  content.resize(read_all ? got : 0);
  return read_all;
}

}  // namespace

std::optional<std::string> ReadFileIfAny(const std::string& path, FileStamp* stamp) {
  Opening opening = OpenToRead(path);
  if (opening.state == Opening::State::kMissing) return std::nullopt;
  if (opening.state != Opening::State::kOpen) throw CannotOpenFile(path);
  if (stamp) *stamp = StampOfInfo(opening.info);
  std::string content;
  if (!ReadToEnd(opening.file, static_cast<std::uint64_t>(opening.info.st_size), UINT64_MAX - 1,
                 content))
    throw StreamReadError();
  return content;
}

BoundedFile ReadFileUpTo(const std::string& path, std::uint64_t max_bytes) {
  const Opening opening = OpenToRead(path);
  return ReadOpenedUpTo(opening, max_bytes, [&](std::uint64_t limit, std::string& bytes) {
    return ReadToEnd(opening.file, static_cast<std::uint64_t>(opening.info.st_size), limit, bytes);
  });
}

std::optional<std::uint64_t> SizeOfFile(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(info.st_size);
}

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    throw CannotOpenFile(path);
  }
  if (!S_ISREG(info.st_mode)) throw CannotOpenFile(path);
  return StampOfInfo(info);
}

}  // namespace platform
