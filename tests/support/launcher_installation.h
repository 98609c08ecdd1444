#pragma once

#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace testing_support {

// The launcher's installation in a temporary folder, as a window under test finds it: the
// program's own path fixed there, a stand-in player beside it, and each failure box the
// program would show noted instead.
class LauncherInstallation {
 public:
  explicit LauncherInstallation(const std::string& name_hint);
  ~LauncherInstallation();
  LauncherInstallation(const LauncherInstallation&) = delete;
  LauncherInstallation& operator=(const LauncherInstallation&) = delete;

  // Ends in the path separator.
  const std::string& Dir() const { return folder_.path(); }
  // A new data folder of `count` numbered rebuses; none, and no folder, for -1.
  void LayOutRebuses(int count);
  // The failure boxes' texts since the last call of ForgetFailures.
  const std::vector<std::string>& Failures() const { return failures_; }
  void ForgetFailures() { failures_.clear(); }

 private:
  TempDir folder_;
  std::vector<std::string> failures_;
};

}  // namespace testing_support
