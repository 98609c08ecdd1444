#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

#ifdef _WIN32
using NativeFile = void*;  // a HANDLE
#else
using NativeFile = int;  // a file descriptor
#endif

// An existing regular file opened for reading; raises "Cannot open file <path>".
class InputFile {
 public:
  explicit InputFile(const std::string& path);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  std::uint64_t Size() const;
  // Fills the whole buffer or raises "Stream read error".
  void ReadExact(char* buffer, std::size_t count);

 private:
  NativeFile file_;
};

// The new content of a file, written beside it and put in its place by one rename, so the
// old content stays whole until Commit. Raises "Cannot create file <dest>" when the new
// file cannot be made or put in place, "Stream write error" when writing fails. A link at
// the destination is replaced, never written through. An existing file that its user may
// not write is refused ("Cannot create file") and left as it is; one that is replaced gives
// the new file its permission bits. Dropped without Commit, the written content is removed
// and the destination is untouched.
class ReplacementFile {
 public:
  explicit ReplacementFile(const std::string& dest);
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  void Write(const char* data, std::size_t count);
  void Commit();

 private:
  std::string dest_;
  std::string temp_;
  NativeFile file_;
};

}  // namespace platform
