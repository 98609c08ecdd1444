#include <windows.h>

#include "platform/failure.h"
#include "platform/move_aside.h"
#include "platform/win32_wide.h"

namespace platform {
namespace {

constexpr int kNameAttempts = 1000;

}  // namespace

std::string MoveAside(const std::string& path, const std::string& tag) {
  const std::wstring from = Wide(path);
  for (int attempt = 1; attempt <= kNameAttempts; ++attempt) {
    std::string aside = path + "." + tag;
    // Appended piece by piece: a literal put in front of a temporary string makes GCC 12
    // warn falsely of overlapping copies at -O3.
    if (attempt > 1) aside.append(1, '-').append(std::to_string(attempt));
    // Without the flag to replace, a name that is taken refuses the move.
    if (MoveFileExW(from.c_str(), Wide(aside).c_str(), MOVEFILE_WRITE_THROUGH)) return aside;
    const DWORD error = GetLastError();
    if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) break;
  }
  throw CannotMoveFile(path);
}

}  // namespace platform
