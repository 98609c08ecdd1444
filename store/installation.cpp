/*
 * Builds the paths of the data folder, the rebus files, the work file and the player by joining
 * strings, without asking the file system whether they exist. The path functions put install_dir
 * straight in front of a name, so it must already end in the path separator, as InstallDirFromExe
 * leaves it after cutting off the program's name.
 */
#include "store/installation.h"

#include "platform/conversion.h"
#include "platform/own_path.h"
#include "platform/path.h"

namespace store {
namespace {

const std::string kSeparator = platform::kPathSeparator;
const std::string kDataFolder = rebus::kDataFolderName;
// Uses the two constants above, which are initialised first because they are defined first.
const std::string kRebusPrefix = kDataFolder + kSeparator + rebus::kRebusFilePrefix;
const std::string kRebusSuffix = rebus::kRebusFileSuffix;

}  // namespace

std::string InstallDirFromExe(const std::string& ExePath, const std::string& ExeName) {
  // The min keeps the unsigned subtraction from wrapping when ExePath is the shorter one. The
  // strict size test below then also guarantees a character at name_start - 1.
  const std::size_t name_start = ExePath.size() - std::min(ExePath.size(), ExeName.size());
  const bool ends_with_name =
      ExePath.size() > ExeName.size() && ExePath.compare(name_start, ExeName.size(), ExeName) == 0;
  // Only a whole last component counts: "my-vozzalini.exe" is another program's name.
  if (ends_with_name && ExePath.compare(name_start - 1, kSeparator.size(), kSeparator) == 0) {
    return ExePath.substr(0, name_start);
  }
  return ExePath;
}

std::string CurrentInstallDir() {
  return InstallDirFromExe(platform::OwnExecutablePath(), kExeName);
}

std::string CataloguePattern(const std::string& install_dir) {
  return install_dir + kDataFolder + kSeparator + "*.*";
}

std::optional<std::string> RebusFilePathFromNumber(const std::string& install_dir,
                                                   std::int32_t number) {
  const std::string digits = platform::IntToStr(number);
  // The zeros pad the digits to four places: 7 gives 0007 and 42 gives 0042.
  if (number <= 9) return install_dir + kRebusPrefix + "000" + digits + kRebusSuffix;
  if (number >= 10 && number <= 99)
    return install_dir + kRebusPrefix + "00" + digits + kRebusSuffix;
  if (number >= 100 && number <= 999)
    return install_dir + kRebusPrefix + "0" + digits + kRebusSuffix;
  if (number >= 1000 && number <= 9999) return install_dir + kRebusPrefix + digits + kRebusSuffix;
  return std::nullopt;
}

std::string RebusFilePathFromDigits(const std::string& install_dir, const std::string& DigitText) {
  return install_dir + kRebusPrefix + DigitText + kRebusSuffix;
}

std::string WorkFilePath(const std::string& install_dir) {
  return install_dir + rebus::kWorkFileName;
}

std::string PlayerPath(const std::string& install_dir) {
  return install_dir + rebus::kPlayerFileName;
}

}  // namespace store
