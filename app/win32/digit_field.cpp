/*
 * Keeps one digit field's edit box, its arrows and the form's change handler in step. Typing is
 * filtered in OnEditMessage, reaches the edit box's own procedure, and comes back through the form
 * as OnEditChanged. Arrows, keys, SetValue and the correction on leaving all go through
 * SetTextFromCode instead. Both paths compare texts and meet in FireChange, with last_text_ and
 * setting_from_code_ keeping one change from being reported twice.
 */
#include "app/win32/digit_field.h"

#include "app/digit_rules.h"
#include "app/form.h"
#include "app/guard.h"
#include "app/win32/arrow_button.h"
#include "platform/win32_subclass.h"

namespace app {
namespace {

// One beep shared by every field; being a function's static, it exists by the time it is first
// used.
std::function<void()>& Beep() {
  static std::function<void()> beep = [] { MessageBeep(MB_OK); };
  return beep;
}

// The locale's decimal separator, as typing accepts it.
char32_t DecimalSeparator() {
  // The returned length counts the ending zero, so 0 is a failure and 1 an empty separator; both
  // fall back to a point.
  char separator[8] = {};
  if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator) < 2) {
    return U'.';
  }
  // By way of unsigned char, so a byte above 127 doesn't turn negative and widen into a huge code.
  return static_cast<unsigned char>(separator[0]);
}

}  // namespace

DigitField::DigitField(HWND form, const RECT& place, int arrow_width, HFONT font,
                       const std::string& text, const char* name)
    : form_(form), arrow_width_(arrow_width), last_text_(text) {
  const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(form, GWLP_HINSTANCE));
  // A screen reader names an edit box by the label just before it; this one is never shown.
  CreateWindowExA(0, "STATIC", name, WS_CHILD | SS_NOPREFIX, 0, 0, 0, 0, form, nullptr, instance,
                  nullptr);
  edit_ = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", text.c_str(),
                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0, 0, 0, form,
                          nullptr, instance, nullptr);
  SendMessageA(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  // The subclass and the arrows' actions keep a bare `this`, so the object must stay at its
  // address for as long as these windows can call it.
  platform::Subclass(edit_, EditProc, reinterpret_cast<LONG_PTR>(this));
  for (const bool up : {true, false}) {
    HWND arrow = CreateArrowButton(
        form, up, up ? kUpArrowName : kDownArrowName,
        {.on_press = [this] { SetFocus(edit_); }, .step = [this, up] { Step(up ? +1 : -1); }});
    ShowWindow(arrow, SW_SHOWNA);
    (up ? up_ : down_) = arrow;
  }
  // The edit box was made with no size; this gives it and the arrows their places.
  Move(place);
}

void DigitField::SetChangeHandler(std::function<void()> handler) {
  on_change_ = std::move(handler);
}

void DigitField::SetBeepForTesting(std::function<void()> beep) {
  // An empty function brings the system's beep back.
  Beep() = beep ? std::move(beep) : [] { MessageBeep(MB_OK); };
}

std::string DigitField::Text() const {
  // One byte more for the ending zero, which the resize then drops: "7" has length 1, a buffer of
  // 2, and 1 character copied.
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(edit_)) + 1, '\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextA(edit_, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::int32_t DigitField::Value() const { return digit::Reading(Text()); }

void DigitField::SetValue(std::int64_t value) { SetTextFromCode(digit::ValueText(value)); }

void DigitField::Step(int delta) { SetTextFromCode(digit::SteppedText(Text(), delta)); }

void DigitField::SetTextFromCode(const std::string& text) {
  // The texts are compared, not their values, so another spelling of the same number still counts
  // as a change.
  if (text == Text()) return;
  // The edit box's own notification would fire a second, guarded change.
  setting_from_code_ = true;
  SetWindowTextA(edit_, text.c_str());
  setting_from_code_ = false;
  // Noted before the handler runs, so the field is already consistent if the handler reads it,
  // sets it again or throws.
  last_text_ = text;
  FireChange();
}

void DigitField::Move(const RECT& place) {
  const int arrows = arrow_width_;
  const int width = place.right - place.left;
  const int height = place.bottom - place.top;
  MoveWindow(edit_, place.left, place.top, width - arrows, height, TRUE);
  MoveWindow(up_, place.right - arrows, place.top, arrows, height / 2, TRUE);
  // The lower arrow takes the odd pixel: a height of 21 splits into 10 and 11.
  MoveWindow(down_, place.right - arrows, place.top + height / 2, arrows, height - height / 2,
             TRUE);
}

void DigitField::OnEditChanged() {
  // SetWindowTextA notifies before it returns, so a change from code arrives here with the flag
  // still up and is left to SetTextFromCode.
  if (setting_from_code_) return;
  const std::string text = Text();
  if (text == last_text_) return;
  last_text_ = text;
  RunGuarded([this] { FireChange(); });
}

void DigitField::FireChange() {
  // Counted even with no handler attached, and before a handler that may fail.
  ++changes_fired_;
  if (on_change_) on_change_();
}

LRESULT DigitField::OnEditMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_GETDLGCODE:
      // Claims every key from the dialog handling, which is why Tab has to be passed on by hand
      // below.
      return DLGC_WANTALLKEYS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
      if (wparam == VK_UP || wparam == VK_DOWN) {
        RunGuarded([this, wparam] { Step(wparam == VK_UP ? +1 : -1); });
        return 0;
      }
      if (wparam == VK_TAB) {
        // A negative key state means Shift is held, which asks the form for the previous control
        // instead of the next.
        SendMessageA(form_, WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0, FALSE);
        return 0;
      }
      break;
    case WM_CHAR: {
      if (wparam == '\t') return 0;  // Tab moved the focus on its key press
      const auto typed = static_cast<char32_t>(static_cast<unsigned char>(wparam));
      // Checked on the whole wparam because the cast keeps only the low byte: 0x131 would
      // otherwise pass as 0x31, the digit 1.
      const bool wide = wparam > 0xFF;
      if (wide || !digit::AcceptsTyped(typed, DecimalSeparator())) {
        Beep()();
        return 0;
      }
      break;
    }
    case WM_KILLFOCUS: {
      // The edit box finishes losing the focus first; only then may its text be replaced.
      const LRESULT result = platform::CallOriginal(edit_, message, wparam, lparam);
      // Only a move of the focus within the window corrects; a box or another window
      // taking the activation does not.
      const auto next = reinterpret_cast<HWND>(wparam);
      if (next != nullptr && IsChild(form_, next)) {
        if (const auto corrected = digit::CorrectionOnLeaving(Text())) {
          RunGuarded([this, &corrected] { SetTextFromCode(*corrected); });
        }
      }
      return result;
    }
  }
  return platform::CallOriginal(edit_, message, wparam, lparam);
}

LRESULT DigitField::EditProc(HWND, UINT message, WPARAM wparam, LPARAM lparam, LONG_PTR self) {
  return reinterpret_cast<DigitField*>(self)->OnEditMessage(message, wparam, lparam);
}

}  // namespace app
