/*
 * Turns the window's client size into positions for the controls and pixel sizes for their fonts.
 * LayOut works inwards from the edges: the grade and number take the top margin, the tally and
 * helps stack up from the foot, and the column in the middle gets what is left. It starts with
 * FitChrome, because the margins, spacing and fonts measured afterwards depend on the scale set
 * there. It ends with Fit, which sizes the puzzle's and solution's text to the areas just placed.
 * Sizes from the look are in 96-dpi pixels and pass through dpi_ on their way to the screen.
 */
#include "player/win32/layout.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "player/list_look.h"
#include "player/player_look.h"
#include "player/win32/drawing.h"
#include "player/win32/player_window.h"
#include "player/window_layout.h"

// Where everything goes at the window's size, and the fonts fitted to it.
namespace player::win32 {
namespace {

int FillWidth(int width) { return static_cast<int>(width * look::kFillShare); }

// Deletes the old font while controls may still hold its handle, so the caller must send them the
// new one before they draw again.
void ReplaceFont(HFONT& font, int pixel_size) {
  if (font != nullptr) DeleteObject(font);
  font = CreateTextFont(pixel_size);
}

}  // namespace

SIZE OuterSize(int client_width, int client_height, DWORD style) {
  RECT outer{0, 0, client_width, client_height};
  AdjustWindowRectEx(&outer, style, FALSE, 0);
  // The adjusted rectangle usually starts at negative coordinates, so the size is a difference: -8
  // to 808 is 816 wide.
  return {outer.right - outer.left, outer.bottom - outer.top};
}

int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  // LayOut divides by this value, so it must never be zero.
  return dpi > 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

// At 144 dpi, 10 pixels become 15.
int PlayerWindow::Scaled(int pixels) const { return MulDiv(pixels, dpi_, USER_DEFAULT_SCREEN_DPI); }

int PlayerWindow::Chrome(int pixels, int minimum) const {
  // The minimum is applied before the dpi scaling, so it too is in 96-dpi pixels.
  return Scaled(look::ChromePixels(pixels, scale_, minimum));
}

SIZE PlayerWindow::TextSize(HWND control, HFONT font) const {
  return TextSize(control, font, WindowText(control));
}

SIZE PlayerWindow::TextSize(HWND control, HFONT font, const std::wstring& text) const {
  HDC dc = GetDC(control);
  const SIZE size = TextExtent(dc, font, text);
  ReleaseDC(control, dc);
  return size;
}

void PlayerWindow::FitChrome(double scale) {
  // Kept even when the step stays the same: margins and spacing follow the exact scale, while
  // fonts change by steps.
  scale_ = scale;
  // Fonts are made again only for a visible change of size.
  const int step = look::ChromeStep(scale);
  // CreateList and Rebuild set chrome_step_ to -1 to get past this check, since newly made
  // controls need their fonts even at an unchanged size.
  if (step == chrome_step_) return;
  chrome_step_ = step;
  ReplaceFont(button_font_, Chrome(look::kButtonPixelSize, look::kMinButtonPixelSize));
  ReplaceFont(key_font_, Chrome(look::kKeyPixelSize, look::kMinKeyPixelSize));
  ReplaceFont(result_font_, Chrome(look::kResultPixelSize, look::kMinResultPixelSize));
  ReplaceFont(reading_font_, Chrome(look::kReadingPixelSize, look::kMinResultPixelSize));
  ReplaceFont(progress_font_, Chrome(look::kProgressPixelSize, look::kMinResultPixelSize));
  ReplaceFont(grade_font_, Chrome(look::kGradePixelSize, look::kMinGradePixelSize));
  ReplaceFont(help_title_font_, Chrome(look::kHelpTitlePixelSize, look::kMinResultPixelSize));
  ReplaceFont(list_counts_font_, Chrome(look::kListCountsPixelSize, look::kMinResultPixelSize));
  for (const HWND key : {help_key_, show_solution_key_, reading_help_key_, next_key_,
                         reading_close_key_, list_key_, list_close_key_}) {
    SendMessageW(key, WM_SETFONT, reinterpret_cast<WPARAM>(key_font_), FALSE);
  }
  for (const HWND button :
       {help_, show_solution_, reading_help_, next_, reading_close_, list_, list_close_}) {
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(button_font_), FALSE);
  }
  SendMessageW(result_, WM_SETFONT, reinterpret_cast<WPARAM>(result_font_), TRUE);
  SendMessageW(reading_, WM_SETFONT, reinterpret_cast<WPARAM>(reading_font_), TRUE);
  SendMessageW(progress_, WM_SETFONT, reinterpret_cast<WPARAM>(progress_font_), TRUE);
  SendMessageW(number_, WM_SETFONT, reinterpret_cast<WPARAM>(grade_font_), TRUE);
  SendMessageW(reading_title_, WM_SETFONT, reinterpret_cast<WPARAM>(help_title_font_), TRUE);
  reading_view_->Fit(scale, dpi_);
  // The list's controls don't exist until its panel is first opened.
  if (list_view_ != nullptr) {
    SendMessageW(list_title_, WM_SETFONT, reinterpret_cast<WPARAM>(help_title_font_), TRUE);
    SendMessageW(list_counts_, WM_SETFONT, reinterpret_cast<WPARAM>(list_counts_font_), TRUE);
    list_view_->Fit(scale, dpi_);
  }
}

// DT_CALCRECT draws nothing and only grows the box downwards from 0, so its bottom is the height.
// Empty text is measured as one space, which keeps a line's height for it.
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

void PlayerWindow::LayOut() {
  // Messages arrive while the window is being created, before its controls exist.
  if (!laying_out_) return;
  RECT client;
  GetClientRect(window_, &client);
  // Converted back to 96-dpi pixels, so that dpi is not counted twice when Chrome applies it: 1500
  // pixels at 144 dpi count as 1000.
  FitChrome(look::ChromeScale(MulDiv(client.right, USER_DEFAULT_SCREEN_DPI, dpi_),
                              MulDiv(client.bottom, USER_DEFAULT_SCREEN_DPI, dpi_)));
  const int left = Chrome(look::kMarginX);
  const int width = std::max(0, static_cast<int>(client.right) - 2 * left);
  const int top = Chrome(look::kMarginY);
  const int spacing = Chrome(look::kSpacing);
  int bottom = std::max(top, static_cast<int>(client.bottom) - top);
  int column_top = top;
  if (grade_ != nullptr) {
    // The word is passed in because the control's own text is the longer name read by assistive
    // tools.
    const SIZE text = TextSize(grade_, grade_font_, grade_word_);
    const GradeSpot spot = PlaceGrade(client.right, left, top, text.cx, text.cy);
    MoveWindow(grade_, spot.left, spot.top, spot.width, spot.height, TRUE);
    column_top = spot.column_top;
  }
  // The number on the other side of the same margin, placed as the grade is.
  if (session_.Number()) {
    const SIZE text = TextSize(number_, grade_font_);
    const GradeSpot spot = PlaceGrade(client.right, left, top, text.cx, text.cy);
    // Only the left edge differs from the computed spot. The column then starts below whichever of
    // the two reaches lower.
    MoveWindow(number_, left, spot.top, spot.width, spot.height, TRUE);
    column_top = std::max(column_top, spot.column_top);
  }

  // Panels are placed even while hidden, so they already fit the window when shown.
  LayOutReadingHelp(client);
  if (list_view_ != nullptr) LayOutList(client);
  // The tally at the foot, under the helps.
  const int progress_height = WrappedHeight(progress_, progress_font_, width);
  MoveWindow(progress_, left, bottom - progress_height, width, progress_height, TRUE);
  // From here bottom is the lowest edge still free. With bottom at 580, a tally 40 high and a
  // spacing of 10, it becomes 530. It stops at top in a window too small for everything.
  bottom = std::max(top, bottom - progress_height - spacing);
  bottom = std::max(top, LayOutHelps(left, bottom, width) - spacing);

  // The column's stretching parts share what the fixed ones leave.
  std::vector<HWND> controls;
  std::vector<ColumnPart> parts;
  // Keeps the two lists in step, as the loop below pairs controls[i] with spans[i]. Parts are
  // added from top to bottom, each with either a share of the free height or a fixed height.
  const auto add = [&](HWND control, ColumnPart part) {
    controls.push_back(control);
    parts.push_back(part);
  };
  add(puzzle_.control, {look::kPuzzleStretch, 0});
  if (boxes_ != nullptr) {
    add(boxes_->handle(), {look::kBoxesStretch, 0});
    add(result_, {0, static_cast<int>(TextSize(result_, result_font_).cy)});
  }
  if (session_.Finished()) add(solution_.control, {look::kSolutionStretch, 0});
  if (session_.ReadingShown()) add(reading_, {0, WrappedHeight(reading_, reading_font_, width)});
  const std::vector<ColumnSpan> spans = LayOutColumn(parts, column_top, bottom, spacing);
  for (std::size_t i = 0; i < spans.size(); ++i) {
    MoveWindow(controls[i], left, spans[i].top, width, spans[i].height, TRUE);
  }
  // Fit reads the control's own client area, so it must come after the moves.
  Fit(puzzle_);
  if (session_.Finished()) Fit(solution_);
}

void PlayerWindow::Fit(TextArea& area) {
  RECT client;
  GetClientRect(area.control, &client);
  const SIZE room{FillWidth(client.right), static_cast<LONG>(client.bottom * look::kFillShare)};
  // With no room or no text, the earlier layout and font stay as they are.
  if (room.cx <= 0 || room.cy <= 0 || area.text.empty()) return;
  // Only the room is compared, not the text: an area given new text must be reset first, as
  // Rebuild does.
  if (area.font != nullptr && room.cx == area.room.cx && room.cy == area.room.cy) return;
  // The height sets the limit, but never below kMinPixelSize unless the area's own maximum is
  // smaller. A puzzle that is not a message has INT_MAX there, so only the height counts.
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
    // Deleted only after the control has been given the new font, so it never holds a dead handle.
    if (area.font != nullptr) DeleteObject(area.font);
    area.font = font;
  }
  area.layout = std::move(layout);
  area.room = room;
  // WM_SETFONT was sent without a redraw, and the rows can change while the font stays the same,
  // so the repaint is asked for here.
  InvalidateRect(area.control, nullptr, FALSE);
}
}  // namespace player::win32
