/*
 * Drives the launcher's form from the form's own thread: clicks and keys are posted to the queue,
 * and Pump delivers them before the call returns, so a test can look at the effect at once. Build
 * makes a form over a newly laid out installation and Open also shows it; calls that touch the
 * form need one of them first. Controls are looked up by name, and a name without a window or
 * digit field throws. The global Form1 follows the form held here and is null between two forms.
 */
#include "tests/support/win32_launcher_driver.h"

#include <chrono>
#include <map>
#include <stdexcept>
#include <thread>

#include "app/form.h"
#include "app/win32/digit_field.h"

namespace testing_support {

std::string WindowText(HWND window) {
  char text[512] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

Win32Launcher::Win32Launcher() {
  // The hook belongs to the class, not to one field, and captures this driver; the destructor
  // takes it off so that it cannot call a driver that is gone.
  app::DigitField::SetBeepForTesting([this] { ++beeps_; });
}

Win32Launcher::~Win32Launcher() {
  form_.reset();
  Form1 = nullptr;
  Pump();
  app::DigitField::SetBeepForTesting(nullptr);
}

void Win32Launcher::Pump() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // Noted but not acted on: the loop goes on to empty the queue, and ClickEndsTheProgram reads
      // the flag afterwards.
      quit_seen_ = true;
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void Win32Launcher::Build(int count) {
  // The old form is destroyed and its messages are drained before the counters are cleared, so
  // that a late WM_QUIT or beep of its own is not counted for the new form.
  form_.reset();
  Form1 = nullptr;
  Pump();
  installation_.LayOutRebuses(count);
  installation_.ForgetFailures();
  ::StoredCount.clear();
  beeps_ = 0;
  quit_seen_ = false;
  form_ = std::make_unique<TForm1>();
  Form1 = form_.get();
}

void Win32Launcher::Open(int count) {
  Build(count);
  form_->Show(SW_SHOWNORMAL);
  SetForegroundWindow(form_->Handle);
  Pump();
}

HWND Win32Launcher::Window(const std::string& control) {
  const app::Control* found = app::FindControl(control.c_str());
  HWND window = found == nullptr ? nullptr : form_->WindowOf(*found);
  if (window == nullptr) throw std::logic_error("the form shows no window for " + control);
  return window;
}

app::DigitField* Win32Launcher::Field(const std::string& name) {
  const std::map<std::string, app::DigitField*> fields = {{"SpinEdit1", form_->SpinEdit1},
                                                          {"SpinEdit2", form_->SpinEdit2},
                                                          {"SpinEdit3", form_->SpinEdit3},
                                                          {"SpinEdit4", form_->SpinEdit4}};
  const auto found = fields.find(name);
  if (found == fields.end()) throw std::logic_error(name + " is no digit field");
  return found->second;
}

std::string Win32Launcher::Text(const std::string& control) { return WindowText(Window(control)); }

void Win32Launcher::SetValue(const std::string& field, std::int64_t value) {
  Field(field)->SetValue(value);
}

std::uint64_t Win32Launcher::ChangesFired(const std::string& field) {
  return Field(field)->ChangesFired();
}

void Win32Launcher::ClickWindow(HWND window) {
  RECT box;
  GetClientRect(window, &box);
  const LPARAM middle = MAKELPARAM(box.right / 2, box.bottom / 2);
  // The press is handled in full before the release is posted, so a control that captures the
  // mouse on the press has done so by then.
  PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, middle);
  Pump();
  PostMessageA(window, WM_LBUTTONUP, 0, middle);
  Pump();
}

void Win32Launcher::Click(const std::string& button) { ClickWindow(Window(button)); }

void Win32Launcher::Press(LauncherKey key) {
  struct Stroke {
    UINT key;
    bool shift;
    bool extended;  // the keypad's Enter, beside the main one
  };
  static const std::map<LauncherKey, Stroke> strokes = {
      {LauncherKey::kTab, {VK_TAB, false, false}},
      {LauncherKey::kShiftTab, {VK_TAB, true, false}},
      {LauncherKey::kEnter, {VK_RETURN, false, false}},
      {LauncherKey::kKeypadEnter, {VK_RETURN, false, true}},
      {LauncherKey::kSpace, {VK_SPACE, false, false}},
      {LauncherKey::kUp, {VK_UP, false, true}},
      {LauncherKey::kDown, {VK_DOWN, false, true}},
      {LauncherKey::kBackspace, {VK_BACK, false, false}},
  };
  const Stroke& stroke = strokes.at(key);
  BYTE state[256];
  GetKeyboardState(state);
  // Posted keys leave the thread's key state as it is, so Shift is set there by hand; 0x80 is the
  // bit that marks a key as held.
  state[VK_SHIFT] = stroke.shift ? 0x80 : 0;
  SetKeyboardState(state);
  // Bit 0 is a repeat count of 1 and bit 24 marks an extended key, so the keypad's Enter gives
  // 0x01000001 and the main one gives 1.
  const LPARAM flags = 1 | (stroke.extended ? 1 << 24 : 0);
  HWND focus = GetFocus();
  PostMessageA(focus, WM_KEYDOWN, stroke.key, flags);
  Pump();
  // Goes to the window that had the focus at the press, even if the press moved it. The top two
  // bits say that the key was down and is now released.
  PostMessageA(focus, WM_KEYUP, stroke.key, flags | 0xC0000000);
  Pump();
  state[VK_SHIFT] = 0;
  SetKeyboardState(state);
}

void Win32Launcher::Type(const std::string& text) {
  for (const char c : text) {
    // The focus is asked for again at each character, since the one before may have moved it. The
    // cast keeps a byte above 127 from becoming a negative code.
    PostMessageA(GetFocus(), WM_CHAR, static_cast<unsigned char>(c), 1);
    Pump();
  }
}

void Win32Launcher::Focus(const std::string& control) {
  HWND window = Window(control);
  SetFocus(window);
  // As the Tab key leaves an entry box: its text selected whole.
  char kind[16] = {};
  GetClassNameA(window, kind, sizeof kind);
  if (lstrcmpiA(kind, "Edit") == 0) SendMessageA(window, EM_SETSEL, 0, -1);
  Pump();
}

std::string Win32Launcher::Focused() {
  HWND focus = GetFocus();
  for (const app::Control& control : app::Controls()) {
    // Without a focus the handle is null, which must not match a control that has no window.
    if (focus != nullptr && form_->WindowOf(control) == focus) return control.name;
  }
  return "";
}

void Win32Launcher::SetCaption(const std::string& control, const std::string& text) {
  SetWindowTextA(Window(control), text.c_str());
}

std::int32_t Win32Launcher::Value(const std::string& field) { return Field(field)->Value(); }

void Win32Launcher::SetChangeHandler(const std::string& field, std::function<void()> handler) {
  Field(field)->SetChangeHandler(std::move(handler));
}

void Win32Launcher::PressArrow(const std::string& field, bool up) {
  app::DigitField* digits = Field(field);
  PostMessageA(up ? digits->UpButton() : digits->DownButton(), WM_LBUTTONDOWN, MK_LBUTTON,
               MAKELPARAM(1, 1));
  Pump();
}

void Win32Launcher::LetGoOfArrow(const std::string& field, bool up) {
  app::DigitField* digits = Field(field);
  PostMessageA(up ? digits->UpButton() : digits->DownButton(), WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
  Pump();
}

// A held arrow keeps the mouse until it is let go.
bool Win32Launcher::ArrowDown(const std::string& field, bool up) {
  app::DigitField* digits = Field(field);
  return GetCapture() == (up ? digits->UpButton() : digits->DownButton());
}

bool Win32Launcher::RunUntil(const std::function<bool()>& condition, int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    Pump();
    if (condition()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void Win32Launcher::ShowAs(int show_command) {
  ShowWindow(form_->Handle, show_command);
  Pump();
}

void Win32Launcher::Minimise() { ShowAs(SW_MINIMIZE); }
void Win32Launcher::Restore() { ShowAs(SW_RESTORE); }
void Win32Launcher::Hide() { ShowAs(SW_HIDE); }
void Win32Launcher::ShowAgain() { ShowAs(SW_SHOW); }

bool Win32Launcher::ClickEndsTheProgram(const std::string& button) {
  // The handle is kept from before the click, so that IsWindow can ask about that very window
  // afterwards. Its end alone is not enough: WM_QUIT must have come too.
  HWND window = form_->Handle;
  Click(button);
  return !IsWindow(window) && quit_seen_;
}

}  // namespace testing_support
