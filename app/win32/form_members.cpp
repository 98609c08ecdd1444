/*
 * Fills TForm1's members from the form's controls, matched by name through one table of member
 * pointers. CheckEveryMemberHasControl walks the table looking for controls, BindMember goes from
 * a control to its table entry, and a mismatch either way throws std::logic_error.
 */
#include "app/win32/form_members.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "app/win32/Unit1.h"

namespace app {
namespace {

// Each member of TForm1 that shows a control, by the control's name in the form. A member
// of type T takes what the control shows as a T.
using Member = std::variant<HWND TForm1::*, DigitField * TForm1::*, const Control * TForm1::*>;
// The variant's alternative records the member's type, which BindMember later holds against what
// it is given.
struct Binding {
  const char* name;
  Member member;
};
// clang-format off
const Binding kBindings[] = {
    {"Button1", &TForm1::Button1},         {"Button2", &TForm1::Button2},
    {"Label1", &TForm1::Label1},           {"Button3", &TForm1::Button3},
    {"SpinEdit1", &TForm1::SpinEdit1},     {"SpinEdit2", &TForm1::SpinEdit2},
    {"SpinEdit3", &TForm1::SpinEdit3},     {"SpinEdit4", &TForm1::SpinEdit4},
    {"Button4", &TForm1::Button4},         {"Bevel1", &TForm1::Bevel1},
    {"Panel1", &TForm1::Panel1},           {"Bevel2", &TForm1::Bevel2},
    {"StaticText1", &TForm1::StaticText1}, {"StaticText2", &TForm1::StaticText2},
};
// clang-format on

[[noreturn]] void Mismatch(const char* what, const char* name) {
  throw std::logic_error(std::string(what) + name);
}

const Binding& BindingOf(const Control& control) {
  for (const Binding& binding : kBindings) {
    // Compares the characters, since equal names may lie at different addresses.
    if (std::strcmp(binding.name, control.name) == 0) return binding;
  }
  Mismatch("TForm1 has no member for the form's control ", control.name);
}

}  // namespace

void CheckEveryMemberHasControl() {
  for (const Binding& binding : kBindings) {
    if (FindControl(binding.name) == nullptr) {
      Mismatch("The form has no control for TForm1's member ", binding.name);
    }
  }
}

void BindMember(TForm1& form, const Control& control, const Shown& shown) {
  std::visit(
      [&]<typename T>(T TForm1::*member) {
        // Gives null unless `shown` holds exactly a T: an HWND offered to a DigitField* member is
        // refused, not converted.
        const T* value = std::get_if<T>(&shown);
        if (value == nullptr) {
          Mismatch("TForm1's member is not of the sort its control needs: ", control.name);
        }
        // Reached only once the sort matches, so a refused member keeps its earlier value.
        form.*member = *value;
      },
      BindingOf(control).member);
}

}  // namespace app
