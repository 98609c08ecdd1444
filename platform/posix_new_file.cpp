/*
 * Creates a file with the given content only where the name is free: false means it was taken, and
 * other failures throw. A file whose writing fails is removed before the throw.
 */
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/failure.h"
#include "platform/new_file.h"

namespace platform {

bool CreateNewFile(const std::string& path, std::string_view content) {
  // O_EXCL makes the check and the creation one step, so two callers cannot both create the file.
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0644);
  if (file < 0) {
    if (errno == EEXIST) return false;
    throw CannotCreateFile(path);
  }
  std::size_t written = 0;
  while (written < content.size()) {
    const ssize_t n = write(file, content.data() + written, content.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      close(file);
      unlink(path.c_str());
      throw StreamWriteError();
    }
    written += static_cast<std::size_t>(n);
  }
  // close can still report a failed write, so success is told only after it.
  if (close(file) != 0) {
    unlink(path.c_str());
    throw StreamWriteError();
  }
  return true;
}

}  // namespace platform
