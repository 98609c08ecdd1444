#include <windows.h>

#include <string>
#include <vector>

#include "platform/own_path.h"

namespace platform {
namespace {

std::optional<std::string>& FixedPath() {
  static std::optional<std::string> fixed;
  return fixed;
}

// A path of the longest form (32767 UTF-16 units) in UTF-8 takes at most three bytes a unit.
constexpr std::size_t kLongestPath = 3 * 32768;

}  // namespace

std::string OwnExecutablePath() {
  if (FixedPath()) return *FixedPath();
  // A path that fills the buffer may have been cut short: grow it until the path fits.
  std::vector<char> buffer(MAX_PATH + 1);
  for (;;) {
    const DWORD length =
        GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    if (length < buffer.size()) return std::string(buffer.data(), length);
    if (buffer.size() >= kLongestPath) return {};
    buffer.resize(buffer.size() * 2);
  }
}

void FixExePathForTesting(std::optional<std::string> path) { FixedPath() = std::move(path); }

}  // namespace platform
