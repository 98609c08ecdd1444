#pragma once

#include <optional>
#include <string>
#include <string_view>

// The names an installation's files go by, the same for the launcher, the player and the
// generator: the one place they are spelled.
namespace rebus {

// The programs, side by side in the installation's folder.
inline constexpr char kLauncherFileName[] = "vozzalini.exe";
inline constexpr char kPlayerFileName[] = "vozzalino.exe";
// Beside them: the folder of numbered rebus files, and the work file the launcher copies the
// chosen one over for the player to read.
inline constexpr char kDataFolderName[] = "vozzalini";
inline constexpr char kWorkFileName[] = "vozzalino.txt";

// A rebus file's name is the prefix, its number in four digits and the suffix.
inline constexpr char kRebusFilePrefix[] = "vozzalino_";
inline constexpr char kRebusFileSuffix[] = ".txt";
inline constexpr int kLastRebusNumber = 9999;

// "vozzalino_0042.txt" for 42.
std::string RebusFileName(int number);

// The number a rebus file's name gives, 1 to 9999; none for any other name.
std::optional<int> RebusNumberOfName(std::string_view name);

}  // namespace rebus
