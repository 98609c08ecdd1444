#include <windows.h>

#include "platform/failure.h"
#include "platform/whole_file.h"
#include "platform/win32_wide.h"

namespace platform {
namespace {

bool StampOfHandle(HANDLE file, FileStamp& stamp) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(file, &info)) return false;
  const auto wide = [](DWORD high, DWORD low) {
    return static_cast<std::uint64_t>(high) << 32 | low;
  };
  stamp = {info.dwVolumeSerialNumber, wide(info.nFileIndexHigh, info.nFileIndexLow),
           wide(info.nFileSizeHigh, info.nFileSizeLow),
           static_cast<std::int64_t>(
               wide(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime))};
  return true;
}

}  // namespace

std::optional<std::string> ReadFileIfAny(const std::string& path, FileStamp* stamp) {
  // Shared every way: a writer replaces the file by name, never writes into this one.
  const HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return std::nullopt;
    throw CannotOpenFile(path);
  }
  if (GetFileType(file) != FILE_TYPE_DISK || (stamp && !StampOfHandle(file, *stamp))) {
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

std::optional<FileStamp> StampOf(const std::string& path) {
  const HANDLE file = CreateFileW(Wide(path).c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return std::nullopt;
    throw CannotOpenFile(path);
  }
  FileStamp stamp;
  const bool stamped = GetFileType(file) == FILE_TYPE_DISK && StampOfHandle(file, stamp);
  CloseHandle(file);
  if (!stamped) throw CannotOpenFile(path);
  return stamp;
}

}  // namespace platform
