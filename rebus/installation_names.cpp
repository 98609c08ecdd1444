#include "rebus/installation_names.h"

#include <algorithm>

namespace rebus {

std::string RebusFileName(int number) {
  const std::string digits = std::to_string(number);
  // Appended piece by piece: a literal plus a temporary string trips a false -Wrestrict in GCC 12.
  std::string name = kRebusFilePrefix;
  name.append(4 - std::min<std::size_t>(4, digits.size()), '0');
  name += digits;
  name += kRebusFileSuffix;
  return name;
}

std::optional<int> RebusNumberOfName(std::string_view name) {
  constexpr std::string_view prefix = kRebusFilePrefix, suffix = kRebusFileSuffix;
  if (name.size() != prefix.size() + 4 + suffix.size() || !name.starts_with(prefix) ||
      !name.ends_with(suffix))
    return std::nullopt;
  int number = 0;
  for (std::size_t i = prefix.size(); i < prefix.size() + 4; ++i) {
    if (name[i] < '0' || name[i] > '9') return std::nullopt;
    number = number * 10 + (name[i] - '0');
  }
  if (number < 1) return std::nullopt;
  return number;
}

}  // namespace rebus
