#pragma once

#include <functional>
#include <optional>
#include <string>

#include "player/progress_record.h"

namespace player {

// The number of the rebus PROSSIMO opens: the first file of the data folder in install_dir
// (ending in the path separator) after the number `after` (0: none known, so from 0001) whose
// rebus is not done, going on past the folder's last file to 0001 and stopping before
// `after`; none when every other one is done. A file that holds no rebus to solve is passed.
std::optional<int> NextRebusNumber(const std::string& install_dir, int after,
                                   const std::function<bool(RebusKey)>& done);

}  // namespace player
