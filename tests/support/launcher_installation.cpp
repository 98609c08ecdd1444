/*
 * Points the program's own path at a temporary folder and its failure boxes at a list, and clears
 * both settings at the end.
 */
#include "tests/support/launcher_installation.h"

#include <filesystem>

#include "app/guard.h"
#include "platform/own_path.h"
#include "tests/support/files.h"
#include "tests/support/recording_player.h"

namespace testing_support {

LauncherInstallation::LauncherInstallation(const std::string& name_hint) : folder_(name_hint) {
  app::SetFailureDisplay([this](const std::string& text) { failures_.push_back(text); });
  platform::FixExePathForTesting(Dir() + "vozzalini.exe");
  InstallRecordingPlayer(Dir());
}

LauncherInstallation::~LauncherInstallation() {
  // Undone before the members go, as the display's lambda writes to failures_ through this.
  platform::FixExePathForTesting(std::nullopt);
  app::SetFailureDisplay(nullptr);
}

void LauncherInstallation::LayOutRebuses(int count) {
  std::filesystem::remove_all(Dir() + "vozzalini");
  if (count >= 0) MakeDataFolder(Dir(), count);
}

}  // namespace testing_support
