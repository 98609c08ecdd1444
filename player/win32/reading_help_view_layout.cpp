#include <windows.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "player/player_look.h"
#include "player/win32/colour.h"
#include "player/win32/reading_help_view.h"

// Where each cell of the help's table goes at the view's width, and how it is drawn there.
namespace player::win32 {
namespace {

UINT DrawFlags(HelpCellKind kind) {
  const HelpCellStyle style = StyleOf(kind);
  // A wrapping cell breaks inside a word too long for its column, as an edit control does.
  return DT_NOPREFIX | (style.centred ? DT_CENTER : DT_LEFT) |
         (style.as_drawn ? 0 : DT_WORDBREAK | DT_EDITCONTROL);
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
  // Narrower still, the rules give up their longest words whole rather than run off the side.
  widths[1] -= std::clamp(excess, 0, std::max(0, widths[1] - 2 * padding_ - 1));
  return widths;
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

}  // namespace player::win32
