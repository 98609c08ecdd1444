#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/failure.h"
#include "platform/whole_file.h"

namespace platform {

std::optional<std::string> ReadFileIfAny(const std::string& path) {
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

}  // namespace platform
