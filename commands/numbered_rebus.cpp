#include "commands/numbered_rebus.h"

#include "commands/digit_text.h"
#include "platform/conversion.h"
#include "store/installation.h"
#include "store/launch.h"

namespace commands {

void RunNumberedRebus(LauncherWindow& window) {
  window.ClickButton2();
  const std::int32_t chosen = platform::StrToInt(DigitText(window));
  if (chosen > platform::StrToInt(window.StoredCount())) {
    // One field at a time: each change runs its handler before the next is set.
    window.SetDigitValue(1, 0);
    window.SetDigitValue(2, 0);
    window.SetDigitValue(3, 0);
    window.SetDigitValue(4, 1);
  }
  const std::string install_dir = store::CurrentInstallDir();
  std::string player_path;
  if (DigitText(window) != "0000") {
    store::CopyFileStreamed(store::RebusFilePathFromDigits(install_dir, DigitText(window)),
                            store::WorkFilePath(install_dir));
    player_path = store::PlayerPath(install_dir);
  }
  // After the copy: a failed copy leaves the count on Button2.
  window.SetButton2Caption(DigitText(window));
  store::StartPlayer(player_path, window.OwnerWindow());
}

}  // namespace commands
