#include "commands/random_rebus.h"

#include <algorithm>

#include "platform/conversion.h"
#include "platform/random.h"
#include "store/installation.h"
#include "store/launch.h"

namespace commands {

void RunRandomRebus(LauncherWindow& window) {
  window.ClickButton2();
  // A missing folder (-1) or one of more entries than names exist must still draw a
  // number that names a rebus file.
  const std::int32_t count = std::clamp(platform::StrToInt(window.Button2Caption()), 0, 9999);
  const std::string install_dir = store::CurrentInstallDir();
  platform::Randomize();
  const auto number =
      static_cast<std::int32_t>(platform::Random(static_cast<std::uint32_t>(count))) + 1;
  // Shown before the copy, so a failed copy still tells which number was drawn.
  window.SetButton2Caption(platform::IntToStr(number));
  std::string player_path;
  if (const auto rebus = store::RebusFilePathFromNumber(install_dir, number)) {
    store::CopyFileStreamed(*rebus, store::WorkFilePath(install_dir));
    player_path = store::PlayerPath(install_dir);
  }
  store::StartPlayer(player_path, window.OwnerWindow());
}

}  // namespace commands
