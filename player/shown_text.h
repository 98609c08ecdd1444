#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace player {

// More than a screen holds even at the smallest readable size; laying out more would only
// make the window slow to open and close.
inline constexpr std::size_t kMaxShownCharacters = 4000;

// The text cut after max_characters code points, with an ellipsis when anything was cut.
std::string ShortenForShow(std::string_view utf8, std::size_t max_characters = kMaxShownCharacters);

}  // namespace player
