/*
 * Declares a driver that owns both an installation on disk and the form working on it. Open lays
 * out the installation and shows the form, while Build stops short of showing it. After either,
 * input goes through named controls or the focused one, and results come back from the form, the
 * installation or the global stored count. That count is shared by the whole process, so two
 * drivers at once would overwrite each other's.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/qt/Unit1.h"
#include "tests/support/launcher_driver.h"
#include "tests/support/launcher_installation.h"

namespace testing_support {

// The Qt launcher's real TForm1, offscreen, over an installation in a temporary folder with a
// stand-in player; driven with QTest's key and mouse events where the user would send them.
class QtLauncher : public LauncherWindowDriver {
 public:
  QtLauncher();
  ~QtLauncher() override;
  QtLauncher(const QtLauncher&) = delete;
  QtLauncher& operator=(const QtLauncher&) = delete;

  void Open(int count) override;
  std::string Dir() const override { return installation_.Dir(); }
  std::string Text(const std::string& control) override;
  std::string StoredCount() override { return ::StoredCount; }
  void SetValue(const std::string& field, std::int64_t value) override;
  std::uint64_t ChangesFired(const std::string& field) override;
  void Click(const std::string& button) override;
  std::vector<std::string> Failures() override { return installation_.Failures(); }

  void Build(int count) override;
  void Press(LauncherKey key) override;
  void Type(const std::string& text) override;
  void Focus(const std::string& control) override;
  std::string Focused() override;
  void SetStoredCount(const std::string& count) override { ::StoredCount = count; }
  void SetCaption(const std::string& control, const std::string& text) override;
  std::int32_t Value(const std::string& field) override;
  void SetChangeHandler(const std::string& field, std::function<void()> handler) override;
  void PressArrow(const std::string& field, bool up) override;
  void LetGoOfArrow(const std::string& field, bool up) override;
  bool ArrowDown(const std::string& field, bool up) override;
  bool RunUntil(const std::function<bool()>& condition, int timeout_ms) override;
  int Beeps() override { return beeps_; }
  void Minimise() override;
  void Restore() override;
  void Hide() override;
  void ShowAgain() override;
  bool ClickEndsTheProgram(const std::string& button) override;

  // Needs Build or Open first. The reference ends with the form, which the next Build replaces.
  TForm1& Form() { return *form_; }

 private:
  QWidget* Widget(const std::string& name);
  app::DigitField* Field(const std::string& name);

  // Declared before the form and so destroyed after it: the form has its folder for its whole
  // life. The accented letter takes the tests through a path outside ASCII.
  LauncherInstallation installation_{"vozzalini installazione è"};
  std::unique_ptr<TForm1> form_;
  int beeps_ = 0;
};

}  // namespace testing_support
