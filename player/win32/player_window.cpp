#include "player/win32/player_window.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/win32_subclass.h"
#include "player/player_look.h"
#include "player/reading_help.h"
#include "player/shown_text.h"
#include "player/win32/colour.h"
#include "player/win32/wide_text.h"
#include "player/window_layout.h"
#include "rebus/conventions.h"

namespace player::win32 {
namespace {

constexpr wchar_t kClassName[] = L"VozzalinoPlayer";
constexpr DWORD kFramedStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr WORD kCloseCommand = 201;
constexpr WORD kFullScreenCommand = 202;

// The keys act wherever the focus is inside the window, so they go through an accelerator
// table rather than one control's key messages. Letters and the blank belong to the answer.
constexpr std::array<ACCEL, 7> kKeys = {{
    {FVIRTKEY, VK_F1, kHelpId},
    {FVIRTKEY, VK_F2, kShowSolutionId},
    {FVIRTKEY, VK_F3, kReadingHelpId},
    // Before the dialog keys, which would make Escape in the help's text close the window.
    {FVIRTKEY, VK_ESCAPE, kReadingHelpCloseId},
    {FVIRTKEY | FCONTROL, 'Q', kCloseCommand},
    {FVIRTKEY | FALT, VK_F4, kCloseCommand},
    {FVIRTKEY | FCONTROL, 'F', kFullScreenCommand},
}};
static_assert(kHelpKeyName[0] == 'F' && kHelpKeyName[1] == '1' && kShowKeyName[1] == '2' &&
                  kReadingHelpKeyName[1] == '3',
              "the accelerators follow the help keys' names");

HBRUSH BackgroundBrush() {
  static const HBRUSH brush = CreateSolidBrush(Colour(look::kBackground));
  return brush;
}

void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  if (GetClassInfoExW(instance, kClassName, &window_class)) return;
  window_class.style = CS_HREDRAW | CS_VREDRAW;
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = instance;
  // The icon is the program's first one when it carries any.
  window_class.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  if (window_class.hIcon == nullptr) window_class.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = BackgroundBrush();
  window_class.lpszClassName = kClassName;
  if (RegisterClassExW(&window_class) == 0) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                            "RegisterClassExW");
  }
}

SIZE OuterSize(int client_width, int client_height, DWORD style) {
  RECT outer{0, 0, client_width, client_height};
  AdjustWindowRectEx(&outer, style, FALSE, 0);
  return {outer.right - outer.left, outer.bottom - outer.top};
}

int FillWidth(int width) { return static_cast<int>(width * look::kFillShare); }

// An edit control breaks lines only at CR LF.
std::wstring WithCrLf(const std::wstring& text) {
  std::wstring out;
  for (const wchar_t c : text) {
    if (c == L'\n') out += L'\r';
    out += c;
  }
  return out;
}

int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

void ReplaceFont(HFONT& font, int pixel_size) {
  if (font != nullptr) DeleteObject(font);
  font = CreateTextFont(pixel_size);
}

std::wstring WindowText(HWND control) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

// A control's own text on one line, centred in its box.
void DrawCaption(const DRAWITEMSTRUCT& item, HFONT font, std::uint32_t colour) {
  const std::wstring caption = WindowText(item.hwndItem);
  RECT text = item.rcItem;
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, Colour(colour));
  const HGDIOBJ previous_font = SelectObject(item.hDC, font);
  DrawTextW(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &text,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(item.hDC, previous_font);
}

// A rounded rectangle filled with one colour and, when border is not 0, edged in another.
void DrawRounded(HDC dc, const RECT& box, int radius, std::uint32_t fill, bool filled, int border,
                 std::uint32_t edge) {
  const HBRUSH brush = filled ? CreateSolidBrush(Colour(fill)) : nullptr;
  const HPEN pen = border > 0 ? CreatePen(PS_INSIDEFRAME, border, Colour(edge)) : nullptr;
  const HGDIOBJ previous_brush =
      SelectObject(dc, filled ? static_cast<HGDIOBJ>(brush) : GetStockObject(NULL_BRUSH));
  const HGDIOBJ previous_pen =
      SelectObject(dc, pen != nullptr ? static_cast<HGDIOBJ>(pen) : GetStockObject(NULL_PEN));
  // A null pen leaves out the right and bottom edges, hence the extra pixel.
  const int extra = pen == nullptr ? 1 : 0;
  RoundRect(dc, box.left, box.top, box.right + extra, box.bottom + extra, 2 * radius, 2 * radius);
  SelectObject(dc, previous_pen);
  SelectObject(dc, previous_brush);
  if (pen != nullptr) DeleteObject(pen);
  if (brush != nullptr) DeleteObject(brush);
}

}  // namespace

PlayerWindow::PlayerWindow(const rebus::RebusFile& work_file)
    : screen_(ScreenFor(work_file)), dpi_(ScreenDpi()) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterWindowClass(instance, WindowProc);
  const SIZE size = OuterSize(Scaled(look::kWidth), Scaled(look::kHeight), kFramedStyle);
  window_ =
      CreateWindowExW(0, kClassName, Widen(look::kWindowTitle).c_str(), kFramedStyle, CW_USEDEFAULT,
                      CW_USEDEFAULT, size.cx, size.cy, nullptr, nullptr, instance, this);
  if (window_ == nullptr) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                            "CreateWindowExW");
  }
  keys_ = CreateAcceleratorTableW(const_cast<ACCEL*>(kKeys.data()), kKeys.size());

  // Cut as in every player: no screen holds more, and laying it out would only be slow.
  puzzle_.text = ExpandTabs(Widen(ShortenForShow(screen_.text)));
  puzzle_.colour = Colour(screen_.is_message ? look::kMessageColour : look::kPuzzleColour);
  puzzle_.max_pixel_size = screen_.is_message ? Scaled(look::kMessagePixelSize) : INT_MAX;
  if (screen_.is_message) puzzle_.kind = TextKind::kProse;
  // Screen readers read a static control by its text, so the text is the rebus itself.
  puzzle_.control =
      CreateControl(L"STATIC", puzzle_.text, SS_OWNERDRAW | SS_NOPREFIX | WS_VISIBLE, kPuzzleId);

  // In the order that Tab follows: boxes, then the helps.
  const DWORD game_shown = screen_.game ? WS_VISIBLE : 0;
  if (screen_.game) {
    boxes_ =
        std::make_unique<AnswerBoxes>(*screen_.game, window_, kAnswerId, Scaled(look::kMaxBoxSize));
    boxes_->on_check = [this] { CheckAnswer(); };
    boxes_->on_changed = [this] { ShowOutcome(); };
  }
  result_ = CreateControl(L"STATIC", L"", SS_CENTER | SS_NOPREFIX | game_shown, kResultId);

  solution_.text = ExpandTabs(Widen(ShortenForShow(screen_.solution)));
  solution_.colour = Colour(look::kSolutionColour);
  solution_.max_pixel_size = INT_MAX;
  // Named only when shown, so that assistive technology cannot give the answer away early.
  solution_.control = CreateControl(L"STATIC", L"", SS_OWNERDRAW | SS_NOPREFIX, kSolutionId);

  help_ = CreateControl(L"BUTTON", Widen(look::kHelpCaption),
                        BS_OWNERDRAW | WS_TABSTOP | game_shown, kHelpId);
  help_key_ = CreateControl(L"STATIC", Widen(kHelpKeyName), SS_OWNERDRAW | game_shown, kHelpKeyId);
  show_solution_ = CreateControl(L"BUTTON", Widen(look::kShowSolutionCaption),
                                 BS_OWNERDRAW | WS_TABSTOP | game_shown, kShowSolutionId);
  show_solution_key_ =
      CreateControl(L"STATIC", Widen(kShowKeyName), SS_OWNERDRAW | game_shown, kShowSolutionKeyId);
  reading_help_ = CreateControl(L"BUTTON", Widen(look::kReadingHelpCaption),
                                BS_OWNERDRAW | WS_TABSTOP | WS_VISIBLE, kReadingHelpId);
  reading_help_key_ = CreateControl(L"STATIC", Widen(kReadingHelpKeyName),
                                    SS_OWNERDRAW | WS_VISIBLE, kReadingHelpKeyId);
  // Named only once shown, like the solution.
  reading_ = CreateControl(L"STATIC", L"", SS_CENTER | SS_NOPREFIX, kReadingId);

  // The panel on reading. Screen readers name the text by the label just before it: the title.
  reading_title_ = CreateControl(L"STATIC", Widen(rebus::kHelpTitle), SS_CENTER | SS_NOPREFIX,
                                 kReadingHelpTitleId);
  reading_text_ = CreateControl(
      L"EDIT", WithCrLf(Widen(ReadingHelpText())),
      ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP, kReadingHelpTextId);
  reading_close_ = CreateControl(L"BUTTON", Widen(look::kCloseCaption), BS_OWNERDRAW | WS_TABSTOP,
                                 kReadingHelpCloseId);
  reading_close_key_ =
      CreateControl(L"STATIC", Widen(kCloseKeyName), SS_OWNERDRAW, kReadingHelpCloseKeyId);
  for (const HWND button : {help_, show_solution_, reading_help_, reading_close_}) {
    platform::Subclass(button, ButtonProc, reinterpret_cast<LONG_PTR>(this));
  }
  LayOut();
}

PlayerWindow::~PlayerWindow() {
  if (window_ != nullptr) DestroyWindow(window_);
  for (const HFONT font : {puzzle_.font, solution_.font, button_font_, key_font_, result_font_,
                           reading_font_, help_title_font_, help_text_font_}) {
    if (font != nullptr) DeleteObject(font);
  }
  if (keys_ != nullptr) DestroyAcceleratorTable(keys_);
}

HWND PlayerWindow::CreateControl(const wchar_t* kind, const std::wstring& text, DWORD style,
                                 int id) {
  return CreateWindowExW(0, kind, text.c_str(), WS_CHILD | style, 0, 0, 0, 0, window_,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleW(nullptr), nullptr);
}

void PlayerWindow::Show(int show_command) {
  ShowWindow(window_, show_command);
  // The window opens ready to type.
  if (boxes_ != nullptr && IsWindowVisible(window_) && !IsIconic(window_)) {
    SetFocus(boxes_->handle());
  }
  UpdateWindow(window_);
}

void PlayerWindow::CheckAnswer() {
  if (window_ == nullptr || !screen_.game || screen_.game->finished()) return;
  screen_.game->Check();
  ShowOutcome();
}

void PlayerWindow::RevealLetter() {
  if (window_ == nullptr || !screen_.game || screen_.game->finished()) return;
  screen_.game->RevealOne();
  boxes_->Refresh();
  ShowOutcome();
}

void PlayerWindow::RevealSolution() {
  if (window_ == nullptr || !screen_.game || screen_.game->finished()) return;
  screen_.game->RevealAll();
  boxes_->Refresh();
  ShowOutcome();
}

void PlayerWindow::ShowOutcome() {
  if (window_ == nullptr || !screen_.game) return;
  SetWindowTextW(result_, Widen(screen_.game->Message()).c_str());
  InvalidateRect(result_, nullptr, TRUE);
  if (!screen_.finished() || outcome_shown_) return;
  outcome_shown_ = true;
  const HWND focus = GetFocus();
  if (focus == help_ || focus == show_solution_) SetFocus(boxes_->handle());
  SetWindowTextW(solution_.control, solution_.text.c_str());
  SetWindowTextW(reading_, Widen(screen_.reading).c_str());
  LayOut();
  ShowParts();
  boxes_->Refresh();
}

void PlayerWindow::ShowParts() {
  const bool rebus = !reading_help_open_;
  const auto show = [](HWND control, bool shown) {
    if (control != nullptr) ShowWindow(control, shown ? SW_SHOWNA : SW_HIDE);
  };
  show(puzzle_.control, rebus);
  show(boxes_ != nullptr ? boxes_->handle() : nullptr, rebus);
  show(result_, rebus && screen_.game);
  show(solution_.control, rebus && screen_.finished());
  show(reading_, rebus && ReadingShown());
  for (const HWND help : {help_, help_key_, show_solution_, show_solution_key_}) {
    show(help, rebus && HelpsShown());
  }
  for (const HWND help : {reading_help_, reading_help_key_}) show(help, rebus);
  for (const HWND part : {reading_title_, reading_text_, reading_close_, reading_close_key_}) {
    show(part, reading_help_open_);
  }
}

void PlayerWindow::ToggleReadingHelp() {
  if (window_ == nullptr) return;
  if (reading_help_open_) {
    CloseReadingHelp();
    return;
  }
  // A click on the button has already taken the keyboard to it.
  focus_before_help_ = focus_before_click_ != nullptr ? focus_before_click_ : GetFocus();
  reading_help_open_ = true;
  ShowParts();
  SetFocus(reading_text_);
  SendMessageW(reading_text_, EM_SETSEL, 0, 0);
}

void PlayerWindow::CloseReadingHelp() {
  if (window_ == nullptr || !reading_help_open_) return;
  reading_help_open_ = false;
  ShowParts();
  const HWND back = std::exchange(focus_before_help_, nullptr);
  if (back != nullptr && IsWindow(back) && IsWindowVisible(back)) {
    SetFocus(back);
  } else if (boxes_ != nullptr) {
    SetFocus(boxes_->handle());
  }
}

void PlayerWindow::ToggleFullScreen() {
  if (window_ == nullptr) return;
  if (!full_screen_) {
    placement_.length = sizeof placement_;
    GetWindowPlacement(window_, &placement_);
    framed_style_ = GetWindowLongPtrW(window_, GWL_STYLE);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor);
    full_screen_ = true;
    // Without its maximised mark too, which would otherwise keep the window at the size of
    // the work area; the placement brings it back.
    SetWindowLongPtrW(window_, GWL_STYLE,
                      (framed_style_ & ~(WS_OVERLAPPEDWINDOW | WS_MAXIMIZE)) | WS_POPUP);
    const RECT& screen = monitor.rcMonitor;
    SetWindowPos(window_, HWND_TOP, screen.left, screen.top, screen.right - screen.left,
                 screen.bottom - screen.top, SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
  } else {
    full_screen_ = false;
    SetWindowLongPtrW(window_, GWL_STYLE, framed_style_ & ~WS_MAXIMIZE);
    SetWindowPlacement(window_, &placement_);
    SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
  }
}

bool PlayerWindow::DispatchQueued() {
  MSG message;
  if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return false;
  Dispatch(message);
  return true;
}

void PlayerWindow::RunUntilClosed() {
  MSG message;
  while (window_ != nullptr && GetMessageW(&message, nullptr, 0, 0) > 0) Dispatch(message);
}

void PlayerWindow::Dispatch(MSG& message) {
  const bool ours =
      window_ != nullptr && (message.hwnd == window_ || IsChild(window_, message.hwnd));
  if (ours && TranslateAcceleratorW(window_, keys_, &message)) return;
  const bool tab = ours && message.message == WM_KEYDOWN && message.wParam == VK_TAB;
  if (tab) {
    // The keyboard is in use: from now on the focused button shows its frame, as Windows shows
    // focus cues once Tab has been pressed, even where it hid them for the mouse.
    SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  }
  // Tab and Shift+Tab move between the boxes and the buttons, Enter presses a button.
  if (!ours || !IsDialogMessageW(window_, &message)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (tab && window_ != nullptr && IsButton(GetFocus())) chosen_button_ = GetFocus();
}

bool PlayerWindow::TypeIntoBoxes(HWND button, wchar_t unit) {
  if (boxes_ == nullptr || reading_help_open_ || button == reading_close_ ||
      !GoesToTheBoxes(unit)) {
    return false;
  }
  chosen_button_ = nullptr;
  SetFocus(boxes_->handle());
  boxes_->Type(unit);
  return true;
}

LRESULT CALLBACK PlayerWindow::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<PlayerWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<PlayerWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->window_ = nullptr;
    self->puzzle_.control = nullptr;
    self->solution_.control = nullptr;
    self->result_ = nullptr;
    self->help_ = self->help_key_ = nullptr;
    self->show_solution_ = self->show_solution_key_ = nullptr;
    self->reading_help_ = self->reading_help_key_ = self->reading_ = nullptr;
    self->reading_title_ = self->reading_text_ = nullptr;
    self->reading_close_ = self->reading_close_key_ = nullptr;
    return DefWindowProcW(window, message, wparam, lparam);
  }
  return self->OnMessage(message, wparam, lparam);
}

LRESULT PlayerWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SIZE:
      LayOut();
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wparam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus != nullptr && IsChild(window_, focus)) last_focus_ = focus;
      }
      break;
    case WM_SETFOCUS: {
      // The keyboard goes back where it was, or to the boxes.
      HWND target = last_focus_ != nullptr && IsWindowVisible(last_focus_) ? last_focus_
                    : reading_help_open_                                   ? reading_text_
                    : boxes_ != nullptr                                    ? boxes_->handle()
                                                                           : nullptr;
      if (target != nullptr) SetFocus(target);
      return 0;
    }
    case WM_NEXTDLGCTL: {
      // A multi-line edit control passes Tab on this way, as it would to a dialog.
      const HWND next = LOWORD(lparam) != 0
                            ? reinterpret_cast<HWND>(wparam)
                            : GetNextDlgTabItem(window_, GetFocus(), wparam != 0 ? TRUE : FALSE);
      if (next != nullptr) SetFocus(next);
      return 0;
    }
    case WM_GETMINMAXINFO:
      if (!full_screen_) {
        const SIZE smallest = OuterSize(Scaled(look::kMinWidth), Scaled(look::kMinHeight),
                                        static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)));
        reinterpret_cast<MINMAXINFO*>(lparam)->ptMinTrackSize = {smallest.cx, smallest.cy};
      }
      return 0;
    case WM_CTLCOLORSTATIC: {
      const auto dc = reinterpret_cast<HDC>(wparam);
      const auto control = reinterpret_cast<HWND>(lparam);
      SetBkColor(dc, Colour(look::kBackground));
      SetTextColor(dc, Colour(control == reading_         ? look::kReadingColour
                              : control == reading_title_ ? look::kHelpTitleColour
                              : control == reading_text_  ? look::kRuleColour
                              : screen_.game ? look::ResultColour(screen_.game->state())
                                             : look::kMessageColour));
      return reinterpret_cast<LRESULT>(BackgroundBrush());
    }
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (item.CtlType == ODT_BUTTON) {
        DrawButton(item);
      } else if (item.CtlID == kHelpKeyId || item.CtlID == kShowSolutionKeyId ||
                 item.CtlID == kReadingHelpKeyId || item.CtlID == kReadingHelpCloseKeyId) {
        DrawKey(item);
      } else {
        DrawArea(item);
      }
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        // The game waits behind the panel on reading.
        case kHelpId:
          if (!reading_help_open_) RevealLetter();
          return 0;
        case kShowSolutionId:
          if (!reading_help_open_) RevealSolution();
          return 0;
        case kReadingHelpId:
          ToggleReadingHelp();
          return 0;
        case kReadingHelpCloseId:
          CloseReadingHelp();
          return 0;
        case IDOK: {
          // Enter on a button, as the dialog keys send it: the button presses only when the
          // user went to it on purpose; otherwise Enter checks the answer, as in the boxes.
          const HWND focus = GetFocus();
          if (!IsButton(focus)) return 0;
          if (focus != chosen_button_ && boxes_ != nullptr && !reading_help_open_) {
            SetFocus(boxes_->handle());
            CheckAnswer();
          } else {
            SendMessageW(focus, BM_CLICK, 0, 0);
          }
          return 0;
        }
        case kCloseCommand:
          SendMessageW(window_, WM_CLOSE, 0, 0);
          return 0;
        case kFullScreenCommand:
          ToggleFullScreen();
          return 0;
      }
      break;
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

LRESULT PlayerWindow::ButtonProc(HWND button, UINT message, WPARAM wparam, LPARAM lparam,
                                 LONG_PTR self_data) {
  auto* self = reinterpret_cast<PlayerWindow*>(self_data);
  switch (message) {
    case WM_MOUSEMOVE:
      if (self->hot_button_ != button) {
        if (self->hot_button_ != nullptr) InvalidateRect(self->hot_button_, nullptr, FALSE);
        self->hot_button_ = button;
        TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, button, 0};
        TrackMouseEvent(&leave);
        InvalidateRect(button, nullptr, FALSE);
      }
      break;
    case WM_MOUSELEAVE:
      if (self->hot_button_ == button) self->hot_button_ = nullptr;
      InvalidateRect(button, nullptr, FALSE);
      break;
    case WM_SETCURSOR:
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      return TRUE;
    case WM_CHAR:
      if (self->TypeIntoBoxes(button, static_cast<wchar_t>(wparam))) return 0;
      break;
    case WM_LBUTTONDOWN:
      self->focus_before_click_ = GetFocus();
      break;
    case WM_LBUTTONUP: {
      // A click leaves the keyboard where it was, in the boxes most often.
      const LRESULT result = platform::CallOriginal(button, message, wparam, lparam);
      const HWND before = std::exchange(self->focus_before_click_, nullptr);
      if (before != nullptr && before != button && IsWindow(before) && IsWindowVisible(before)) {
        SetFocus(before);
      } else if (GetFocus() == button) {
        // Kept by the button, the keyboard is there because the user put it there.
        self->chosen_button_ = button;
      }
      return result;
    }
  }
  return platform::CallOriginal(button, message, wparam, lparam);
}

int PlayerWindow::Scaled(int pixels) const { return MulDiv(pixels, dpi_, USER_DEFAULT_SCREEN_DPI); }

int PlayerWindow::Chrome(int pixels, int minimum) const {
  return Scaled(look::ChromePixels(pixels, scale_, minimum));
}

SIZE PlayerWindow::TextSize(HWND control, HFONT font) const {
  const std::wstring text = WindowText(control);
  HDC dc = GetDC(control);
  const HGDIOBJ previous = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  if (text.empty()) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    size.cy = metrics.tmHeight;
  }
  SelectObject(dc, previous);
  ReleaseDC(control, dc);
  return size;
}

void PlayerWindow::FitChrome(double scale) {
  scale_ = scale;
  // Fonts are made again only for a visible change of size.
  const int step = look::ChromeStep(scale);
  if (step == chrome_step_) return;
  chrome_step_ = step;
  ReplaceFont(button_font_, Chrome(look::kButtonPixelSize, look::kMinButtonPixelSize));
  ReplaceFont(key_font_, Chrome(look::kKeyPixelSize, look::kMinKeyPixelSize));
  ReplaceFont(result_font_, Chrome(look::kResultPixelSize, look::kMinResultPixelSize));
  ReplaceFont(reading_font_, Chrome(look::kReadingPixelSize, look::kMinResultPixelSize));
  ReplaceFont(help_title_font_, Chrome(look::kHelpTitlePixelSize, look::kMinResultPixelSize));
  ReplaceFont(help_text_font_, Chrome(look::kHelpTextPixelSize, look::kMinHelpTextPixelSize));
  for (const HWND key : {help_key_, show_solution_key_, reading_help_key_, reading_close_key_}) {
    SendMessageW(key, WM_SETFONT, reinterpret_cast<WPARAM>(key_font_), FALSE);
  }
  for (const HWND button : {help_, show_solution_, reading_help_, reading_close_}) {
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(button_font_), FALSE);
  }
  SendMessageW(result_, WM_SETFONT, reinterpret_cast<WPARAM>(result_font_), TRUE);
  SendMessageW(reading_, WM_SETFONT, reinterpret_cast<WPARAM>(reading_font_), TRUE);
  SendMessageW(reading_title_, WM_SETFONT, reinterpret_cast<WPARAM>(help_title_font_), TRUE);
  SendMessageW(reading_text_, WM_SETFONT, reinterpret_cast<WPARAM>(help_text_font_), TRUE);
}

SIZE PlayerWindow::PieceSize(HWND control, bool key) const {
  SIZE size = TextSize(control, key ? key_font_ : button_font_);
  if (key) {
    const int edge = Scaled(look::kKeyBorder);
    size.cx += 2 * (Chrome(look::kKeyPaddingX, look::kMinKeyPaddingX) + edge);
    size.cy += 2 * (Chrome(look::kKeyPaddingY, look::kMinKeyPaddingY) + edge);
  } else {
    size.cx += 2 * Chrome(look::kButtonPaddingX, look::kMinButtonPaddingX);
    size.cy += 2 * Chrome(look::kButtonPaddingY, look::kMinButtonPaddingY);
  }
  return size;
}

std::vector<SIZE> PlayerWindow::PieceSizes(std::span<const HWND> pairs) const {
  std::vector<SIZE> sizes;
  for (std::size_t i = 0; i < pairs.size(); ++i) sizes.push_back(PieceSize(pairs[i], i % 2 == 1));
  return sizes;
}

HelpGaps PlayerWindow::Gaps() const { return {Scaled(look::kKeyGap), Chrome(look::kHelpSpacing)}; }

int PlayerWindow::PlaceRow(std::span<const HWND> pairs, std::span<const SIZE> sizes, int left,
                           int bottom, int width) const {
  std::vector<int> widths;
  int row_height = 0;
  for (const SIZE& size : sizes) {
    widths.push_back(size.cx);
    row_height = std::max(row_height, static_cast<int>(size.cy));
  }
  const int top = bottom - row_height;
  const std::vector<int> lefts = HelpRowLefts(widths, Gaps(), left, width);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    MoveWindow(pairs[i], lefts[i], top + (row_height - sizes[i].cy) / 2, sizes[i].cx, sizes[i].cy,
               TRUE);
  }
  return top;
}

int PlayerWindow::LayOutHelps(int left, int bottom, int width) {
  const std::array<HWND, 6> all = {
      help_, help_key_, show_solution_, show_solution_key_, reading_help_, reading_help_key_};
  // The game's helps only while it goes on; the help on reading always.
  const std::span<const HWND> pairs =
      HelpsShown() ? std::span<const HWND>(all) : std::span<const HWND>(all).last(2);
  // Each piece measured once, in its font, for the wrapping and the placing alike.
  const std::vector<SIZE> sizes = PieceSizes(pairs);
  std::vector<int> widths;
  for (const SIZE& size : sizes) widths.push_back(size.cx);
  const std::size_t first = 2 * PairsOnFirstRow(widths, Gaps(), width);
  const std::span<const SIZE> measured(sizes);
  if (first == pairs.size()) return PlaceRow(pairs, measured, left, bottom, width);
  const int second = PlaceRow(pairs.subspan(first), measured.subspan(first), left, bottom, width);
  return PlaceRow(pairs.first(first), measured.first(first), left,
                  second - Chrome(look::kHelpRowGap, look::kMinHelpRowGap), width);
}

int PlayerWindow::WrappedHeight(HWND control, HFONT font, int width) const {
  const std::wstring text = WindowText(control);
  HDC dc = GetDC(control);
  const HGDIOBJ previous = SelectObject(dc, font);
  RECT box{0, 0, std::max(1, width), 0};
  DrawTextW(dc, text.empty() ? L" " : text.c_str(),
            text.empty() ? 1 : static_cast<int>(text.size()), &box,
            DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_CENTER);
  SelectObject(dc, previous);
  ReleaseDC(control, dc);
  return box.bottom;
}

void PlayerWindow::LayOutReadingHelp(const RECT& client) {
  const int left = Chrome(look::kMarginX);
  const int width = std::max(0, static_cast<int>(client.right) - 2 * left);
  const int top = Chrome(look::kMarginY);
  const int spacing = Chrome(look::kSpacing);
  const int title_height = static_cast<int>(TextSize(reading_title_, help_title_font_).cy);
  MoveWindow(reading_title_, left, top, width, title_height, TRUE);
  const std::array<HWND, 2> close = {reading_close_, reading_close_key_};
  const int close_top = PlaceRow(close, PieceSizes(close), left,
                                 std::max(top, static_cast<int>(client.bottom) - top), width);
  const int text_top = top + title_height + spacing;
  MoveWindow(reading_text_, left, text_top, width, std::max(0, close_top - spacing - text_top),
             TRUE);
}

void PlayerWindow::LayOut() {
  // Messages arrive while the window is being created, before its controls exist.
  if (reading_close_key_ == nullptr) return;
  RECT client;
  GetClientRect(window_, &client);
  FitChrome(look::ChromeScale(MulDiv(client.right, USER_DEFAULT_SCREEN_DPI, dpi_),
                              MulDiv(client.bottom, USER_DEFAULT_SCREEN_DPI, dpi_)));
  const int left = Chrome(look::kMarginX);
  const int width = std::max(0, static_cast<int>(client.right) - 2 * left);
  const int top = Chrome(look::kMarginY);
  const int spacing = Chrome(look::kSpacing);
  int bottom = std::max(top, static_cast<int>(client.bottom) - top);

  LayOutReadingHelp(client);
  bottom = std::max(top, LayOutHelps(left, bottom, width) - spacing);

  // The column's stretching parts share what the fixed ones leave.
  std::vector<HWND> controls;
  std::vector<ColumnPart> parts;
  const auto add = [&](HWND control, ColumnPart part) {
    controls.push_back(control);
    parts.push_back(part);
  };
  add(puzzle_.control, {look::kPuzzleStretch, 0});
  if (boxes_ != nullptr) {
    add(boxes_->handle(), {look::kBoxesStretch, 0});
    add(result_, {0, static_cast<int>(TextSize(result_, result_font_).cy)});
  }
  if (screen_.finished()) add(solution_.control, {look::kSolutionStretch, 0});
  if (ReadingShown()) add(reading_, {0, WrappedHeight(reading_, reading_font_, width)});
  const std::vector<ColumnSpan> spans = LayOutColumn(parts, top, bottom, spacing);
  for (std::size_t i = 0; i < spans.size(); ++i) {
    MoveWindow(controls[i], left, spans[i].top, width, spans[i].height, TRUE);
  }
  Fit(puzzle_);
  if (screen_.finished()) Fit(solution_);
}

void PlayerWindow::Fit(TextArea& area) {
  RECT client;
  GetClientRect(area.control, &client);
  const SIZE room{FillWidth(client.right), static_cast<LONG>(client.bottom * look::kFillShare)};
  if (room.cx <= 0 || room.cy <= 0 || area.text.empty()) return;
  if (area.font != nullptr && room.cx == area.room.cx && room.cy == area.room.cy) return;
  const int largest =
      std::min(area.max_pixel_size,
               std::max(look::kMinPixelSize, static_cast<int>(room.cy * look::kMaxHeightShare)));
  HDC dc = GetDC(area.control);
  TextLayout layout = FitText(dc, area.text, room, largest, area.kind);
  ReleaseDC(area.control, dc);
  if (area.font == nullptr || layout.pixel_size != area.layout.pixel_size) {
    const HFONT font = CreateTextFont(layout.pixel_size);
    // The control keeps the font it is drawn in, so that it can be asked for it.
    SendMessageW(area.control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (area.font != nullptr) DeleteObject(area.font);
    area.font = font;
  }
  area.layout = std::move(layout);
  area.room = room;
  InvalidateRect(area.control, nullptr, FALSE);
}

void PlayerWindow::DrawArea(const DRAWITEMSTRUCT& item) const {
  const TextArea& area = item.CtlID == kPuzzleId ? puzzle_ : solution_;
  FillRect(item.hDC, &item.rcItem, BackgroundBrush());
  if (area.font == nullptr || area.text.empty()) return;
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, area.colour);
  const HGDIOBJ previous = SelectObject(item.hDC, area.font);
  DrawLaidOutText(item.hDC, area.text, area.layout, item.rcItem);
  SelectObject(item.hDC, previous);
}

void PlayerWindow::DrawButton(const DRAWITEMSTRUCT& item) const {
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  // Windows hides focus cues until the keyboard is used; Tab shows them.
  const bool focused = (item.itemState & ODS_FOCUS) != 0 && (item.itemState & ODS_NOFOCUSRECT) == 0;
  const std::uint32_t fill = pressed                        ? look::kButtonPressedColour
                             : hot_button_ == item.hwndItem ? look::kButtonHoverColour
                                                            : look::kButtonColour;
  const RECT& box = item.rcItem;
  FillRect(item.hDC, &box, BackgroundBrush());
  DrawRounded(item.hDC, box, Chrome(look::kButtonRadius, look::kMinButtonRadius), fill, true,
              focused ? Scaled(look::kFocusBorder) : 0, look::kFocusColour);
  DrawCaption(item, button_font_, look::kButtonTextColour);
}

void PlayerWindow::DrawKey(const DRAWITEMSTRUCT& item) const {
  const RECT& box = item.rcItem;
  FillRect(item.hDC, &box, BackgroundBrush());
  DrawRounded(item.hDC, box, Chrome(look::kKeyRadius, look::kMinKeyRadius), 0, false,
              Scaled(look::kKeyBorder), look::kKeyBorderColour);
  DrawCaption(item, key_font_, look::kKeyColour);
}

}  // namespace player::win32
