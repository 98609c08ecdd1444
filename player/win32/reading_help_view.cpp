/*
 * Creates the help's child window, keeps its fonts and turns its messages into layout, painting
 * and scrolling. The constructor flattens the table into cells_; Fit then makes the fonts and
 * padding and calls LayOut, which returns at once while there are no fonts, so nothing has a place
 * before the first Fit. LayOut sets height_ and line_height_, from which the wheel, the keys and
 * the scroll bar work out their steps. Each of them ends in ScrollTo, the one method that changes
 * scroll_, and Paint shifts what it draws by that offset.
 */
#include "player/win32/reading_help_view.h"

#include <algorithm>
#include <cstddef>
#include <system_error>

#include "player/player_look.h"
#include "player/reading_help.h"
#include "player/win32/colour.h"
#include "player/win32/text_fit.h"
#include "player/win32/wide_text.h"
#include "player/win32/window_owner.h"

namespace player::win32 {
namespace {

constexpr wchar_t kClassName[] = L"VozzalinoReadingHelp";
// The wheel moves this many lines a notch, as in most text.
constexpr int kWheelLines = 3;

void RegisterViewClass(WNDPROC procedure) {
  // No background brush is set, since Paint fills the whole client area itself.
  WNDCLASSEXW view_class{};
  view_class.lpfnWndProc = procedure;
  view_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  view_class.lpszClassName = kClassName;
  RegisterWindowClass(view_class);
}

// Texts on Windows break lines at CR LF, and what reads the view's text expects them.
std::wstring WithCrLf(const std::wstring& text) {
  // Expects bare line feeds: "a\nb" becomes "a\r\nb", while a carriage return already there would
  // be doubled.
  std::wstring out;
  for (const wchar_t c : text) {
    if (c == L'\n') out += L'\r';
    out += c;
  }
  return out;
}

}  // namespace

ReadingHelpView::ReadingHelpView(HWND parent, int id) : table_(ReadingHelpTable()) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterViewClass(WindowProc);
  introduction_ = Widen(table_.introduction);
  // Cells go in row by row, and the layout finds a cell's column as its index modulo kHelpColumns,
  // so each row must have exactly that many cells. The boxes stay empty until LayOut.
  for (const std::vector<HelpCell>& row : table_.rows) {
    for (const HelpCell& cell : row) {
      const HelpCellStyle style = StyleOf(cell.kind);
      cells_.push_back({cell.kind, Widen(cell.text), RECT{}, Colour(style.colour), style.bold});
    }
  }
  window_ = CreateWindowExW(0, kClassName, WithCrLf(Widen(ReadingHelpText())).c_str(),
                            WS_CHILD | WS_TABSTOP | WS_VSCROLL, 0, 0, 0, 0, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, this);
  // A throw here skips the destructor, but no font has been made yet, so none leaks.
  if (window_ == nullptr) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                            "CreateWindowExW");
  }
}

ReadingHelpView::~ReadingHelpView() {
  // Only the fonts are freed here; the window, being a child, is destroyed by Windows along with
  // its parent.
  for (const HFONT font : fonts_) {
    if (font != nullptr) DeleteObject(font);
  }
}

void ReadingHelpView::Fit(double scale, int dpi) {
  // A kind's value is its index in fonts_, so the array must have a place for each kind. Fit can
  // run again at each change of scale: LayOut and Paint put back the font their DC had, so none
  // deleted here is still selected.
  for (std::size_t kind = 0; kind < fonts_.size(); ++kind) {
    const HelpCellStyle style = StyleOf(static_cast<HelpCellKind>(kind));
    if (fonts_[kind] != nullptr) DeleteObject(fonts_[kind]);
    fonts_[kind] = CreateTextFont(
        MulDiv(look::ChromePixels(style.pixel_size, scale, look::kMinHelpTextPixelSize), dpi,
               USER_DEFAULT_SCREEN_DPI),
        style.bold);
  }
  padding_ = MulDiv(look::ChromePixels(look::kHelpCellPadding, scale, look::kMinHelpCellPadding),
                    dpi, USER_DEFAULT_SCREEN_DPI);
  // Wrapping and row heights depend on the fonts and the padding, so the boxes are measured again
  // last.
  LayOut();
}

HFONT ReadingHelpView::FontOf(HelpCellKind kind) const {
  return fonts_[static_cast<std::size_t>(kind)];
}

void ReadingHelpView::ScrollHome() { ScrollTo(0); }

void ReadingHelpView::ScrollTo(int top) {
  RECT client;
  GetClientRect(window_, &client);
  // The last offset puts the end of the help at the bottom of the view: a height of 900 in a
  // client of 300 gives 600. Help shorter than the view gives 0 and cannot scroll.
  const int last = std::max(0, height_ - static_cast<int>(client.bottom));
  top = std::clamp(top, 0, last);
  // The bar is compared too, because LayOut sets a new range without a position, and Windows may
  // have moved the thumb to fit it.
  if (top == scroll_ && GetScrollPos(window_, SB_VERT) == top) return;
  scroll_ = top;
  SetScrollPos(window_, SB_VERT, top, TRUE);
  InvalidateRect(window_, nullptr, FALSE);
}

LRESULT CALLBACK ReadingHelpView::WindowProc(HWND window, UINT message, WPARAM wparam,
                                             LPARAM lparam) {
  return RouteToOwner<ReadingHelpView>(window, message, wparam, lparam);
}

void ReadingHelpView::Detach() { window_ = nullptr; }

LRESULT ReadingHelpView::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SIZE:
      // LayOut ends with ScrollTo, which pulls the offset back into the new range. It disables an
      // unneeded scroll bar rather than hiding it, so the client width does not change under it.
      LayOut();
      return 0;
    case WM_ERASEBKGND:
      // Claims the background as erased; Paint copies a full bitmap over it, and erasing first
      // would flicker.
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(window_, &paint);
      Paint(dc);
      EndPaint(window_, &paint);
      return 0;
    }
    case WM_PRINTCLIENT:
      Paint(reinterpret_cast<HDC>(wparam));
      return 0;
    case WM_GETDLGCODE:
      // The arrows scroll the help; Tab, Enter and Escape stay the window's.
      return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
      SetFocus(window_);
      return 0;
    case WM_MOUSEWHEEL:
      // A positive delta, the wheel turned away from the user, scrolls up. Dividing last keeps
      // parts of a notch: with lines of 20, a delta of 120 moves 60 pixels and one of 40 moves 20.
      ScrollTo(scroll_ - GET_WHEEL_DELTA_WPARAM(wparam) * kWheelLines * line_height_ / WHEEL_DELTA);
      return 0;
    case WM_KEYDOWN: {
      RECT client;
      GetClientRect(window_, &client);
      // A page keeps one line of the previous view in sight, and is at least a line however low
      // the window: 300 high with lines of 20 moves 280.
      const int page = std::max(line_height_, static_cast<int>(client.bottom) - line_height_);
      switch (wparam) {
        case VK_UP:
          ScrollTo(scroll_ - line_height_);
          return 0;
        case VK_DOWN:
          ScrollTo(scroll_ + line_height_);
          return 0;
        case VK_PRIOR:
          ScrollTo(scroll_ - page);
          return 0;
        case VK_NEXT:
          ScrollTo(scroll_ + page);
          return 0;
        case VK_HOME:
          ScrollTo(0);
          return 0;
        case VK_END:
          // Past the last offset on purpose; ScrollTo clamps it.
          ScrollTo(height_);
          return 0;
      }
      break;
    }
    case WM_VSCROLL: {
      SCROLLINFO scroll{sizeof scroll, SIF_ALL, 0, 0, 0, 0, 0};
      GetScrollInfo(window_, SB_VERT, &scroll);
      const int page = std::max(line_height_, static_cast<int>(scroll.nPage) - line_height_);
      switch (LOWORD(wparam)) {
        case SB_LINEUP:
          ScrollTo(scroll_ - line_height_);
          break;
        case SB_LINEDOWN:
          ScrollTo(scroll_ + line_height_);
          break;
        case SB_PAGEUP:
          ScrollTo(scroll_ - page);
          break;
        case SB_PAGEDOWN:
          ScrollTo(scroll_ + page);
          break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
          // The position in wparam has only 16 bits; nTrackPos carries the whole of it for tall
          // content.
          ScrollTo(scroll.nTrackPos);
          break;
        case SB_TOP:
          ScrollTo(0);
          break;
        case SB_BOTTOM:
          ScrollTo(height_);
          break;
      }
      return 0;
    }
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

}  // namespace player::win32
