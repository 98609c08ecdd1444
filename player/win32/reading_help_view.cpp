#include "player/win32/reading_help_view.h"

#include <algorithm>
#include <cstddef>
#include <system_error>

#include "player/player_look.h"
#include "player/reading_help.h"
#include "player/win32/colour.h"
#include "player/win32/text_fit.h"
#include "player/win32/wide_text.h"

namespace player::win32 {
namespace {

constexpr wchar_t kClassName[] = L"VozzalinoReadingHelp";
// The wheel moves this many lines a notch, as in most text.
constexpr int kWheelLines = 3;

void RegisterViewClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW view_class{};
  view_class.cbSize = sizeof view_class;
  if (GetClassInfoExW(instance, kClassName, &view_class)) return;
  view_class.lpfnWndProc = procedure;
  view_class.hInstance = instance;
  view_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  view_class.lpszClassName = kClassName;
  if (RegisterClassExW(&view_class) == 0) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                            "RegisterClassExW");
  }
}

// An edit control, and so a screen reader's review of one, breaks lines at CR LF.
std::wstring WithCrLf(const std::wstring& text) {
  std::wstring out;
  for (const wchar_t c : text) {
    if (c == L'\n') out += L'\r';
    out += c;
  }
  return out;
}

UINT DrawFlags(HelpCellKind kind) {
  const HelpCellStyle style = StyleOf(kind);
  return DT_NOPREFIX | (style.centred ? DT_CENTER : DT_LEFT) | (style.as_drawn ? 0 : DT_WORDBREAK);
}

// The room a text takes at width, in the font selected into dc.
SIZE Measure(HDC dc, const std::wstring& text, int width, UINT flags) {
  RECT box{0, 0, std::max(1, width), 0};
  DrawTextW(dc, text.empty() ? L" " : text.c_str(),
            text.empty() ? 1 : static_cast<int>(text.size()), &box, flags | DT_CALCRECT);
  return {box.right, box.bottom};
}

// The widest word of a text that wraps, in the font selected into dc.
int WidestWord(HDC dc, const std::wstring& text) {
  int widest = 0;
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t end = std::min(text.find_first_of(L" \n", begin), text.size());
    SIZE word{};
    GetTextExtentPoint32W(dc, text.c_str() + begin, static_cast<int>(end - begin), &word);
    widest = std::max(widest, static_cast<int>(word.cx));
    begin = end + 1;
  }
  return widest;
}

}  // namespace

ReadingHelpView::ReadingHelpView(HWND parent, int id) : table_(ReadingHelpTable()) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterViewClass(instance, WindowProc);
  introduction_ = Widen(table_.introduction);
  for (const std::vector<HelpCell>& row : table_.rows) {
    for (const HelpCell& cell : row) {
      const HelpCellStyle style = StyleOf(cell.kind);
      cells_.push_back({cell.kind, Widen(cell.text), RECT{}, Colour(style.colour), style.bold});
    }
  }
  window_ = CreateWindowExW(0, kClassName, WithCrLf(Widen(ReadingHelpText())).c_str(),
                            WS_CHILD | WS_TABSTOP | WS_VSCROLL, 0, 0, 0, 0, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, this);
  if (window_ == nullptr) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                            "CreateWindowExW");
  }
}

ReadingHelpView::~ReadingHelpView() {
  for (const HFONT font : fonts_) {
    if (font != nullptr) DeleteObject(font);
  }
}

void ReadingHelpView::Fit(double scale, int dpi) {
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
  LayOut();
}

HFONT ReadingHelpView::FontOf(HelpCellKind kind) const {
  return fonts_[static_cast<std::size_t>(kind)];
}

void ReadingHelpView::LayOut() {
  if (window_ == nullptr || fonts_[0] == nullptr) return;
  RECT client;
  GetClientRect(window_, &client);
  const int width = client.right;
  HDC dc = GetDC(window_);
  const HGDIOBJ previous = SelectObject(dc, FontOf(HelpCellKind::kRule));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  line_height_ = std::max(1, static_cast<int>(metrics.tmHeight));
  const SIZE introduction = Measure(dc, introduction_, width, DT_WORDBREAK | DT_NOPREFIX);
  introduction_box_ = {0, 0, width, introduction.cy};

  const std::array<int, kHelpColumns> widths = ColumnWidths(dc, width);
  int top = introduction.cy + padding_;
  for (std::size_t first = 0; first < cells_.size(); first += kHelpColumns) {
    int row_height = 0;
    int left = 0;
    for (std::size_t column = 0; column < kHelpColumns; ++column) {
      DrawnHelpCell& cell = cells_[first + column];
      SelectObject(dc, FontOf(cell.kind));
      const SIZE size = Measure(dc, cell.text, widths[column] - 2 * padding_, DrawFlags(cell.kind));
      row_height = std::max(row_height, static_cast<int>(size.cy) + 2 * padding_);
      cell.box = {left + padding_, top + padding_, left + widths[column] - padding_,
                  top + padding_ + size.cy};
      left += widths[column];
    }
    top += row_height;
  }
  SelectObject(dc, previous);
  ReleaseDC(window_, dc);
  height_ = top;

  SCROLLINFO scroll{sizeof scroll,
                    SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL,
                    0,
                    std::max(0, height_ - 1),
                    static_cast<UINT>(std::max(0L, client.bottom)),
                    0,
                    0};
  SetScrollInfo(window_, SB_VERT, &scroll, TRUE);
  ScrollTo(scroll_);
  InvalidateRect(window_, nullptr, FALSE);
}

std::array<int, kHelpColumns> ReadingHelpView::ColumnWidths(HDC dc, int width) const {
  std::array<int, kHelpColumns> widest{};
  std::array<int, kHelpColumns> narrowest{};
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const std::size_t column = i % kHelpColumns;
    const DrawnHelpCell& cell = cells_[i];
    SelectObject(dc, FontOf(cell.kind));
    const UINT one_line = DrawFlags(cell.kind) & ~static_cast<UINT>(DT_WORDBREAK);
    const int whole = static_cast<int>(Measure(dc, cell.text, 0, one_line).cx);
    widest[column] = std::max(widest[column], whole);
    narrowest[column] = std::max(narrowest[column],
                                 StyleOf(cell.kind).as_drawn ? whole : WidestWord(dc, cell.text));
  }
  std::array<int, kHelpColumns> widths{};
  int total = 0;
  for (std::size_t column = 0; column < kHelpColumns; ++column) {
    widths[column] = widest[column] + 2 * padding_;
    narrowest[column] += 2 * padding_;
    if (column != 1) total += widths[column];
  }
  // The rules wrap in what the others leave; in a window too narrow for that, the readings,
  // the names and at last the rules wrap more, each down to its widest word.
  widths[1] = std::max(width - total, std::max(width / 4, narrowest[1]));
  int excess = total + widths[1] - width;
  for (const std::size_t column : {std::size_t{3}, std::size_t{0}, std::size_t{1}}) {
    const int shrink = std::clamp(excess, 0, std::max(0, widths[column] - narrowest[column]));
    widths[column] -= shrink;
    excess -= shrink;
  }
  return widths;
}

void ReadingHelpView::ScrollHome() { ScrollTo(0); }

void ReadingHelpView::ScrollTo(int top) {
  RECT client;
  GetClientRect(window_, &client);
  const int last = std::max(0, height_ - static_cast<int>(client.bottom));
  top = std::clamp(top, 0, last);
  if (top == scroll_ && GetScrollPos(window_, SB_VERT) == top) return;
  scroll_ = top;
  SetScrollPos(window_, SB_VERT, top, TRUE);
  InvalidateRect(window_, nullptr, FALSE);
}

void ReadingHelpView::Paint(HDC dc) const {
  RECT client;
  GetClientRect(window_, &client);
  // Drawn off the screen first, so that scrolling does not flicker.
  const HDC drawn = CreateCompatibleDC(dc);
  const HBITMAP bitmap =
      CreateCompatibleBitmap(dc, std::max(1L, client.right), std::max(1L, client.bottom));
  const HGDIOBJ previous_bitmap = SelectObject(drawn, bitmap);
  const HBRUSH background = CreateSolidBrush(Colour(look::kBackground));
  FillRect(drawn, &client, background);
  DeleteObject(background);
  SetBkMode(drawn, TRANSPARENT);
  const HGDIOBJ previous_font = SelectObject(drawn, FontOf(HelpCellKind::kRule));
  const auto draw = [&](const std::wstring& text, RECT box, UINT flags) {
    OffsetRect(&box, 0, -scroll_);
    if (text.empty() || box.bottom < 0 || box.top > client.bottom) return;
    DrawTextW(drawn, text.c_str(), static_cast<int>(text.size()), &box, flags);
  };
  SetTextColor(drawn, Colour(StyleOf(HelpCellKind::kRule).colour));
  draw(introduction_, introduction_box_, DT_WORDBREAK | DT_NOPREFIX);
  for (const DrawnHelpCell& cell : cells_) {
    SelectObject(drawn, FontOf(cell.kind));
    SetTextColor(drawn, cell.colour);
    draw(cell.text, cell.box, DrawFlags(cell.kind));
  }
  SelectObject(drawn, previous_font);
  BitBlt(dc, 0, 0, client.right, client.bottom, drawn, 0, 0, SRCCOPY);
  SelectObject(drawn, previous_bitmap);
  DeleteObject(bitmap);
  DeleteDC(drawn);
}

LRESULT CALLBACK ReadingHelpView::WindowProc(HWND window, UINT message, WPARAM wparam,
                                             LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<ReadingHelpView*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<ReadingHelpView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->window_ = nullptr;
    return DefWindowProcW(window, message, wparam, lparam);
  }
  return self->OnMessage(message, wparam, lparam);
}

LRESULT ReadingHelpView::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SIZE:
      LayOut();
      return 0;
    case WM_ERASEBKGND:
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
      ScrollTo(scroll_ - GET_WHEEL_DELTA_WPARAM(wparam) * kWheelLines * line_height_ / WHEEL_DELTA);
      return 0;
    case WM_KEYDOWN: {
      RECT client;
      GetClientRect(window_, &client);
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
