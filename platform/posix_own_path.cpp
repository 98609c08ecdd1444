#include <unistd.h>

#include <string>
#include <vector>

#include "platform/own_path.h"

namespace platform {
namespace {

std::optional<std::string>& FixedPath() {
  static std::optional<std::string> fixed;
  return fixed;
}

}  // namespace

std::string OwnExecutablePath() {
  if (FixedPath()) return *FixedPath();
  // The kernel's link to the running executable; grow the buffer until the path fits.
  std::vector<char> buffer(4096);
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return {};
    if (static_cast<std::size_t>(length) < buffer.size()) {
      return std::string(buffer.data(), static_cast<std::size_t>(length));
    }
    buffer.resize(buffer.size() * 2);
  }
}

void FixExePathForTesting(std::optional<std::string> path) { FixedPath() = std::move(path); }

}  // namespace platform
