#include "player/win32/player_window.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <system_error>
#include <utility>

#include "player/player_look.h"
#include "player/win32/wide_text.h"

namespace player::win32 {
namespace {

constexpr wchar_t kClassName[] = L"VozzalinoPlayer";
constexpr DWORD kFramedStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr WORD kCloseCommand = 201;
constexpr WORD kFullScreenCommand = 202;

// The keys act wherever the focus is inside the window, so they go through an accelerator
// table rather than one control's key messages.
constexpr std::array<ACCEL, 4> kKeys = {{
    {FVIRTKEY, VK_SPACE, kShowSolutionId},
    {FVIRTKEY | FCONTROL, 'Q', kCloseCommand},
    {FVIRTKEY | FALT, VK_F4, kCloseCommand},
    {FVIRTKEY | FCONTROL, 'F', kFullScreenCommand},
}};

COLORREF Colour(std::uint32_t rgb) {
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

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

int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

}  // namespace

PlayerWindow::PlayerWindow(const WorkFile& work_file)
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
  button_font_ = CreateTextFont(Scaled(look::kButtonPixelSize));

  puzzle_.text = ExpandTabs(Widen(screen_.text));
  puzzle_.colour = Colour(screen_.is_message ? look::kMessageColour : look::kPuzzleColour);
  puzzle_.max_pixel_size = screen_.is_message ? Scaled(look::kMessagePixelSize) : INT_MAX;
  // Screen readers read a static control by its text, so the text is the rebus itself.
  puzzle_.control =
      CreateControl(L"STATIC", puzzle_.text, SS_OWNERDRAW | SS_NOPREFIX | WS_VISIBLE, kPuzzleId);

  solution_.text = ExpandTabs(Widen(screen_.solution));
  solution_.colour = Colour(look::kSolutionColour);
  solution_.max_pixel_size = INT_MAX;
  // Named only when shown, so that assistive technology cannot give the answer away early.
  solution_.control = CreateControl(L"STATIC", L"", SS_OWNERDRAW | SS_NOPREFIX, kSolutionId);

  button_ = CreateControl(L"BUTTON", Widen(look::kShowSolutionCaption),
                          BS_OWNERDRAW | WS_TABSTOP | (screen_.can_reveal ? WS_VISIBLE : 0),
                          kShowSolutionId);
  SetWindowSubclass(button_, ButtonProc, 0, reinterpret_cast<DWORD_PTR>(this));
  LayOut();
}

PlayerWindow::~PlayerWindow() {
  if (window_ != nullptr) DestroyWindow(window_);
  for (const HFONT font : {puzzle_.font, solution_.font, button_font_}) {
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
  UpdateWindow(window_);
}

void PlayerWindow::RevealSolution() {
  if (window_ == nullptr || !player::RevealSolution(screen_)) return;
  if (GetFocus() == button_) SetFocus(window_);
  ShowWindow(button_, SW_HIDE);
  SetWindowTextW(solution_.control, solution_.text.c_str());
  LayOut();
  ShowWindow(solution_.control, SW_SHOW);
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
  TranslateMessage(&message);
  DispatchMessageW(&message);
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
    self->button_ = nullptr;
    return DefWindowProcW(window, message, wparam, lparam);
  }
  return self->OnMessage(message, wparam, lparam);
}

LRESULT PlayerWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SIZE:
      LayOut();
      return 0;
    case WM_GETMINMAXINFO:
      if (!full_screen_) {
        const SIZE smallest = OuterSize(Scaled(look::kMinWidth), Scaled(look::kMinHeight),
                                        static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)));
        reinterpret_cast<MINMAXINFO*>(lparam)->ptMinTrackSize = {smallest.cx, smallest.cy};
      }
      return 0;
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (item.CtlType == ODT_BUTTON) {
        DrawButton(item);
      } else {
        DrawArea(item);
      }
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case kShowSolutionId:
          RevealSolution();
          return 0;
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

LRESULT CALLBACK PlayerWindow::ButtonProc(HWND button, UINT message, WPARAM wparam, LPARAM lparam,
                                          UINT_PTR id, DWORD_PTR self_data) {
  auto* self = reinterpret_cast<PlayerWindow*>(self_data);
  switch (message) {
    case WM_MOUSEMOVE:
      if (!self->button_hot_) {
        self->button_hot_ = true;
        TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, button, 0};
        TrackMouseEvent(&leave);
        InvalidateRect(button, nullptr, FALSE);
      }
      break;
    case WM_MOUSELEAVE:
      self->button_hot_ = false;
      InvalidateRect(button, nullptr, FALSE);
      break;
    case WM_SETCURSOR:
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      return TRUE;
    case WM_NCDESTROY:
      RemoveWindowSubclass(button, ButtonProc, id);
      break;
  }
  return DefSubclassProc(button, message, wparam, lparam);
}

int PlayerWindow::Scaled(int pixels) const { return MulDiv(pixels, dpi_, USER_DEFAULT_SCREEN_DPI); }

SIZE PlayerWindow::ButtonSize() const {
  const std::wstring caption = Widen(look::kShowSolutionCaption);
  HDC dc = GetDC(button_);
  const HGDIOBJ previous = SelectObject(dc, button_font_);
  SIZE text{};
  GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
  SelectObject(dc, previous);
  ReleaseDC(button_, dc);
  return {text.cx + 2 * Scaled(look::kButtonPaddingX), text.cy + 2 * Scaled(look::kButtonPaddingY)};
}

void PlayerWindow::LayOut() {
  // Messages arrive while the window is being created, before its controls exist.
  if (button_ == nullptr) return;
  RECT client;
  GetClientRect(window_, &client);
  const int left = Scaled(look::kMarginX);
  const int width = std::max(0, static_cast<int>(client.right) - 2 * left);
  const int top = Scaled(look::kMarginY);
  const int spacing = Scaled(look::kSpacing);
  int bottom = std::max(top, static_cast<int>(client.bottom) - top);

  if (screen_.can_reveal && !screen_.solution_shown) {
    const SIZE button = ButtonSize();
    const int y = bottom - button.cy;
    MoveWindow(button_, (client.right - button.cx) / 2, y, button.cx, button.cy, TRUE);
    bottom = std::max(top, y - spacing);
  }
  const int height = bottom - top;
  if (screen_.solution_shown) {
    const int shared = std::max(0, height - spacing);
    const int puzzle_height =
        shared * look::kPuzzleStretch / (look::kPuzzleStretch + look::kSolutionStretch);
    MoveWindow(puzzle_.control, left, top, width, puzzle_height, TRUE);
    MoveWindow(solution_.control, left, top + puzzle_height + spacing, width,
               shared - puzzle_height, TRUE);
    Fit(solution_);
  } else {
    MoveWindow(puzzle_.control, left, top, width, height, TRUE);
  }
  Fit(puzzle_);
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
  TextLayout layout = FitText(dc, area.text, room, largest);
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
  const std::uint32_t fill = pressed       ? look::kButtonPressedColour
                             : button_hot_ ? look::kButtonHoverColour
                                           : look::kButtonColour;
  const RECT& box = item.rcItem;
  FillRect(item.hDC, &box, BackgroundBrush());
  const HBRUSH brush = CreateSolidBrush(Colour(fill));
  const HGDIOBJ previous_brush = SelectObject(item.hDC, brush);
  const HGDIOBJ previous_pen = SelectObject(item.hDC, GetStockObject(NULL_PEN));
  // A null pen leaves out the right and bottom edges, hence the extra pixel.
  RoundRect(item.hDC, box.left, box.top, box.right + 1, box.bottom + 1,
            2 * Scaled(look::kButtonRadius), 2 * Scaled(look::kButtonRadius));
  SelectObject(item.hDC, previous_pen);
  SelectObject(item.hDC, previous_brush);
  DeleteObject(brush);

  const std::wstring caption = Widen(look::kShowSolutionCaption);
  RECT text = box;
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, Colour(look::kButtonTextColour));
  const HGDIOBJ previous_font = SelectObject(item.hDC, button_font_);
  DrawTextW(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &text,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(item.hDC, previous_font);
}

}  // namespace player::win32
