#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "platform/failure.h"
#include "platform/file_stream.h"

namespace platform {
namespace {

mode_t CurrentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

}  // namespace

InputFile::InputFile(const std::string& path)
    : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)) {
  if (fd_ < 0) throw CannotOpenFile(path);
  // Only a plain file can be copied; a folder, pipe or device would hang or read nonsense.
  struct stat info {};
  if (fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd_);
    throw CannotOpenFile(path);
  }
}

InputFile::~InputFile() { close(fd_); }

std::uint64_t InputFile::Size() const {
  struct stat info {};
  if (fstat(fd_, &info) != 0) throw StreamReadError();
  return static_cast<std::uint64_t>(info.st_size);
}

void InputFile::ReadExact(char* buffer, std::size_t count) {
  while (count > 0) {
    const ssize_t got = read(fd_, buffer, count);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) throw StreamReadError();
    buffer += got;
    count -= static_cast<std::size_t>(got);
  }
}

ReplacementFile::ReplacementFile(const std::string& dest) : dest_(dest), fd_(-1) {
  std::vector<char> name(dest.begin(), dest.end());
  const std::string suffix = ".XXXXXX";
  name.insert(name.end(), suffix.begin(), suffix.end());
  name.push_back('\0');
  // Created exclusively, so it never opens an existing file or follows a link.
  fd_ = mkostemp(name.data(), O_CLOEXEC);
  if (fd_ < 0) throw CannotCreateFile(dest);
  temp_ = name.data();
  // A new file gets the usual permissions rather than mkostemp's private ones.
  fchmod(fd_, 0666 & ~CurrentUmask());
}

ReplacementFile::~ReplacementFile() {
  if (fd_ >= 0) close(fd_);
  if (!temp_.empty()) unlink(temp_.c_str());
}

void ReplacementFile::Write(const char* data, std::size_t count) {
  while (count > 0) {
    const ssize_t put = write(fd_, data, count);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) throw StreamWriteError();
    data += put;
    count -= static_cast<std::size_t>(put);
  }
}

void ReplacementFile::Commit() {
  const int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0) throw StreamWriteError();
  if (rename(temp_.c_str(), dest_.c_str()) != 0) throw CannotCreateFile(dest_);
  temp_.clear();
}

}  // namespace platform
