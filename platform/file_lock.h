#pragma once

#include <string>

#include "platform/file_stream.h"

namespace platform {

// An exclusive advisory lock on a small file of its own (made when missing), held for the
// object's life; another process asking for it waits until it is released. Only programs
// that ask for the lock are held back. Raises "Cannot create file <path>" when the lock file
// cannot be opened and "Cannot lock file <path>" when the lock cannot be taken.
class FileLock {
 public:
  explicit FileLock(const std::string& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  NativeFile file_;
};

}  // namespace platform
