/*
 * Lets tests written against LauncherDriver run the real commands on a window double and real
 * files. Open prepares the installation and a fresh window, then clicks Button2; later calls act
 * on that same window. Clicks pass through app::RunGuarded, and what failed is read back from the
 * installation rather than caught by the test.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/guard.h"
#include "commands/numbered_rebus.h"
#include "commands/random_rebus.h"
#include "tests/support/launcher_driver.h"
#include "tests/support/launcher_installation.h"
#include "tests/support/window_double.h"

namespace testing_support {

// The commands behind the launcher's buttons over the window without a toolkit, on a real
// installation in a temporary folder: the same on every system. A click runs its command
// where a toolkit would call into the program.
class DoubleLauncher : public LauncherDriver {
 public:
  void Open(int count) override {
    installation_.LayOutRebuses(count);
    // Earlier failures are dropped before the click below, so any that the click causes are still
    // there for Failures(). The click comes last because it needs both the rebuses and the new
    // window.
    installation_.ForgetFailures();
    window_ = std::make_unique<WindowDouble>();
    Click("Button2");
  }
  std::string Dir() const override { return installation_.Dir(); }
  std::string Text(const std::string& control) override {
    if (control == "Button2") return window_->Button2Caption();
    if (control == "Panel1") return window_->Panel1Caption();
    return std::to_string(window_->DigitValue(Field(control)));
  }
  std::string StoredCount() override { return window_->StoredCount(); }
  void SetValue(const std::string& field, std::int64_t value) override {
    // Clamping comes before the narrowing cast, so 3000000000 arrives as 2147483647 instead of
    // turning negative.
    window_->SetDigitValue(Field(field), static_cast<std::int32_t>(std::clamp<std::int64_t>(
                                             value, std::numeric_limits<std::int32_t>::min(),
                                             std::numeric_limits<std::int32_t>::max())));
  }
  std::uint64_t ChangesFired(const std::string& field) override {
    // Fields count from 1 and the counters from 0: "SpinEdit3" reads index 2.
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
  std::vector<std::string> Failures() override { return installation_.Failures(); }

 private:
  // "SpinEdit3" is field 3.
  static int Field(const std::string& name) {
    // The length is tested first, so name[8] exists when it is read. "SpinEdit3" gives '3' - '0' =
    // 3, while "SpinEdit5" throws.
    if (name.size() != 9 || name.compare(0, 8, "SpinEdit") != 0 || name[8] < '1' || name[8] > '4') {
      throw std::logic_error(name + " is no digit field");
    }
    return name[8] - '0';
  }

  LauncherInstallation installation_{"vozzalini-commands"};
  // A window exists from construction on, so the other methods have one to use even before Open
  // replaces it.
  std::unique_ptr<WindowDouble> window_ = std::make_unique<WindowDouble>();
};

}  // namespace testing_support
