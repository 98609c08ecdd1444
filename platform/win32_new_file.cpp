/*
 * Creates a file only where none of that name exists and writes the content into it, deleting it
 * again when a write fails.
 */
#include <windows.h>

#include "platform/failure.h"
#include "platform/new_file.h"

namespace platform {

bool CreateNewFile(const std::string& path, std::string_view content) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) return false;
    throw CannotCreateFile(path);
  }
  std::size_t written = 0;
  while (written < content.size()) {
    DWORD chunk = 0;
    // At most 1 MiB a call, so the count fits a DWORD however long the content is.
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(content.size() - written, 1 << 20));
    if (!WriteFile(file, content.data() + written, want, &chunk, nullptr) || chunk == 0) {
      // Closed before the delete: the handle was opened without sharing, and the delete would be
      // refused while it is open.
      CloseHandle(file);
      DeleteFileA(path.c_str());
      throw StreamWriteError();
    }
    written += chunk;
  }
  CloseHandle(file);
  return true;
}

}  // namespace platform
