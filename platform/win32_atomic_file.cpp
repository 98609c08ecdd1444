#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>

#include "platform/atomic_file.h"
#include "platform/failure.h"
#include "platform/win32_wide.h"

namespace platform {
namespace {

std::wstring TemporaryNameFor(const std::wstring& path, int attempt) {
  static std::atomic<unsigned> counter{0};
  return path + L"." + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(counter++) +
         L"-" + std::to_wstring(attempt) + L".tmp";
}

constexpr int kCreateAttempts = 100;
constexpr std::size_t kLargestTransfer = 1u << 30;

bool WriteAll(HANDLE file, std::string_view content) {
  while (!content.empty()) {
    DWORD put = 0;
    const auto offered = static_cast<DWORD>(std::min(content.size(), kLargestTransfer));
    if (!WriteFile(file, content.data(), offered, &put, nullptr) || put == 0) return false;
    content.remove_prefix(put);
  }
  return true;
}

// Replaces an existing file with the replace-file call, which keeps the old file's identity
// and attributes; a name not taken yet is given with a plain move.
bool PutInPlace(const std::wstring& temp, const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  // A folder is never replaced by a file, whatever the calls below would do with one.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return false;
  }
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    if (ReplaceFileW(path.c_str(), temp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                     nullptr)) {
      return true;
    }
    // Gone meanwhile: then the name is free for a move.
    if (GetLastError() != ERROR_FILE_NOT_FOUND) return false;
  }
  return MoveFileExW(temp.c_str(), path.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace

void ReplaceFileAtomically(const std::string& path, std::string_view content) {
  const std::wstring target = Wide(path);
  std::wstring temp;
  HANDLE file = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < kCreateAttempts && file == INVALID_HANDLE_VALUE; ++attempt) {
    temp = TemporaryNameFor(target, attempt);
    file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
    if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS &&
        GetLastError() != ERROR_ALREADY_EXISTS) {
      break;
    }
  }
  if (file == INVALID_HANDLE_VALUE) throw CannotCreateFile(path);
  const bool written = WriteAll(file, content) && FlushFileBuffers(file);
  if (!CloseHandle(file) || !written) {
    DeleteFileW(temp.c_str());
    throw StreamWriteError();
  }
  if (!PutInPlace(temp, target)) {
    DeleteFileW(temp.c_str());
    throw CannotCreateFile(path);
  }
}

}  // namespace platform
