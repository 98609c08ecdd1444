#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/failure.h"
#include "platform/whole_file.h"

namespace platform {
namespace {

FileStamp StampOfInfo(const struct stat& info) {
  return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
          static_cast<std::uint64_t>(info.st_size),
          static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

}  // namespace

std::optional<std::string> ReadFileIfAny(const std::string& path, FileStamp* stamp) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (file < 0) {
    // A missing file, or a path through something that is not a folder: nothing there.
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    throw CannotOpenFile(path);
  }
  struct stat info {};
  if (fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(file);
    throw CannotOpenFile(path);
  }
  if (stamp) *stamp = StampOfInfo(info);
  // The size is only a hint: the file is read to its end. One byte more, so that a file of
  // the size told ends in a read that finds the end rather than in a larger copy.
  std::string content(static_cast<std::size_t>(info.st_size) + 1, '\0');
  std::size_t got = 0;
  for (;;) {
    if (got == content.size()) content.resize(content.size() * 2);
    const ssize_t n = read(file, content.data() + got, content.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      close(file);
      throw StreamReadError();
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  close(file);
  content.resize(got);
  return content;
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
