#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "app/win32/Unit1.h"
#include "tests/support/launcher_driver.h"
#include "tests/support/launcher_installation.h"

namespace testing_support {

// A window's text, as the launcher's controls hold it.
std::string WindowText(HWND window);

// The Win32 launcher's real TForm1 in this process, over an installation in a temporary
// folder with a stand-in player; driven with the window messages the keyboard and the mouse
// send, through the thread's own message loop.
class Win32Launcher : public LauncherWindowDriver {
 public:
  Win32Launcher();
  ~Win32Launcher() override;
  Win32Launcher(const Win32Launcher&) = delete;
  Win32Launcher& operator=(const Win32Launcher&) = delete;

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

  TForm1& Form() { return *form_; }
  // Delivers every message waiting for this thread's windows.
  void Pump();

 private:
  // A press and release of the left button in the middle of a window.
  void ClickWindow(HWND window);
  HWND Window(const std::string& control);
  app::DigitField* Field(const std::string& name);
  void ShowAs(int show_command);

  LauncherInstallation installation_{"vozzalini-window"};
  std::unique_ptr<TForm1> form_;
  int beeps_ = 0;
  bool quit_seen_ = false;
};

}  // namespace testing_support
