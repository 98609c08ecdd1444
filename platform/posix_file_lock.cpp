#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/failure.h"
#include "platform/file_lock.h"

namespace platform {

FileLock::FileLock(const std::string& path)
    : file_(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600)) {
  if (file_ < 0) throw CannotCreateFile(path);
  // flock belongs to the open file, so two locks of one process exclude each other as two
  // processes' do; it ends with the descriptor, even when the program is killed.
  int locked = -1;
  do {
    locked = flock(file_, LOCK_EX);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    close(file_);
    throw CannotLockFile(path);
  }
}

FileLock::~FileLock() { close(file_); }

}  // namespace platform
