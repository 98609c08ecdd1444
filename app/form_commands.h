#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "commands/window.h"

// The last catalogue count as text, empty until the first recount.
extern std::string StoredCount;

namespace app {

// What the commands ask of the launcher's window that every toolkit's TForm1 answers alike,
// from the form's own members: the count kept between recounts and the digit fields by
// number.
template <typename Form>
class FormCommands : public commands::LauncherWindow {
 public:
  std::string StoredCount() const override { return ::StoredCount; }
  void SetStoredCount(const std::string& count) override { ::StoredCount = count; }
  std::int32_t DigitValue(int field) const override { return Field(field)->Value(); }
  void SetDigitValue(int field, std::int32_t value) override { Field(field)->SetValue(value); }

 private:
  auto* Field(int field) const {
    const Form& form = static_cast<const Form&>(*this);
    decltype(form.SpinEdit1)
        const fields[] = {form.SpinEdit1, form.SpinEdit2, form.SpinEdit3, form.SpinEdit4};
    return fields[std::clamp(field, 1, 4) - 1];
  }
};

}  // namespace app
