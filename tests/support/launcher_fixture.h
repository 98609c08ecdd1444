#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/qt/Unit1.h"
#include "tests/support/launcher_installation.h"

namespace testing_support {

// A real TForm1 over an installation in a temporary folder: a data folder of numbered
// rebuses and a stand-in player that notes every start with its show state.
class LauncherFixture : public ::testing::Test {
 protected:
  LauncherFixture();
  ~LauncherFixture() override;
  void TearDown() override;

  // Lays out `count` rebuses (for -1, leaves the data folder as it is), then builds and shows
  // the window.
  void Open(int count);
  void OpenWithoutData();

  std::string Dir() const { return installation_.Dir(); }
  std::string WorkFile() const { return Dir() + "vozzalino.txt"; }
  std::string RebusPath(int number) const;

  // Fields as the user sees them, "0 0 1 2".
  std::string Fields() const;
  // Each field's change count since Open.
  std::vector<std::uint64_t> ChangesFired() const;
  void TypeInto(app::DigitField* field, const QString& text);

  // Starts of the player so far, each checked to be maximised; waits for them to end.
  int PlayerStarts();

  TForm1& Form() { return *form_; }
  // The failure boxes shown so far.
  const std::vector<std::string>& Failures() const { return installation_.Failures(); }

 private:
  LauncherInstallation installation_{"vozzalini installazione è"};
  std::unique_ptr<TForm1> form_;
};

bool WaitUntil(const std::function<bool()>& condition, int timeout_ms = 20000);

}  // namespace testing_support
