/*
 * Matches the value exactly, case included, so "Normal" or an empty value maximizes.
 */
#include "player/show_state.h"

namespace player {

ShowState ParseShowState(std::string_view value) {
  if (value == "normal") return ShowState::kNormal;
  if (value == "minimized") return ShowState::kMinimized;
  return ShowState::kMaximized;
}

}  // namespace player
