#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What the scenarios shared by every launcher window need of it: a small driver over the real
// window of each front end (and over the window without a toolkit, for the commands), which
// clicks, presses, types and reads as a user would. Controls go by the form's names.
namespace testing_support {

// The launcher's window as its buttons' commands meet it: counts, captions, digit fields.
class LauncherDriver {
 public:
  virtual ~LauncherDriver() = default;
  // Lays out `count` numbered rebuses in a new data folder (no folder for -1), then builds and
  // shows a new window over it, in place of any shown before: its first recount.
  virtual void Open(int count) = 0;
  // The installation's folder, ending in the path separator.
  virtual std::string Dir() const = 0;
  // What the control shows: a caption, or a digit field's text.
  virtual std::string Text(const std::string& control) = 0;
  virtual std::string StoredCount() = 0;
  // A digit field set from code, as the program sets one.
  virtual void SetValue(const std::string& field, std::int64_t value) = 0;
  // How many changes the field has fired since the window was built.
  virtual std::uint64_t ChangesFired(const std::string& field) = 0;
  // A click of a button, as the user makes it.
  virtual void Click(const std::string& button) = 0;
  // The failure boxes shown since the window was opened, each as its box says it.
  virtual std::vector<std::string> Failures() = 0;
};

// "0 0 1 2", as the four digit fields read.
inline std::string Fields(LauncherDriver& window) {
  return window.Text("SpinEdit1") + " " + window.Text("SpinEdit2") + " " +
         window.Text("SpinEdit3") + " " + window.Text("SpinEdit4");
}
// Each digit field's changes so far, thousands first.
inline std::vector<std::uint64_t> ChangesFired(LauncherDriver& window) {
  return {window.ChangesFired("SpinEdit1"), window.ChangesFired("SpinEdit2"),
          window.ChangesFired("SpinEdit3"), window.ChangesFired("SpinEdit4")};
}

enum class LauncherKey { kTab, kShiftTab, kEnter, kKeypadEnter, kSpace, kUp, kDown, kBackspace };

// The real window of one front end.
class LauncherWindowDriver : public LauncherDriver {
 public:
  // Builds a window over `count` rebuses and does not show it: nothing has run yet.
  virtual void Build(int count) = 0;
  // A key pressed and released where the keyboard is.
  virtual void Press(LauncherKey key) = 0;
  // Characters typed where the keyboard is.
  virtual void Type(const std::string& text) = 0;
  // The keyboard moved to a control, as the Tab key moves it.
  virtual void Focus(const std::string& control) = 0;
  // The form's name of the control that has the keyboard; empty for none of them.
  virtual std::string Focused() = 0;
  // A field's text selected whole, as the Tab key leaves it, and text typed over it.
  void TypeInto(const std::string& field, const std::string& text) {
    Focus(field);
    Type(text);
  }
  // The last count as the digit fields' check reads it, set from code.
  virtual void SetStoredCount(const std::string& count) = 0;
  // A caption set from code.
  virtual void SetCaption(const std::string& control, const std::string& text) = 0;
  // A digit field's reading of its text.
  virtual std::int32_t Value(const std::string& field) = 0;
  virtual void SetChangeHandler(const std::string& field, std::function<void()> handler) = 0;
  // The left button pressed, or let go, on a digit field's arrow.
  virtual void PressArrow(const std::string& field, bool up) = 0;
  virtual void LetGoOfArrow(const std::string& field, bool up) = 0;
  void ClickArrow(const std::string& field, bool up) {
    PressArrow(field, up);
    LetGoOfArrow(field, up);
  }
  // Whether the arrow is drawn pressed.
  virtual bool ArrowDown(const std::string& field, bool up) = 0;
  // Runs the window's events until the condition holds, at most `timeout_ms`; whether it held.
  virtual bool RunUntil(const std::function<bool()>& condition, int timeout_ms) = 0;
  // The beeps of refused keys so far.
  virtual int Beeps() = 0;
  virtual void Minimise() = 0;
  virtual void Restore() = 0;
  virtual void Hide() = 0;
  virtual void ShowAgain() = 0;
  // A click of the button, and whether it closed the window and ended the program's loop.
  virtual bool ClickEndsTheProgram(const std::string& button) = 0;
};

// Runs the window's events for that long.
inline void RunFor(LauncherWindowDriver& window, int milliseconds) {
  window.RunUntil([] { return false; }, milliseconds);
}

}  // namespace testing_support
