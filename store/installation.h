#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "rebus/installation_names.h"

namespace store {

inline constexpr auto& kExeName = rebus::kLauncherFileName;

// The folder of the executable, ending in the path separator: ExePath with its last
// component cut off when that component is exactly ExeName; otherwise the whole ExePath.
std::string InstallDirFromExe(const std::string& ExePath, const std::string& ExeName);

// Worked out afresh from the running executable on every call.
std::string CurrentInstallDir();

std::string CataloguePattern(const std::string& install_dir);

// Rebus numbers up to 9999 get four-digit names; above that there is no name.
std::optional<std::string> RebusFilePathFromNumber(const std::string& install_dir,
                                                   std::int32_t number);

// DigitText is taken as it stands, nothing added or trimmed.
std::string RebusFilePathFromDigits(const std::string& install_dir, const std::string& DigitText);

std::string WorkFilePath(const std::string& install_dir);
std::string PlayerPath(const std::string& install_dir);

}  // namespace store
