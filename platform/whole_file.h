#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Which version of a file is there, told without reading it: the file itself (one put in
// place by a rename is another file), its size and when it was last written.
struct FileStamp {
  std::uint64_t volume = 0;
  std::uint64_t file = 0;
  std::uint64_t size = 0;
  std::int64_t written = 0;

  bool operator==(const FileStamp&) const = default;
};

// The whole content of the file at path; nothing when no file is there at all. Raises
// "Cannot open file <path>" when something is there that cannot be read as a file, and
// "Stream read error". With stamp, the stamp of the file as it was opened for this reading.
std::optional<std::string> ReadFileIfAny(const std::string& path, FileStamp* stamp = nullptr);

// A file read whole only when it is small enough: what a reading that must not stall on a
// huge file, a folder or a pipe found. Reports rather than raises: each is an answer.
struct BoundedFile {
  enum class State { kRead, kMissing, kUnreadable, kTooLarge };
  State state = State::kRead;
  std::string bytes;  // the whole file when kRead, else empty
};

// The file at path when it holds at most max_bytes. A folder, a pipe or a device, or a file
// that cannot be opened or read, is kUnreadable; nothing there at all is kMissing.
BoundedFile ReadFileUpTo(const std::string& path, std::uint64_t max_bytes);

// The size of the file at path, told without opening it; nothing when no file is there, or
// something that is not a file. Never raises: a search over many files only skips them.
std::optional<std::uint64_t> SizeOfFile(const std::string& path);

// The stamp of the file at path; nothing when no file is there. Raises as ReadFileIfAny.
std::optional<FileStamp> StampOf(const std::string& path);

}  // namespace platform
