#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "commands/window.h"

namespace testing_support {

// The launcher's window without a toolkit: captions and digit fields as plain values, wired
// to the same handlers as the real window (Button2 to the recount, every field's change to
// the digit range check), so the commands run as they do behind it.
class WindowDouble : public commands::LauncherWindow {
 public:
  std::string Button2Caption() const override { return button2_caption_; }
  void SetButton2Caption(const std::string& caption) override { button2_caption_ = caption; }
  void SetPanel1Caption(const std::string& caption) override { panel1_caption_ = caption; }
  std::string StoredCount() const override { return stored_count_; }
  void SetStoredCount(const std::string& count) override { stored_count_ = count; }
  std::int32_t DigitValue(int field) const override;
  void SetDigitValue(int field, std::int32_t value) override;
  void ClickButton2() override;
  platform::WindowHandle OwnerWindow() const override { return owner_; }

  const std::string& Panel1Caption() const { return panel1_caption_; }
  // "0 0 1 2", as the fields read.
  std::string Fields() const;
  // Each field's change handler runs so far.
  const std::array<int, 4>& ChangesFired() const { return changes_fired_; }
  void SetOwnerWindow(platform::WindowHandle owner) { owner_ = owner; }

 private:
  std::string button2_caption_ = "0001";
  std::string panel1_caption_ = "0001 REBUS PRESENTI";
  std::string stored_count_;
  std::array<std::int32_t, 4> digits_{0, 0, 0, 1};
  std::array<int, 4> changes_fired_{0, 0, 0, 0};
  platform::WindowHandle owner_ = nullptr;
};

}  // namespace testing_support
