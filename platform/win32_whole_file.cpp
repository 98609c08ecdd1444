#include <windows.h>

#include <algorithm>

#include "platform/bounded_file.h"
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

// A file on disk opened with `access`, with its stamp, or why not.
struct Opening {
  enum class State { kOpen, kMissing, kNotAFile } state = State::kNotAFile;
  HANDLE file = INVALID_HANDLE_VALUE;
  FileStamp stamp;
};

Opening OpenToRead(const std::string& path, DWORD access = GENERIC_READ) {
  Opening opening;
  // Shared every way: a writer replaces the file by name, never writes into this one.
  opening.file = CreateFileW(Wide(path).c_str(), access,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opening.file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
      opening.state = Opening::State::kMissing;
    return opening;
  }
  if (GetFileType(opening.file) != FILE_TYPE_DISK || !StampOfHandle(opening.file, opening.stamp)) {
    CloseHandle(opening.file);
    opening.file = INVALID_HANDLE_VALUE;
    return opening;
  }
  opening.state = Opening::State::kOpen;
  return opening;
}

// Reads the open file to its end, or up to one byte past `limit`; closes it. False on a
// read error.
bool ReadToEnd(HANDLE file, std::uint64_t size_hint, std::uint64_t limit, std::string& content) {
  // Straight into the string, sized once: read in pieces and appended, a record of a megabyte
  // took ten times its bare reading under wine. The size is only a hint: the file is read to its
  // end. One byte more, so that a file of the size told ends in a read that finds the end rather
  // than in a larger copy.
  content.assign(static_cast<std::size_t>(std::min(size_hint, limit)) + 1, '\0');
  std::size_t got = 0;
  bool read_all = true;
  while (got <= limit) {
    if (got == content.size()) content.resize(content.size() * 2);
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(content.size() - got, 1u << 30));
    DWORD read = 0;
    if (!ReadFile(file, content.data() + got, wanted, &read, nullptr)) {
      read_all = false;
      break;
    }
    if (read == 0) break;
    got += read;
  }
  CloseHandle(file);
  content.resize(read_all ? got : 0);
  return read_all;
}

}  // namespace

std::optional<std::string> ReadFileIfAny(const std::string& path, FileStamp* stamp) {
  const Opening opening = OpenToRead(path);
  if (opening.state == Opening::State::kMissing) return std::nullopt;
  if (opening.state != Opening::State::kOpen) throw CannotOpenFile(path);
  if (stamp) *stamp = opening.stamp;
  std::string content;
  if (!ReadToEnd(opening.file, opening.stamp.size, UINT64_MAX - 1, content))
    throw StreamReadError();
  return content;
}

BoundedFile ReadFileUpTo(const std::string& path, std::uint64_t max_bytes) {
  const Opening opening = OpenToRead(path);
  return ReadOpenedUpTo(opening, max_bytes, [&](std::uint64_t limit, std::string& bytes) {
    return ReadToEnd(opening.file, opening.stamp.size, limit, bytes);
  });
}

std::optional<std::uint64_t> SizeOfFile(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA info{};
  if (!GetFileAttributesExW(Wide(path).c_str(), GetFileExInfoStandard, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return std::nullopt;
  }
  return static_cast<std::uint64_t>(info.nFileSizeHigh) << 32 | info.nFileSizeLow;
}

std::optional<FileStamp> StampOf(const std::string& path) {
  const Opening opening = OpenToRead(path, FILE_READ_ATTRIBUTES);
  if (opening.state == Opening::State::kMissing) return std::nullopt;
  if (opening.state != Opening::State::kOpen) throw CannotOpenFile(path);
  CloseHandle(opening.file);
  return opening.stamp;
}

}  // namespace platform
