#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/guard.h"
#include "commands/numbered_rebus.h"
#include "commands/random_rebus.h"
#include "platform/own_path.h"
#include "tests/support/files.h"
#include "tests/support/launcher_driver.h"
#include "tests/support/recording_player.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_double.h"

namespace testing_support {

// The commands behind the launcher's buttons over the window without a toolkit, on a real
// installation in a temporary folder: the same on every system. A click runs its command
// where a toolkit would call into the program.
class DoubleLauncher : public LauncherDriver {
 public:
  DoubleLauncher() {
    app::SetFailureDisplay([this](const std::string& text) { failures_.push_back(text); });
    platform::FixExePathForTesting(Dir() + "vozzalini.exe");
    InstallRecordingPlayer(Dir());
  }
  ~DoubleLauncher() override {
    platform::FixExePathForTesting(std::nullopt);
    app::SetFailureDisplay(nullptr);
  }
  DoubleLauncher(const DoubleLauncher&) = delete;
  DoubleLauncher& operator=(const DoubleLauncher&) = delete;

  void Open(int count) override {
    std::filesystem::remove_all(Dir() + "vozzalini");
    if (count >= 0) MakeDataFolder(Dir(), count);
    window_ = std::make_unique<WindowDouble>();
    failures_.clear();
    Click("Button2");
  }
  std::string Dir() const override { return install_.path(); }
  std::string Text(const std::string& control) override {
    if (control == "Button2") return window_->Button2Caption();
    if (control == "Panel1") return window_->Panel1Caption();
    return std::to_string(window_->DigitValue(Field(control)));
  }
  std::string StoredCount() override { return window_->StoredCount(); }
  void SetValue(const std::string& field, std::int64_t value) override {
    window_->SetDigitValue(Field(field), static_cast<std::int32_t>(std::clamp<std::int64_t>(
                                             value, std::numeric_limits<std::int32_t>::min(),
                                             std::numeric_limits<std::int32_t>::max())));
  }
  std::uint64_t ChangesFired(const std::string& field) override {
    return static_cast<std::uint64_t>(
        window_->ChangesFired()[static_cast<std::size_t>(Field(field) - 1)]);
  }
  void Click(const std::string& button) override {
    app::RunGuarded([&] {
      if (button == "Button1") {
        commands::RunRandomRebus(*window_);
      } else if (button == "Button2") {
        window_->ClickButton2();
      } else if (button == "Button4") {
        commands::RunNumberedRebus(*window_);
      } else {
        throw std::logic_error("no command behind " + button);
      }
    });
  }
  std::vector<std::string> Failures() override { return failures_; }

 private:
  // "SpinEdit3" is field 3.
  static int Field(const std::string& name) {
    if (name.size() != 9 || name.compare(0, 8, "SpinEdit") != 0 || name[8] < '1' || name[8] > '4') {
      throw std::logic_error(name + " is no digit field");
    }
    return name[8] - '0';
  }

  TempDir install_{"vozzalini-commands"};
  std::unique_ptr<WindowDouble> window_ = std::make_unique<WindowDouble>();
  std::vector<std::string> failures_;
};

}  // namespace testing_support
