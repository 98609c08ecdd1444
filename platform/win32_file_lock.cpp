#include <windows.h>

#include "platform/failure.h"
#include "platform/file_lock.h"
#include "platform/win32_wide.h"

namespace platform {

FileLock::FileLock(const std::string& path)
    : file_(CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)) {
  if (file_ == INVALID_HANDLE_VALUE) throw CannotCreateFile(path);
  // The whole range a file can have, held by this handle: a second handle, of this process
  // or another, waits for it. The system releases it when the process ends.
  OVERLAPPED whole{};
  if (!LockFileEx(file_, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) {
    CloseHandle(file_);
    throw CannotLockFile(path);
  }
}

FileLock::~FileLock() {
  OVERLAPPED whole{};
  UnlockFileEx(file_, 0, MAXDWORD, MAXDWORD, &whole);
  CloseHandle(file_);
}

}  // namespace platform
