#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

namespace app {

// An entry box for one digit, 0 to 9, with up and down arrow buttons at its right. Every
// actual change of its text, from the user or from code, runs the change handler once; a
// change made from code runs it before the setting returns.
class DigitField {
 public:
  // Builds the edit box and its arrows at `place` (client pixels), the arrows `arrow_width`
  // pixels wide, hidden until the form shows. `name` is what screen readers call it.
  DigitField(HWND form, const RECT& place, int arrow_width, HFONT font, const std::string& text,
             const char* name);
  DigitField(const DigitField&) = delete;
  DigitField& operator=(const DigitField&) = delete;

  // Attached after the initial value is in place, so building the window fires nothing.
  void SetChangeHandler(std::function<void()> handler);

  HWND Edit() const { return edit_; }
  HWND UpButton() const { return up_; }
  HWND DownButton() const { return down_; }

  std::string Text() const;
  // The text by the strict conversion; 0 when it doesn't convert; never clamped.
  std::int32_t Value() const;
  // Clamps to 0..9. Equal text changes nothing; otherwise the handler runs, and a failure
  // there passes out of this call.
  void SetValue(std::int64_t value);
  // A step of the arrows or the Up and Down keys.
  void Step(int delta);

  void Move(const RECT& place);

  // The form forwards the edit box's change notifications here.
  void OnEditChanged();

  std::uint64_t ChangesFired() const { return changes_fired_; }

  // The beep for a refused key; tests replace it to count them.
  static void SetBeepForTesting(std::function<void()> beep);

 private:
  static LRESULT EditProc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam, LONG_PTR self);
  LRESULT OnEditMessage(UINT message, WPARAM wparam, LPARAM lparam);
  void SetTextFromCode(const std::string& text);
  void FireChange();

  HWND form_;
  int arrow_width_;
  HWND edit_;
  HWND up_;
  HWND down_;
  std::string last_text_;
  bool setting_from_code_ = false;
  std::function<void()> on_change_;
  std::uint64_t changes_fired_ = 0;
};

}  // namespace app
