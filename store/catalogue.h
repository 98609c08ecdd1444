#pragma once

#include <cstdint>
#include <string>

namespace store {

// Entries of the data folder, not counting "." and ".."; -1 when the search finds nothing
// (no data folder).
std::int32_t CatalogueCount(const std::string& install_dir);

// What a recount shows: the count text (last-run display and StoredCount) and the
// panel's text.
struct CountTexts {
  std::string count;
  std::string panel;
};
CountTexts CountTextsFor(std::int32_t count);

}  // namespace store
