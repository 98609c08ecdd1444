#include <errno.h>
#include <stdio.h>
#include <unistd.h>

#include "platform/failure.h"
#include "platform/move_aside.h"

namespace platform {
namespace {

constexpr int kNameAttempts = 1000;

}  // namespace

std::string MoveAside(const std::string& path, const std::string& tag) {
  for (int attempt = 1; attempt <= kNameAttempts; ++attempt) {
    std::string aside = path + "." + tag;
    // Appended piece by piece: a literal put in front of a temporary string makes GCC 12
    // warn falsely of overlapping copies at -O3.
    if (attempt > 1) aside.append(1, '-').append(std::to_string(attempt));
    // A second name, which fails on one that is taken, then the old name gone: no moment
    // where another file could be replaced.
    if (link(path.c_str(), aside.c_str()) == 0) {
      unlink(path.c_str());
      return aside;
    }
    if (errno == EEXIST) continue;
    // A file system without second names: a rename, after a look that the name is free.
    if (access(aside.c_str(), F_OK) != 0 && errno == ENOENT) {
      if (rename(path.c_str(), aside.c_str()) == 0) return aside;
    }
    break;
  }
  throw CannotMoveFile(path);
}

}  // namespace platform
