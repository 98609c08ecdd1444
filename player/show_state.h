#pragma once

#include <string_view>

namespace player {

enum class ShowState { kMaximized, kNormal, kMinimized };

// The launcher passes the wanted window state in this environment variable.
inline constexpr char kShowStateVariable[] = "VOZZALINI_SHOW";

// "normal" and "minimized" pick those states; anything else, absence included, maximizes.
ShowState ParseShowState(std::string_view value);

}  // namespace player
