/*
 * Runs the launcher's window on plain Win32 calls. The constructor measures the font, creates the
 * window and then builds the controls from the form's table, with positions and sizes scaled by
 * the ratio of two text heights. Messages arrive in OnMessage; WM_COMMAND goes on to OnCommand,
 * which picks the click handler or the digit field concerned. The handlers pass the form to the
 * commands, which act on it through the caption and click methods. Show comes after construction
 * and runs the first recount before the window appears.
 */
#include "app/win32/Unit1.h"

#include <cstring>

#include "app/digit_rules.h"
#include "app/guard.h"
#include "app/win32/digit_field.h"
#include "app/win32/faces.h"
#include "app/win32/failure_box.h"
#include "app/win32/form_members.h"
#include "app/win32/lowered_outline.h"
#include "app/win32/push_button_keys.h"
#include "app/win32/system_colours.h"
#include "commands/digit_range.h"
#include "commands/numbered_rebus.h"
#include "commands/random_rebus.h"
#include "commands/recount.h"

std::string StoredCount;
TForm1* Form1 = nullptr;

namespace {

constexpr char kClassName[] = "TForm1";

HINSTANCE Instance() { return GetModuleHandleA(nullptr); }

void RegisterFormClass(WNDPROC procedure) {
  // The static makes registration happen once however many forms are built; a procedure passed in
  // later calls is ignored.
  static const bool registered = [procedure] {
    WNDCLASSA type{};
    type.style = CS_HREDRAW | CS_VREDRAW;
    type.lpfnWndProc = procedure;
    type.hInstance = Instance();
    type.hIcon = LoadIconA(Instance(), MAKEINTRESOURCEA(1));
    type.hCursor = LoadCursor(nullptr, IDC_ARROW);
    type.hbrBackground = app::BrushOf(app::kBackground);
    type.lpszClassName = kClassName;
    return RegisterClassA(&type) != 0;
  }();
  (void)registered;
}

// The screen's device context, where captions are measured.
struct ScreenDc {
  ScreenDc() = default;
  // A copy would release the same device context a second time.
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;
  ~ScreenDc() { ReleaseDC(nullptr, dc); }
  HDC dc = GetDC(nullptr);
};

std::string WindowText(HWND window) {
  // The extra character is room for the terminating null that GetWindowTextA writes. Resizing to
  // the returned count drops it again, so an empty caption gives an empty string.
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

// The order matters: the class must exist before the window, and both text heights must be known
// before CreateControls scales anything by them.
TForm1::TForm1() {
  app::SetFailureBox(app::ShowFailureBox);
  RegisterFormClass(&TForm1::WindowProc);
  MeasureTextHeight();
  const app::Rect& outer = app::kOuterGeometry;
  // The returned handle is not kept here: the form travels as the creation parameter, and Attach
  // is what sets Handle. WS_CLIPCHILDREN stops the form's own painting from covering its controls.
  CreateWindowExA(0, kClassName, app::kCaption, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, outer.left,
                  outer.top, outer.width, outer.height, nullptr, nullptr, Instance(), this);
  CreateControls();
}

TForm1::~TForm1() {
  // The window may already be gone, for instance after Button3, so it is destroyed here only if it
  // still exists. The fonts go last because the controls draw with them until then.
  if (IsWindow(Handle)) DestroyWindow(Handle);
  for (const auto& [font, made] : fonts_) DeleteObject(made);
}

// The window font's text height on this screen, against its height at the design's
// resolution, decides the scale of the whole layout. Both are measured in the face the window
// draws with: a substitute's lines are not as tall as the design face's. At the design's
// resolution both are the same font, measured once.
void TForm1::MeasureTextHeight() {
  HDC screen = GetDC(nullptr);
  const auto height_at = [screen](int pixels, int fallback) {
    // A negative height asks for the character height, without the internal leading that a
    // positive cell height includes.
    HFONT font = CreateFontA(-pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, app::FaceToUse(app::kWindowFont.face));
    HGDIOBJ old = SelectObject(screen, font);
    TEXTMETRICA metrics{};
    // A failed or zero measurement gives way to the fallback, so a measured zero never becomes the
    // divisor in Scaled.
    const int height =
        GetTextMetricsA(screen, &metrics) && metrics.tmHeight > 0 ? metrics.tmHeight : fallback;
    // A font must not be deleted while it is selected into a device context.
    SelectObject(screen, old);
    DeleteObject(font);
    return height;
  };
  design_text_height_ = height_at(app::kWindowFont.pixels, app::kDesignTextHeight);
  // The window font is 8 points: its pixels follow the screen's resolution.
  const int pixels = app::WindowFontPixelsAt(GetDeviceCaps(screen, LOGPIXELSY));
  text_height_ = pixels == app::kWindowFont.pixels ? design_text_height_
                                                   : height_at(pixels, design_text_height_);
  ReleaseDC(nullptr, screen);
}

// MulDiv rounds to the nearest pixel and multiplies in 64 bits. With a design height of 13 and a
// measured height of 16, a length of 25 comes to 30.77 and gives 31.
int TForm1::Scaled(int length) const { return MulDiv(length, text_height_, design_text_height_); }

// Width is scaled by itself and added to the scaled left edge, so equal controls stay equally wide
// wherever they lie. At 16 to 13, a left of 2 and a width of 2 give 2 to 4, where scaling the
// right edge would give 5. The scroll offset is already in pixels and is taken off after scaling.
RECT TForm1::PlaceOf(const app::Rect& design) const {
  const POINT offset = scrolling_.Offset();
  const int left = Scaled(design.left) - offset.x;
  const int top = Scaled(design.top) - offset.y;
  return {left, top, left + Scaled(design.width), top + Scaled(design.height)};
}

// One font for every control drawn in it: the form has six, over fourteen controls.
HFONT TForm1::FontFor(const app::Font& font) {
  for (const auto& [made_for, made] : fonts_) {
    // Faces are compared by their characters, as equal names may lie at different addresses. The
    // key is the font as designed, before scaling and before a substitute face is chosen.
    if (std::strcmp(made_for.face, font.face) == 0 && made_for.pixels == font.pixels &&
        made_for.bold == font.bold) {
      return made;
    }
  }
  HFONT made = CreateFontA(-Scaled(font.pixels), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE,
                           FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, app::FaceToUse(font.face));
  // The form keeps ownership: the destructor deletes the font, so a control given it must not.
  fonts_.emplace_back(font, made);
  return made;
}

// Returns the window that shows the control: the edit box for a digit field, null for a bevel.
HWND TForm1::CreateControl(const app::Control& control, HDC screen) {
  const RECT place = PlaceOf(control.geometry);
  HFONT font = FontFor(control.font);
  int width = place.right - place.left;
  const int height = place.bottom - place.top;
  // For these kinds the design width is replaced by the measured caption width; the height stays
  // as designed.
  if (app::SizedToCaption(control.kind)) {
    // Measured before the control is made, so it is made at its size.
    HGDIOBJ old = SelectObject(screen, font);
    SIZE extent{};
    GetTextExtentPoint32A(screen, control.caption, lstrlenA(control.caption), &extent);
    SelectObject(screen, old);
    width = extent.cx;
  }
  HWND window = nullptr;
  switch (control.kind) {
    case app::ControlKind::PushButton:
      // The control id is the tab order plus one, so tab order 0 gives id 1. OnCommand tells the
      // buttons apart by handle, not by this id.
      window = CreateWindowExA(
          0, "BUTTON", control.caption,
          WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_CENTER | BS_VCENTER, place.left,
          place.top, width, height, Handle,
          reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.tab_order + 1)), Instance(),
          nullptr);
      app::TakeButtonKeys(window, Handle);
      break;
    case app::ControlKind::Label:
    case app::ControlKind::StaticText:
      // SS_NOPREFIX shows an ampersand in the caption as it stands instead of underlining the
      // letter after it.
      window = CreateWindowExA(0, "STATIC", control.caption,
                               WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, place.left, place.top,
                               width, height, Handle, nullptr, Instance(), nullptr);
      break;
    case app::ControlKind::Panel:
      window = CreateWindowExA(0, "STATIC", control.caption,
                               WS_CHILD | WS_VISIBLE | SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX,
                               place.left, place.top, width, height, Handle, nullptr, Instance(),
                               nullptr);
      app::OutlinePanel(window);
      break;
    case app::ControlKind::Bevel:
      return nullptr;
    case app::ControlKind::DigitField:
      // Each field is held by pointer, so its address stays good when the vector grows and the
      // SpinEdit members can point at it.
      fields_.push_back(
          std::make_unique<app::DigitField>(Handle, place, Scaled(app::kDigitArrowWidth), font,
                                            control.caption, control.accessible_name));
      // Returns early because the field received its font in the constructor and needs no
      // WM_SETFONT here.
      return fields_.back()->Edit();
  }
  SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return window;
}

void TForm1::CreateControls() {
  app::CheckEveryMemberHasControl();
  const ScreenDc screen;
  // Declared in the form's order, so later controls lie above earlier ones.
  for (const app::Control& control : app::Controls()) {
    HWND window = CreateControl(control, screen.dc);
    windows_.emplace_back(&control, window);
    if (control.kind == app::ControlKind::DigitField) {
      // CreateControl has just appended this control's field, so the last one is the right one.
      app::BindMember(*this, control, fields_.back().get());
    } else if (window == nullptr) {
      app::BindMember(*this, control, &control);
    } else {
      app::BindMember(*this, control, window);
    }
  }
  // Attached once the members are bound: each handler gives the whole form to AdjustDigitRange,
  // and the SpinEdit pointers are null until then.
  SpinEdit1->SetChangeHandler([this] { SpinEdit1Change(SpinEdit1->Edit()); });
  SpinEdit2->SetChangeHandler([this] { SpinEdit2Change(SpinEdit2->Edit()); });
  SpinEdit3->SetChangeHandler([this] { SpinEdit3Change(SpinEdit3->Edit()); });
  SpinEdit4->SetChangeHandler([this] { SpinEdit4Change(SpinEdit4->Edit()); });
}

void TForm1::Show(int show_command) {
  // Other requests, such as SW_HIDE or SW_SHOWMINIMIZED, open the window normally.
  int state = SW_SHOWNORMAL;
  if (show_command == SW_SHOWMAXIMIZED || show_command == SW_SHOWMINNOACTIVE) {
    state = show_command;
  }
  // The system announces some first shows (maximised, minimised) with no message at all, so
  // the recount runs here, before the window appears, whatever the state.
  first_show_ = true;
  // The flag set just above makes WM_SHOWWINDOW skip its own FormShow, so a first show that does
  // send the message still recounts once.
  app::RunGuarded([this] { FormShow(Handle); });
  ShowWindow(Handle, state);
  first_show_ = false;
  // Paints at once instead of waiting for the message loop to deliver WM_PAINT.
  UpdateWindow(Handle);
}

void TForm1::Button1Click(HWND) { commands::RunRandomRebus(*this); }

void TForm1::Button2Click(HWND) { commands::Recount(*this); }

// Destroying the window leads to WM_DESTROY, whose quit message ends the message loop.
void TForm1::Button3Click(HWND) { DestroyWindow(Handle); }

void TForm1::Button4Click(HWND) { commands::RunNumberedRebus(*this); }

void TForm1::FormShow(HWND) { ClickButton2(); }

// The four change handlers make the same call and ignore Sender, so the command is not told which
// field changed.
void TForm1::SpinEdit2Change(HWND) { commands::AdjustDigitRange(*this); }

void TForm1::SpinEdit3Change(HWND) { commands::AdjustDigitRange(*this); }

void TForm1::SpinEdit4Change(HWND) { commands::AdjustDigitRange(*this); }

void TForm1::SpinEdit1Change(HWND) { commands::AdjustDigitRange(*this); }

std::string TForm1::Button2Caption() const { return WindowText(Button2); }

void TForm1::SetButton2Caption(const std::string& caption) {
  SetWindowTextA(Button2, caption.c_str());
}

void TForm1::SetPanel1Caption(const std::string& caption) {
  SetWindowTextA(Panel1, caption.c_str());
}

// Calls the handler directly, with no BN_CLICKED message. A failure therefore passes to the caller
// instead of stopping at the guard in OnCommand.
void TForm1::ClickButton2() { Button2Click(Button2); }

HWND TForm1::WindowOf(const app::Control& control) const {
  for (const auto& [shown, window] : windows_) {
    // Matches by address, so the argument must be the form's own entry; an equal copy finds
    // nothing and gives null.
    if (shown == &control) return window;
  }
  return nullptr;
}

void TForm1::FocusNext(HWND from, bool backwards) {
  const auto chain = app::TabChain();
  const auto count = static_cast<int>(chain.size());
  // A window outside the chain counts as the first entry, so moving forward from it reaches the
  // second.
  int at = 0;
  for (int i = 0; i < count; ++i) {
    if (WindowOf(*chain[static_cast<std::size_t>(i)]) == from) at = i;
  }
  // Going back adds count - 1 rather than subtracting 1, which keeps the remainder from turning
  // negative: in a chain of eight, back from 0 is 7 % 8 = 7. The chain must not be empty.
  const int next = (at + (backwards ? count - 1 : 1)) % count;
  HWND target = WindowOf(*chain[static_cast<std::size_t>(next)]);
  SetFocus(target);
  // An edit box entered by Tab has its text selected, ready to be typed over.
  if (chain[static_cast<std::size_t>(next)]->kind == app::ControlKind::DigitField) {
    SendMessageA(target, EM_SETSEL, 0, -1);
  }
}

void TForm1::OnCommand(HWND control, WORD code) {
  if (code == EN_CHANGE) {
    for (const auto& field : fields_) {
      if (field->Edit() == control) field->OnEditChanged();
    }
    return;
  }
  // A menu command also carries code 0, the value of BN_CLICKED, but its null control matches no
  // button.
  if (code != BN_CLICKED) return;
  if (control == Button1) app::RunGuarded([this] { Button1Click(Button1); });
  if (control == Button2) app::RunGuarded([this] { Button2Click(Button2); });
  if (control == Button3) app::RunGuarded([this] { Button3Click(Button3); });
  if (control == Button4) app::RunGuarded([this] { Button4Click(Button4); });
}

void TForm1::Paint() {
  // BeginPaint also marks the area as painted; without it the system would keep sending WM_PAINT.
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(Handle, &paint);
  // What has no window of its own, the form draws beneath its controls.
  for (const app::Control& control : app::Controls()) {
    // An outlined control with a window of its own is skipped, as the form can't draw on top of
    // it.
    if (app::HasLoweredOutline(control.kind) && WindowOf(control) == nullptr) {
      app::DrawLoweredOutline(dc, PlaceOf(control.geometry));
    }
  }
  EndPaint(Handle, &paint);
}

LRESULT CALLBACK TForm1::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return platform::RouteToOwner<TForm1>(window, message, wparam, lparam);
}

LRESULT TForm1::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(reinterpret_cast<HWND>(lparam), HIWORD(wparam));
      return 0;
    case WM_NEXTDLGCTL:
      // wparam is read as a direction, zero for next and nonzero for previous, so a sender must
      // not put a window handle there.
      FocusNext(GetFocus(), wparam != 0);
      return 0;
    case WM_SHOWWINDOW:
      // A later show from code, not the restore of a minimised window: before it appears.
      if (wparam && lparam == 0 && !first_show_) app::RunGuarded([this] { FormShow(Handle); });
      break;
    case WM_ACTIVATE:
      if (LOWORD(wparam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        // Focus outside the form's children is not recorded, which leaves the last remembered
        // control in place.
        if (focus != nullptr && IsChild(Handle, focus)) last_focus_ = focus;
      } else if (!HIWORD(wparam)) {
        // The first activation focuses Button1; later ones give back the control left.
        if (!focus_given_) {
          focus_given_ = true;
          last_focus_ = Button1;
        }
        if (last_focus_ != nullptr) SetFocus(last_focus_);
        // Returning here skips the default handling, which would move the focus to the form
        // itself.
        return 0;
      }
      break;
    case WM_CTLCOLORSTATIC:
      // The returned brush fills the control, but the cells behind the letters take the background
      // colour set here, so both must match.
      SetBkColor(reinterpret_cast<HDC>(wparam), app::ColourOf(app::kBackground));
      SetTextColor(reinterpret_cast<HDC>(wparam), app::ColourOf(app::SystemColour::WindowText));
      return reinterpret_cast<LRESULT>(app::BrushOf(app::kBackground));
    case WM_CTLCOLORBTN:
      return reinterpret_cast<LRESULT>(app::BrushOf(app::kBackground));
    case WM_PAINT:
      Paint();
      return 0;
    case WM_SIZE:
      // The extent is scaled like the controls, so the scroll range is in the same pixels as
      // PlaceOf.
      scrolling_.Fit(Handle, {Scaled(app::kClientExtent.width), Scaled(app::kClientExtent.height)});
      break;
    case WM_HSCROLL:
    case WM_VSCROLL:
      scrolling_.OnScroll(Handle, message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wparam),
                          Scaled(app::kScrollLine));
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      break;
  }
  // This uses the stored Handle, so Detach must not come before the last message has been handled
  // here.
  return DefWindowProcA(Handle, message, wparam, lparam);
}
