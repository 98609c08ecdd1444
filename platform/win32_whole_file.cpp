#include <windows.h>

#include <algorithm>

#include "platform/failure.h"
#include "platform/whole_file.h"
#include "platform/win32_wide.h"

namespace platform {

std::optional<std::string> ReadFileIfAny(const std::string& path) {
  // Shared every way: a writer replaces the file by name, never writes into this one.
  const HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return std::nullopt;
    throw CannotOpenFile(path);
  }
  if (GetFileType(file) != FILE_TYPE_DISK) {
    CloseHandle(file);
    throw CannotOpenFile(path);
  }
  std::string content;
  char buffer[65536];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
      CloseHandle(file);
      throw StreamReadError();
    }
    if (got == 0) break;
    content.append(buffer, got);
  }
  CloseHandle(file);
  return content;
}

bool FileHolds(const std::string& path, std::string_view content) {
  const HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return false;
    throw CannotOpenFile(path);
  }
  LARGE_INTEGER size{};
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size)) {
    CloseHandle(file);
    throw CannotOpenFile(path);
  }
  bool same = static_cast<unsigned long long>(size.QuadPart) == content.size();
  char piece[65536];
  std::size_t compared = 0;
  // To the end, so that a file grown since its size was told differs too.
  while (same) {
    DWORD got = 0;
    if (!ReadFile(file, piece, sizeof piece, &got, nullptr)) {
      CloseHandle(file);
      throw StreamReadError();
    }
    if (got == 0) break;
    same = got <= content.size() - compared && content.compare(compared, got, {piece, got}) == 0;
    compared += got;
  }
  CloseHandle(file);
  return same && compared == content.size();
}

}  // namespace platform
