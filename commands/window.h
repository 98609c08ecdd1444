#pragma once

#include <cstdint>
#include <string>

#include "platform/process.h"

namespace commands {

// What the commands need of the launcher's window. Every call is synchronous: setting a
// digit runs that field's change handler to its end before returning when the text
// changes, and a failure raised there passes back out of the call.
class LauncherWindow {
 public:
  virtual ~LauncherWindow() = default;

  virtual std::string Button2Caption() const = 0;
  virtual void SetButton2Caption(const std::string& caption) = 0;
  virtual void SetPanel1Caption(const std::string& caption) = 0;

  // The last count as text; empty before the first recount.
  virtual std::string StoredCount() const = 0;
  virtual void SetStoredCount(const std::string& count) = 0;

  // Fields 1 (thousands) to 4 (units). The value as the field reads it: unreadable text
  // reads 0, and nothing is clamped on reading.
  virtual std::int32_t DigitValue(int field) const = 0;
  // Clamps to 0..9; fires the field's change handler when the text changes.
  virtual void SetDigitValue(int field, std::int32_t value) = 0;

  // A click of Button2 in code: the recount, run to its end.
  virtual void ClickButton2() = 0;

  // The window that owns the programs the commands start; nullptr when it has none to give.
  virtual platform::WindowHandle OwnerWindow() const = 0;
};

}  // namespace commands
