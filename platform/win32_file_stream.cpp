#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>

#include "platform/failure.h"
#include "platform/file_stream.h"

namespace platform {
namespace {

// A name beside the destination that is very unlikely to be taken; the exclusive creation
// turns any clash into another try.
std::string TemporaryNameFor(const std::string& dest) {
  static std::atomic<unsigned> counter{0};
  return dest + "." + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(counter++) +
         "-" + std::to_string(GetTickCount64() % 1000000) + ".tmp";
}

constexpr int kCreateAttempts = 100;
// ReadFile and WriteFile take at most a DWORD at a time.
constexpr std::size_t kLargestTransfer = 1u << 30;

}  // namespace

InputFile::InputFile(const std::string& path)
    : file_(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                        FILE_ATTRIBUTE_NORMAL, nullptr)) {
  if (file_ == INVALID_HANDLE_VALUE) throw CannotOpenFile(path);
  // Only a file on disk can be copied; a device or pipe would hang or read nonsense.
  if (GetFileType(file_) != FILE_TYPE_DISK) {
    CloseHandle(file_);
    throw CannotOpenFile(path);
  }
}

InputFile::~InputFile() { CloseHandle(file_); }

std::uint64_t InputFile::Size() const {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file_, &size)) throw StreamReadError();
  return static_cast<std::uint64_t>(size.QuadPart);
}

void InputFile::ReadExact(char* buffer, std::size_t count) {
  while (count > 0) {
    DWORD got = 0;
    const auto asked = static_cast<DWORD>(std::min(count, kLargestTransfer));
    if (!ReadFile(file_, buffer, asked, &got, nullptr) || got == 0) throw StreamReadError();
    buffer += got;
    count -= got;
  }
}

ReplacementFile::ReplacementFile(const std::string& dest)
    : dest_(dest), file_(INVALID_HANDLE_VALUE) {
  // A read-only work file is not to be replaced, whatever the file system would allow.
  const DWORD attributes = GetFileAttributesA(dest.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    throw CannotCreateFile(dest);
  }
  for (int attempt = 0; attempt < kCreateAttempts && file_ == INVALID_HANDLE_VALUE; ++attempt) {
    const std::string name = TemporaryNameFor(dest);
    // A new file only, never an existing one or the target of a link; no sharing.
    file_ = CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file_ != INVALID_HANDLE_VALUE) temp_ = name;
    if (file_ == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS &&
        GetLastError() != ERROR_ALREADY_EXISTS) {
      break;
    }
  }
  if (file_ == INVALID_HANDLE_VALUE) throw CannotCreateFile(dest);
}

ReplacementFile::~ReplacementFile() {
  if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
  if (!temp_.empty()) DeleteFileA(temp_.c_str());
}

void ReplacementFile::Write(const char* data, std::size_t count) {
  while (count > 0) {
    DWORD put = 0;
    const auto offered = static_cast<DWORD>(std::min(count, kLargestTransfer));
    if (!WriteFile(file_, data, offered, &put, nullptr) || put == 0) throw StreamWriteError();
    data += put;
    count -= put;
  }
}

void ReplacementFile::Commit() {
  const HANDLE file = file_;
  file_ = INVALID_HANDLE_VALUE;
  if (!CloseHandle(file)) throw StreamWriteError();
  // Replaces the name itself: a link there is replaced, not followed. A work file that
  // another program holds open cannot be replaced and stays as it was.
  if (!MoveFileExA(temp_.c_str(), dest_.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    throw CannotCreateFile(dest_);
  }
  temp_.clear();
}

}  // namespace platform
